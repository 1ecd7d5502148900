// Converting an off-screen image into a packed 24-bit DIB.
#pragma once

#include "output/packed_dib.h"

class QImage;

// The image's pixels as a new packed DIB: rows turned bottom-up, blue-green-red,
// padding zero. Empty when the image is null or the memory cannot be had.
// On a true-colour surface there is no palette to realise, so none is taken.
PackedDib bitmap_to_dib(const QImage& image);
