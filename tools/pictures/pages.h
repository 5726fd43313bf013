// The picture pages of the program, each 640 by 480.
#pragma once

#include <QImage>

namespace pages {

constexpr int kInstructionPages = 10;

QImage Welcome();
QImage Order();
QImage Example();
// Instructions page n, 1 to kInstructionPages.
QImage Instructions(int n);

}  // namespace pages
