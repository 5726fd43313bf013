// Plain value types the design code draws and stores with: colour, point, rectangle, 8 by 8 bitmap.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// A 24-bit RGB colour.
struct TColor {
    uint8_t r = 0, g = 0, b = 0;
    constexpr TColor() = default;
    constexpr TColor(int red, int green, int blue)
        : r(static_cast<uint8_t>(red)), g(static_cast<uint8_t>(green)), b(static_cast<uint8_t>(blue)) {}
    constexpr uint32_t Rgb() const { return (uint32_t(r) << 16) | (uint32_t(g) << 8) | b; }
    constexpr bool operator==(const TColor&) const = default;
};

// A point of two 16-bit coordinates, x to the right and y downwards.
struct TPoint {
    int16_t x = 0, y = 0;
    constexpr TPoint() = default;
    constexpr TPoint(int px, int py) : x(static_cast<int16_t>(px)), y(static_cast<int16_t>(py)) {}
    constexpr bool operator==(const TPoint&) const = default;
};

struct TSize {
    int cx = 0, cy = 0;
    constexpr bool operator==(const TSize&) const = default;
};

// A half-open rectangle: it holds (x, y) when left <= x < right and top <= y < bottom.
struct TRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    constexpr TRect() = default;
    constexpr TRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
    constexpr bool Contains(TPoint p) const { return left <= p.x && p.x < right && top <= p.y && p.y < bottom; }
    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr bool operator==(const TRect&) const = default;
};

// An 8 by 8 colour bitmap: the tile of a pattern brush. Pixel (x, y) is row y, column x.
struct TBitmap {
    std::array<TColor, 64> pixels{};
    TColor Pixel(int x, int y) const { return pixels[static_cast<std::size_t>((y & 7) * 8 + (x & 7))]; }
    void SetPixel(int x, int y, TColor c) { pixels[static_cast<std::size_t>((y & 7) * 8 + (x & 7))] = c; }
    bool operator==(const TBitmap&) const = default;
};

// A picture read from a BMP file, held as 32-bit 0xAARRGGBB pixels row by row from the top.
struct TPicture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    bool Empty() const { return width <= 0 || height <= 0; }
};
