#include "engine/chart_face.h"

#include <cstring>

#include "model/graph.h"

void set_chart_face(const char* face)
{
    char* name = graph.chart_font.lfFaceName;
    std::strncpy(name, face, LF_FACESIZE - 1);
    name[LF_FACESIZE - 1] = '\0';
}
