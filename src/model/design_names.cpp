#include "model/design_names.h"

#include <algorithm>
#include <numbers>

namespace design_names {

namespace {

// Two half-circles of the narrow side's diameter on a rectangle of the difference.
double OvalArea(double width, double length) {
    const double narrow = std::min(width, length), wide = std::max(width, length);
    return (wide - narrow) * narrow + std::numbers::pi * narrow * narrow / 4;
}
double RoundArea(double width, double) { return std::numbers::pi * width * width / 4; }
double RectangleArea(double width, double length) { return width * length; }

// The spirals lay their first straight run, h - w braid widths, between the two ends; a round
// rug is as long as it is wide; the fringed rug's braids are its length, fringes apart.
int SpiralLength(int w, int h, int across) { return h - w + across; }
int RoundLength(int, int, int across) { return across; }
int BraidLength(int, int h, int) { return h; }

// The limits of the layouts (every layout value is 16-bit):
// - oval and round: w × 50 and h × 50 (the scale fit, the curve centres) reach 655 × 50 = 32750;
//   the outermost right half-circle then reaches x = 32760;
// - rectangular: the line where a run across an end stops takes nCurva × 50 with nCurva up to
//   4 × (w / 2) − 1, which stays in range up to w / 2 = 164;
// - fringed: the braids reach x = 50 × h + 45, in range up to h = 654.
// The fringed layout starts with loop 0; the spirals number their first loop 2.
// clang-format off
constexpr TShapeTraits kShapeRows[kShapes] = {
    {"oval",   "Oval",                "Oval",        "oval",        "an oval",               false, 2, false, false, {655, 655}, OvalArea,      SpiralLength},
    {"round",  "Round",               "Round",       "round",       "a round",               false, 2, true,  false, {655, 655}, RoundArea,     RoundLength},
    {"rect",   "Rectangular",         "Rectangular", "rectangular", "a rectangular",         false, 2, false, true,  {329, 655}, RectangleArea, SpiralLength},
    {"fringe", "Fringed rectangular", "Rectangular", "rectangular", "a fringed rectangular", true,  0, false, false, {655, 654}, RectangleArea, BraidLength},
};

constexpr TProductTraits kProductRows[kProducts] = {
    {"rugs",        "rugs",         "rug",         "Rugs"},
    {"chairpads",   "chair pads",   "chair pad",   "Chair Pads"},
    {"stairtreads", "stair treads", "stair tread", "Stair Treads"},
    {"placemats",   "placemats",    "placemat",    "Placemats"},
};

constexpr TMaterialTraits kMaterialRows[kMaterials] = {
    {"wool",      "Wool"},
    {"cotton",    "Cotton"},
    {"polyester", "Polyester"},
};
// clang-format on

template <typename T, int N>
const T* Find(const T (&rows)[N], int code) {
    return code >= 0 && code < N ? &rows[code] : nullptr;
}

template <typename T, int N>
std::string Options(const T (&rows)[N]) {
    std::string out;
    for (int i = 0; i < N; ++i) out += (i ? ", " : "") + std::string(rows[i].option);
    return out;
}

template <typename T, int N>
int16_t Code(const T (&rows)[N], const std::string& option) {
    for (int i = 0; i < N; ++i)
        if (option == rows[i].option) return static_cast<int16_t>(i);
    return -1;
}

}  // namespace

const TShapeTraits* Shape(int code) { return Find(kShapeRows, code); }
const TProductTraits* Product(int code) { return Find(kProductRows, code); }
const TMaterialTraits* Material(int code) { return Find(kMaterialRows, code); }

std::string ShapeOptions() { return Options(kShapeRows); }
std::string ProductOptions() { return Options(kProductRows); }
std::string MaterialOptions() { return Options(kMaterialRows); }

int16_t ShapeCode(const std::string& option) { return Code(kShapeRows, option); }
int16_t ProductCode(const std::string& option) { return Code(kProductRows, option); }
int16_t MaterialCode(const std::string& option) { return Code(kMaterialRows, option); }

}  // namespace design_names
