// Converting an off-screen image into a packed 24-bit DIB.
#pragma once

#include "output/packed_dib.h"

class QImage;
struct OffscreenImage;

// The image's pixels as a new packed DIB: rows turned bottom-up, blue-green-red,
// padding zero. Empty when the image is null or the memory cannot be had.
// On a true-colour surface there is no palette to realise, so none is taken.
PackedDib bitmap_to_dib(const QImage& image);

// The same DIB made in the off-screen image's own memory when nothing else
// shares the image (else a copy as above). The image is used up either way.
PackedDib bitmap_to_dib(OffscreenImage&& offscreen);
