/*
 * Stores a face name in a font record, cut and zero-terminated.
 */
#include "engine/chart_face.h"

#include <cstring>

void set_chart_face(LOGFONT& font, const char* face)
{
    char* name = font.lfFaceName;
    std::strncpy(name, face, LF_FACESIZE - 1);
    name[LF_FACESIZE - 1] = '\0';
}
