// How much material a design needs: a census of its loops by colour, and the estimate of strip
// and fabric it makes with the braider's assumptions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/types.h"

class TLayoutEngine;
class TRug;
struct SRug;
struct TLoopColour;

// One line of the census: the loops of one colour of one series and strand (solid turns) or of
// one multicolour colour. A tweed or plaid strand gives two lines, one per colour, the loops
// shared as its pattern shares them (the second colour covers 32 of 64 pixels of the tweed
// tile, 28 of 64 of the plaid tile).
struct TCensusLine {
    int serie = 0;        // series number, or multicolour colour number
    int strand = 0;       // 0 to 2; 0 for a multicolour colour
    int kind = 0;         // the strand's kind: 0 plain, 1 tweed, 2 plaid (any other value: plaid)
    bool second = false;  // the line counts the strand's second colour
    TColor colour;
    double loops = 0;  // whole loops for a plain strand, a share of them for a patterned one
};

struct TCensus {
    std::vector<TCensusLine> lines;  // by series, strand, then first colour before second
    long long loops = 0;             // loops drawn
    bool multicolour = false;
    double area = 0;    // the design's finished area in square inches
    std::string error;  // why the design has no census; empty when it has one
};

// Lays the design out on a layout engine of its own and counts every loop by the colour that a
// colourer of its own gives it, as the drawing would. Nothing of the rug's is written (its engine,
// counters, scale, outlines, loop count and draw flag); the random generator is never used.
TCensus TakeCensus(TRug& rug);

// What else is told of the census's loops: each loop as the census coloured it.
class TColouredLoopSink {
public:
    virtual ~TColouredLoopSink() = default;
    virtual void Loop(int32_t placa, int vuelta, const TLoopColour& colour) = 0;
};
// The census laid out on the given engine, every loop told to also as it is counted: one walk
// of the layout serves both. The engine keeps the layout's results for the caller.
TCensus TakeCensus(TRug& rug, TLayoutEngine& engine, TColouredLoopSink* also);

// The share of a strand's loops that its second colour covers: 0 for a plain strand, the marked
// pixels of the tile for a tweed or plaid one.
double SecondColourShare(int kind);

// What the estimate assumes; every value can be changed by the user.
struct TMaterialAssumptions {
    double pitch = 1.05;         // inches of braid per period of two loops
    double takeUp = 2.0;         // inches of strip per inch of braid, for each strand
    double stripWidth = 2.5;     // cut width of a strip in inches
    double fabricWidth = 54.0;   // inches; strips are cut side by side along the fabric
    double stripLength = 36.0;   // inches; a yard cut along the fabric gives strips this long...
    double joinAllowance = 2.0;  // ...each of which loses this much to its join with the next
    double woolOunces = 12.0;    // weight of one yard of the fabric, for wool
    bool wool = true;

    // The defaults for a product (0 rugs, 1 chair pads, 2 stair treads, 3 placemats) and a
    // material (0 wool, 1 cotton, 2 polyester).
    static TMaterialAssumptions For(int design, int material);
    // Why these values cannot give an estimate (naming the value), or empty when they can.
    [[nodiscard]] std::string Check() const;
    // Inches of strip one loop takes: 1.5 × pitch × take-up (three strands over two loops a period).
    double StripPerLoop() const { return 1.5 * pitch * takeUp; }
    // Strips a width of fabric holds side by side: the whole strips only.
    int StripsAcross() const;
};

// Feet of strip, as cut with its joins, that a number of loops takes.
double StripFeet(double loops, const TMaterialAssumptions& a);

struct TMaterialLine {
    TColor colour;
    double loops = 0;
    double feet = 0;    // feet of strip as cut, joins included
    int strips = 0;     // strips to cut, whole ones
    double yards = 0;   // yards of fabric
    double pounds = 0;  // wool only
};

struct TMaterials {
    std::vector<TMaterialLine> colours;  // by colour, in order of first appearance in the census
    TMaterialLine total;
    double area = 0;              // square inches, from the census
    double ruleOfThumbYards = 0;  // for that area
    std::string error;            // from the census or the assumptions; empty when sound
};

TMaterials Estimate(const TCensus& census, const TMaterialAssumptions& a);

// The design's finished area in square inches: an oval is a rectangle with half-circle ends, a
// round rug a circle of the width, the rectangular ones (fringes apart) width × length.
double DesignArea(int shape, double width, double length);
// The braider's rule of thumb: about one yard of flannel-weight wool per square foot of rug.
double RuleOfThumbYards(int shape, double width, double length);

// What the table is for, in one line: "Oval wool rug, 31 by 50 inches, solid turns: 1808 loops".
std::string MaterialsTitle(const SRug& r, const TCensus& census);

// The table as text (with the assumptions), CSV or JSON (with the assumptions and the census).
std::string MaterialsText(const TMaterials& m, const TMaterialAssumptions& a);
// The assumptions alone, one indented line each.
std::string AssumptionsText(const TMaterialAssumptions& a);
std::string MaterialsCsv(const TMaterials& m);
std::string MaterialsJson(const TMaterials& m, const TMaterialAssumptions& a, const TCensus& census);
// A colour as #RRGGBB.
std::string ColourHex(TColor c);
