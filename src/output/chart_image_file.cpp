/*
 * Draws first and calls the writer only when an image exists; the image is moved in, so the writer
 * may use it up, and the writer's result is returned unchanged.
 */
#include "output/chart_image_file.h"

#include "output/output_problem.h"

OutputResult write_chart_image(const DrawRequest& drawing, const char* file_name, int width, int height,
                               SizeRule rule, const ImageFileWriter& write_file, ViewSize view)
{
    OffscreenImage offscreen = render_offscreen(drawing, width, height, rule, view);
    if (offscreen.image.isNull())
        return output_not_made(image_not_drawn, cannot_write(file_name, image_problem(offscreen.size)));
    return write_file(std::move(offscreen), file_name);
}
