#include "color/tweed_masks.h"

namespace masks {
namespace {

// Rows from the top, columns from the left; T marks the second colour, S the strand's own.
constexpr const char* kTweedRows[8] = {"TTTTSSSS", "TTTTSSSS", "TTTTSSSS", "TTTTSSSS",
                                       "SSSSTTTT", "SSSSTTTT", "SSSSTTTT", "SSSSTTTT"};
constexpr const char* kPlaidRows[8] = {"STSTSSSS", "TTTTTTTT", "STSTSSSS", "TTTTTTTT",
                                       "STSTSSSS", "STSTSSSS", "STSTSSSS", "STSTSSSS"};

TBitmap FromRows(const char* const (&rows)[8]) {
    TBitmap b;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) b.SetPixel(x, y, rows[y][x] == 'T' ? kMark : kGround);
    return b;
}

}  // namespace

std::optional<TBitmap> Load(int id) {
    if (id == kTweed) return FromRows(kTweedRows);
    if (id == kPlaid) return FromRows(kPlaidRows);
    return std::nullopt;
}

}  // namespace masks
