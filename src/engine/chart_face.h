// Choosing the face of a drawing's font record.
#pragma once

#include "model/gdi_records.h"

// Copies a face name into font, cut to the record's size.
void set_chart_face(LOGFONT& font, const char* face);
