// An image through a pipe, between the program and its clipboard keeper:
// the width and height as two 32-bit numbers in the machine's own order,
// then the rows of 32-bit pixels, top row first. Both ends are this program
// on this machine, so nothing more is needed.
#pragma once

#include <QImage>

// False when not every byte could be written (the reader went away).
bool write_image_to_pipe(int fd, const QImage& image);
// A null image when the stream ends early or holds a size that cannot be made.
QImage read_image_from_pipe(int fd);
