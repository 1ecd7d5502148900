// Comparing pictures in the tests: the same pixels, or how much of a
// picture is drawn on its white.
#pragma once

class QImage;

// Same size and every pixel equal; two null images are not the same picture.
bool same_pixels(const QImage& a, const QImage& b);

// How many pixels are not white.
int non_white_pixels(const QImage& image);
