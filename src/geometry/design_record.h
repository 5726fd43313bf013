// The design record: shape, material, colouring, product and size. The layouts read it and
// nothing else of the design.
#pragma once

#include <cstdint>

// In a file it is 17 packed bytes (see the design file); in memory it is an ordinary aligned
// struct, so that the pointers the accessors hand out are well aligned.
struct SRug {
    signed char especial = 0;  // 1: an original design file that may not be overwritten under its name
    int16_t shape = 0;         // 0 oval, 1 round, 2 rectangular, 3 rectangular with fringes
    int16_t material = 0;      // 0 wool, 1 cotton, 2 polyester
    int16_t coloring = 0;      // 0 solid turns, 1 multicolour
    int16_t design = 0;        // product: 0 rugs, 1 chair pads, 2 stair treads, 3 placemats
    float width = 31.0f;       // inches
    float height = 50.0f;      // length in inches

    bool operator==(const SRug&) const = default;
};
