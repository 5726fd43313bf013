#pragma once

#include <QByteArray>
#include <QImage>

namespace fast_png {

// A PNG of image appended to out, written for speed rather than size: 8-bit RGB (RGBA when the
// image has an alpha channel), every row left unfiltered or with the difference to the pixel on
// its left, one deflate stream at zlib's fastest level looking for runs only. False, out as it
// was, when zlib failed or the image is null.
enum class TRowFilter { None, Sub };
bool Write(const QImage& image, QByteArray& out, TRowFilter filter = TRowFilter::Sub);

}  // namespace fast_png
