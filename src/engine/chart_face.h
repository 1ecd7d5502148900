// Choosing the face of the one shared font record.
#pragma once

// Copies a face name into graph.chart_font, cut to the record's size.
void set_chart_face(const char* face);
