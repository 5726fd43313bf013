// How much material a design needs: a census of its loops by colour, and the estimate of strip
// and fabric it makes with the braider's assumptions.
#pragma once

#include <string>
#include <vector>

#include "platform/types.h"

class TRug;

// One line of the census: the loops of one colour of one series and strand (solid turns) or of
// one multicolour colour. Tweed and plaid strands give two lines, one per colour, with the
// loops shared by the mask (32/64 second colour for tweed, 28/64 for plaid).
struct TCensusLine {
    int serie = 0;     // series number, or multicolour colour number
    int strand = 0;    // 0 to 2; 0 for a multicolour colour
    bool second = false;  // the line counts the strand's second colour
    TColor colour;
    double loops = 0;
};

struct TCensus {
    std::vector<TCensusLine> lines;
    long long loops = 0;  // loops drawn
};

// Walks the current layout as a drawing pass does, without a surface, and counts every loop by
// the colour the loop drawing would give it. The drawing counters, the random generator and
// the rug's view and counts are left as they were.
TCensus TakeCensus(TRug& rug);

// What the estimate assumes; every value can be changed by the user.
struct TMaterialAssumptions {
    double pitch = 1.05;        // inches per loop along the braid
    double takeUp = 2.0;        // strip length per braid length of one strand, folded and braided
    double stripWidth = 2.5;    // cut width of a strip in inches
    double fabricWidth = 54.0;  // inches
    double stripLength = 36.0;  // a strip is cut across the fabric's length of a yard...
    double joinAllowance = 2.0; // ...and loses this much to each join
    double woolOunces = 14.0;   // weight of a yard of flannel-weight wool 54 inches wide
    bool wool = true;

    // The defaults for a product (0 rugs, 1 chair pads, 2 stair treads, 3 placemats) and material.
    static TMaterialAssumptions For(int design, int material);
};

struct TMaterialLine {
    TColor colour;
    double loops = 0;
    double feet = 0;    // feet of strip, joins included
    double yards = 0;   // yards of fabric
    double pounds = 0;  // wool only
};

struct TMaterials {
    std::vector<TMaterialLine> colours;  // by colour, in order of first appearance
    TMaterialLine total;
};

TMaterials Estimate(const TCensus& census, const TMaterialAssumptions& a);

// The braider's rule of thumb: about one yard of flannel-weight wool per square foot of rug,
// for the design's finished area (an oval is a rectangle with half-circle ends).
double RuleOfThumbYards(int shape, double width, double length);

// The table as text, CSV or JSON.
std::string MaterialsText(const TMaterials& m, const TMaterialAssumptions& a);
std::string MaterialsCsv(const TMaterials& m);
std::string MaterialsJson(const TMaterials& m, const TMaterialAssumptions& a);
