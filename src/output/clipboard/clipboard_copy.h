// Copying the chart to the system clipboard as one image.
//
// On Linux the clipboard's image formats stand where the original platform
// had its device-dependent bitmap: Qt offers one QImage as image/png,
// image/bmp and the rest, and whatever arrives carries the picture's pixels,
// width and height. Each copy replaces everything the clipboard held.
//
// Only a clipboard that other programs share is a copy anyone can paste.
// Without a display (Qt's offscreen platform) the clipboard lives inside
// this process: the image is still put there, so the program and its tests
// can read it back, but the result says it was not written, and why.
#pragma once

#include "output/chart_view_size.h"

#include <QImage>

#include "engine/renderers.h"
#include "output/output_result.h"

// True when the running application's clipboard reaches other programs
// (an X11 or Wayland display), false for the platforms that keep it in-process.
bool clipboard_is_shared();

// Puts image on the clipboard, replacing what was there. code is 1: the
// image exists; written tells whether other programs can paste it.
OutputResult put_image_on_clipboard(const QImage& image);

// The batch Copy: the chart drawn afresh off screen on white at width x
// height pixels (0: that side of view, the chart view, not rounded), then put on
// the clipboard. code 1 when the image was made, 0 when it could not be
// (then the clipboard keeps what it held).
OutputResult copy_chart_to_clipboard(const DrawRequest& drawing, int width, int height,
                                     ViewSize view = hidden_view_size);
