// The record of what was painted on a white buffer: a white box over it writes only what the
// record holds, and the buffer always ends as a plain white fill of the box would leave it.
#include "platform/painted_area.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;

struct Buffer {
    int w, h;
    std::vector<uint32_t> px;
    Buffer(int width, int height) : w(width), h(height), px(size_t(width) * size_t(height), kWhite) {}
    raster::Target Target() { return {px.data(), w, h, w}; }
    void Box(int l, int t, int r, int b, uint32_t c) {
        for (int y = std::max(t, 0); y < std::min(b, h); ++y)
            for (int x = std::max(l, 0); x < std::min(r, w); ++x) px[size_t(y) * size_t(w) + size_t(x)] = c;
    }
};

// Paintings told to the record (small ones inside as a loop's box too) and white boxes of every
// size and place, against a buffer whitened whole: the same pixels after every step, on buffers whose height is and is
// not a whole number of bands.
TEST(PaintedArea, WhiteBoxesLeaveWhatAWholeFillLeaves) {
    std::mt19937 random(8128);
    auto coord = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    for (const auto& [w, h] : {std::pair{40, 32}, std::pair{37, 29}, std::pair{5, 3}}) {
        Buffer fast(w, h), plain(w, h);
        raster::PaintedArea painted;
        painted.Reset(w, h);
        for (int step = 0; step < 20000; ++step) {
            const int l = coord(-5, w + 2), t = coord(-5, h + 2);
            const int r = l + coord(0, coord(0, 1) ? 8 : w + 5), b = t + coord(0, coord(0, 1) ? 8 : h + 5);
            if (coord(0, 2) == 0) {
                const uint32_t c = 0xFF000000u | uint32_t(step);
                fast.Box(l, t, r, b, c);
                plain.Box(l, t, r, b, c);
                // A box inside and at most a band high, as a small loop's, now and then told as one.
                const bool within =
                    l >= 0 && t >= 0 && l < r && t < b && r <= w && b <= h && b - t <= raster::PaintedArea::kBandRows;
                if (within && coord(0, 1) == 0)
                    painted.AddWithin(l, t, r, b);
                else
                    painted.Add(l, t, r, b);
            } else {
                painted.Whiten(fast.Target(), l, t, r, b);
                plain.Box(l, t, r, b, kWhite);
            }
            ASSERT_EQ(fast.px, plain.px) << w << " by " << h << ", step " << step;
        }
    }
}

// What the record does not hold is not written: a pixel painted behind its back stays, until the
// record is told that anything may be painted.
TEST(PaintedArea, WritesOnlyWhatItHolds) {
    Buffer buf(30, 20);
    raster::PaintedArea painted;
    painted.Reset(30, 20);
    EXPECT_TRUE(painted.Clean());
    buf.Box(3, 4, 5, 6, 0xFF123456u);  // not told
    buf.Box(20, 10, 25, 12, 0xFF654321u);
    painted.Add(20, 10, 25, 12);
    EXPECT_FALSE(painted.Clean());
    painted.Whiten(buf.Target(), 0, 0, 30, 20);
    EXPECT_TRUE(painted.Clean());
    EXPECT_EQ(buf.px[size_t(4 * 30 + 3)], 0xFF123456u);
    EXPECT_EQ(buf.px[size_t(10 * 30 + 20)], kWhite);
    painted.Unknown();
    painted.Whiten(buf.Target(), 0, 0, 30, 20);
    EXPECT_EQ(buf.px, Buffer(30, 20).px);
    // A record of another size knows nothing of the buffer.
    Buffer other(12, 9);
    other.Box(0, 0, 12, 9, 0xFF000000u);
    painted.Whiten(other.Target(), 2, 2, 10, 7);
    Buffer want(12, 9);
    want.Box(0, 0, 12, 9, 0xFF000000u);
    want.Box(2, 2, 10, 7, kWhite);
    EXPECT_EQ(other.px, want.px);
}

}  // namespace
