// Drawing the current chart off screen, the first half of every image output.
//
// The request's chart, as its chart type and in its language, is drawn on white into a true-colour
// image through the same renderers as the window, with the model as it
// stands: the value window is not clamped first, as a repaint of the window
// would. Rendering needs Qt's GUI application object (fonts).
//
// The image's pixels sit behind room for a DIB header in one block, so that
// the file outputs can turn the image into its packed DIB in place instead of
// holding both at once (bitmap_to_dib of an OffscreenImage).
#pragma once

#include <QImage>
#include <memory>

#include "engine/renderers.h"
#include "output/image_memory.h"
#include "output/image_size.h"

struct OffscreenImage {
    QImage image;   // null when the image could not be made
    ImageSize size; // the final size, also when it could not be made
    // The block behind image; shared with the image for as long as it lives.
    std::shared_ptr<ImageMemory> memory;
};

// The caller's size rule turns the request into the final size, a request of
// 0 taking that side of view, the chart view's size. Sizes that cannot be made
// (image_size_can_be_made) give no image and allocate nothing.
OffscreenImage render_offscreen(const DrawRequest& drawing, int requested_width, int requested_height,
                                SizeRule rule, ViewSize view = hidden_view_size);
