// How much material a design needs: a census of its loops by colour, and the estimate of strip
// and fabric it makes with the braider's assumptions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "geometry/loop_sink.h"
#include "model/fabrics.h"
#include "model/text_format.h"
#include "platform/types.h"

class TDesign;
class TLayoutEngine;
class TFabricLibrary;
struct SRug;
struct TLayoutView;
struct TLoopColour;

// A fabric in words, as the papers name its row: "#7F0000" or "#7F0000 tweed with #000000". A
// tweed or plaid is one fabric, not two colours.
std::string FabricText(const TFabricIdentity& f);

// One line of the census: the loops of one series and strand (solid turns) or of one multicolour
// colour, with the fabric they were drawn in and the braid they make.
struct TCensusLine {
    int serie = 0;   // series number, or multicolour colour number
    int strand = 0;  // 0 to 2; 0 for a multicolour colour
    TFabricIdentity fabric;
    long long loops = 0;
    double braidInches = 0;  // the length along the braid's centre line that these loops take
};

struct TCensus {
    std::vector<TCensusLine> lines;  // by series, then strand
    long long loops = 0;             // loops drawn
    bool multicolour = false;
    double braidInches = 0;  // the whole braid's centre line
    // The fabric each strand of the braid ends in, where its end is tapered (the spiral shapes;
    // the fringed rug's braids end in fringes).
    std::vector<TFabricIdentity> endFabrics;
    double finishedWidth = 0, finishedLength = 0;  // inches: the whole braid widths laid out
    double area = 0;                               // the finished area in square inches
    std::string error;                             // why the design has no census; empty when it has one
};

// The size the layout gives a design, in inches: it lays whole turns of whole braid widths, so a
// rug typed 31 by 50 is laid out 30 by 51.25. The width across the turns (or the fringed rug's
// braids), the length along the straights, which is the width and the first straight run; a round
// rug is as long as wide, a fringed rug's length leaves the fringes out. An oval or rectangle
// typed wider than long is laid out wider than long. 0 by 0 for a shape without a layout.
struct TFinishedSize {
    double width = 0, length = 0;
};
TFinishedSize FinishedSize(const SRug& r);

// Lays the design out in the view on a layout engine of its own and counts every loop by the
// colour that a colourer of its own gives it, as the drawing would. The figures are the same in
// every view: the layout hands its loops on in the braid's units, whatever the scale and the
// offset. Nothing of the caller's is written (a rug's engine, counters, scale, outlines, loop
// count and draw flag); the random generator is never used.
TCensus TakeCensus(const TDesign& design, const TLayoutView& view);

// Where a loop lies on the braid: how far along the centre line it starts and how much of it it
// takes, in inches, and the stretch of its turn.
struct TLoopPlace {
    double fromInches = 0;
    double inches = 0;
    TStretch stretch;
};

// What else is told of the census's loops: each loop as the census coloured it, in braid order.
class TColouredLoopSink {
public:
    virtual ~TColouredLoopSink() = default;
    virtual void Loop(int32_t placa, int vuelta, const TLoopColour& colour, const TLoopPlace& place) = 0;
};
// The census laid out on the given engine, every loop told to also as it is counted: one walk
// of the layout serves both. The engine keeps the layout's results for the caller.
TCensus TakeCensus(const TDesign& design, const TLayoutView& view, TLayoutEngine& engine, TColouredLoopSink* also);

// The share of a patterned strand that its second colour covers, as drawn: 0 for a plain strand,
// the marked pixels of the tile for a tweed or plaid one.
double SecondColourShare(int kind);

// What the estimate assumes; every value can be changed by the user.
struct TMaterialAssumptions {
    double takeUp = 2.0;         // inches of strip per inch of braid, for each strand
    double stripWidth = 2.5;     // cut width of a strip in inches
    double fabricWidth = 54.0;   // inches; strips are cut side by side along the fabric
    double stripLength = 36.0;   // inches; a yard cut along the fabric gives strips this long...
    double joinAllowance = 2.0;  // ...each of which loses this much to its join with the next
    double woolOunces = 12.0;    // weight of one yard of the fabric, for wool
    double sparePercent = 10.0;  // bought over what the rug takes
    double taperInches = 10.0;   // of braid past the last turn, tapered to blend into it
    bool wool = true;

    // The defaults for a product (0 rugs, 1 chair pads, 2 stair treads, 3 placemats) and a
    // material (0 wool, 1 cotton, 2 polyester).
    static TMaterialAssumptions For(int design, int material);
    // Why these values cannot give an estimate (naming the value), or empty when they can.
    [[nodiscard]] std::string Check() const;
    // Strips a width of fabric holds side by side: the whole strips only.
    int StripsAcross() const;
};

// Feet of strip, as cut with its joins, that loops taking so many inches of braid take: each strand
// makes every third loop, so a loop takes three times its own length of a strand, and the strand
// take-up times that of strip.
double StripFeet(double braidInches, const TMaterialAssumptions& a);

struct TMaterialLine {
    TFabricIdentity fabric;
    std::string name;        // the fabric's name in the library; empty for a fabric it has not
    double onHandYards = 0;  // what the library has of it
    long long loops = 0;
    double braidInches = 0;
    double feet = 0;    // feet of strip as cut, joins included
    int strips = 0;     // strips to cut, whole ones
    double yards = 0;   // yards of fabric
    double pounds = 0;  // wool only
};

struct TMaterials {
    std::vector<TMaterialLine> fabrics;  // by fabric, in order of first appearance in the census
    TMaterialLine total;
    double braidInches = 0;                  // the braid's centre line, its tapered end apart
    double taperInches = 0;                  // the tapered end, when the braid has one
    double yardsToBuy = 0, poundsToBuy = 0;  // the total with the spare
    double sparePercent = 0;
    bool shelf = false;                            // set against a library: the rows tell what is on hand and short
    double finishedWidth = 0, finishedLength = 0;  // inches, from the census
    double area = 0;                               // finished square inches, from the census
    double ruleOfThumbYards = 0;                   // for that area
    std::string error;                             // from the census or the assumptions; empty when sound

    // The braid's average length per loop, in inches.
    double InchesPerLoop() const { return total.loops > 0 ? braidInches / static_cast<double>(total.loops) : 0; }
};

TMaterials Estimate(const TCensus& census, const TMaterialAssumptions& a);
// The same with the fabrics of a library: each row named by its fabric and set against what is on
// hand, a fabric's own width and weight taking the place of the assumptions' for it.
TMaterials Estimate(const TCensus& census, const TMaterialAssumptions& a, const TFabricLibrary* library);
// What a row takes with the spare, and what of that the shelf lacks, in yards.
double ToBuyYards(const TMaterials& m, const TMaterialLine& l);
double ShortYards(const TMaterials& m, const TMaterialLine& l);
// The row's name as the papers give it: "Navy flannel (#00007F)", or the fabric in words.
std::string RowName(const TMaterialLine& l);

// The design's finished area in square inches: an oval is a rectangle with half-circle ends, a
// round rug a circle of the width, the rectangular ones (fringes apart) width × length.
double DesignArea(int shape, double width, double length);
// The braider's rule of thumb: about one yard of flannel-weight wool per square foot of rug.
double RuleOfThumbYards(int shape, double width, double length);

// What the table is for, in one line: "Oval wool rug, 31 by 50 inches, solid turns: 1808 loops".
std::string MaterialsTitle(const SRug& r, const TCensus& census, text_format::TUnits u = text_format::TUnits::Inches);

// The table as text (with the assumptions), CSV or JSON (with the assumptions and the census).
std::string MaterialsText(const TMaterials& m, const TMaterialAssumptions& a,
                          text_format::TUnits u = text_format::TUnits::Inches);
// The assumptions alone, one indented line each.
std::string AssumptionsText(const TMaterialAssumptions& a);
// The finished size in one sentence: "Finished size: 30 by 51.25 inches."
std::string FinishedText(double width, double length, text_format::TUnits u = text_format::TUnits::Inches);
// The same as JSON: "finished_inches": {"width": 30.0, "length": 51.25}
std::string FinishedJson(double width, double length, text_format::TUnits u = text_format::TUnits::Inches);
// What to buy with the spare, in one sentence.
std::string ToBuyText(const TMaterials& m, const TMaterialAssumptions& a,
                      text_format::TUnits u = text_format::TUnits::Inches);
// The braid's length and its average length per loop, in one sentence.
std::string BraidText(const TMaterials& m, const TMaterialAssumptions& a,
                      text_format::TUnits u = text_format::TUnits::Inches);
// The total as the rows add up when each is shown with those digits: a braider adds the column.
TMaterialLine ShownTotal(const TMaterials& m, int feetDigits, int yardDigits, int poundDigits);
// Both in the braider's unit: in centimetres, metres of strip and of fabric and kilograms, each
// column and key named by its unit.
std::string MaterialsCsv(const TMaterials& m, text_format::TUnits u = text_format::TUnits::Inches);
std::string MaterialsJson(const TMaterials& m, const TMaterialAssumptions& a, const TCensus& census,
                          text_format::TUnits u = text_format::TUnits::Inches);
// The figures of m in the unit: strip in metres, fabric in metres, weight in kilograms and braid
// in centimetres for centimetres; as they are for inches. Strips and loops are counts.
TMaterials InUnits(const TMaterials& m, text_format::TUnits u);
// A colour as #RRGGBB.
std::string ColourHex(TColor c);
