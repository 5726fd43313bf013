// What each code of the design record stands for, in one place: the shapes and products with their
// names in every text that shows them, and what a shape's layout and estimate need of it. A new
// shape or product is a new row here (and, for a shape, its layout in the engine).
#pragma once

#include <cstdint>
#include <string>

namespace design_names {

// The largest width count w and length count h a shape's layout keeps in 16 bits.
struct TLayoutLimit {
    long long w, h;
};

struct TShapeTraits {
    const char* option;   // plexaro-cli's name: "oval"
    const char* title;    // the head of the materials and plan titles: "Oval"
    const char* button;   // the design dialog's button
    const char* sized;    // as the size messages name it with a product: "oval"
    const char* article;  // as the refusal of a size too large names it: "an oval"
    bool fringed;         // its braids end in fringes, not in a tapered end; the size messages
                          // add " with fringes"
    int firstLoop;        // the number of the layout's first loop
    bool circular;        // the length is the width, and its count the length over the pitch
                          // alone (no 45/52)
    bool sides;           // the plan tells a straight by the side of the rug it runs along
    TLayoutLimit limit;
    double (*area)(double width, double length);  // square inches, both sides above 0
    // The finished length in braid widths, from the width count w, the length count h and the
    // braid widths the layout lays across (w less an odd one left over).
    int (*laidLength)(int w, int h, int across);
};

struct TProductTraits {
    const char* option;    // plexaro-cli's name: "chairpads"
    const char* plural;    // the size messages': "chair pads"
    const char* singular;  // the materials title's: "chair pad"
    const char* button;    // the design dialog's: "Chair Pads"
};

struct TMaterialTraits {
    const char* option;  // plexaro-cli's name and the materials title's: "wool"
    const char* button;  // the design dialog's: "Wool"
};

inline constexpr int kShapes = 4;
inline constexpr int kProducts = 4;
inline constexpr int kMaterials = 3;

// The traits of a code, or null for a code the program does not know (a design file may hold
// one).
const TShapeTraits* Shape(int code);
const TProductTraits* Product(int code);
const TMaterialTraits* Material(int code);

// The options' names in code order, as a message lists them: "oval, round, rect, fringe".
std::string ShapeOptions();
std::string ProductOptions();
std::string MaterialOptions();

// The code of an option's name, or -1.
int16_t ShapeCode(const std::string& option);
int16_t ProductCode(const std::string& option);
int16_t MaterialCode(const std::string& option);

}  // namespace design_names
