// The written forms of the colour options of plexaro-cli: strands, solid series and multicolour
// colours, with the small text readers they share with the other options.
#pragma once

#include <string>
#include <vector>

#include "color/objeto_color.h"
#include "platform/types.h"

// One strand as written: its colour and, for tweed or plaid, the kind and the second colour.
struct TStrandSpec {
    TColor colour;
    signed char kind = kPlain;
    TColor second;
};

// One series of the solid list as written: its count in half-turns and, when given, its colours.
struct TSeriesSpec {
    int count = 0;
    bool coloured = false;
    TStrandSpec strands[3];
};

// One colour of a multicolour design as written: its whole percentage and its colour.
struct TColourSpec {
    int percent = 0;
    TStrandSpec strand;
};

namespace designtext {

// The pieces of s between the separators; an empty s is one empty piece.
std::vector<std::string> Split(const std::string& s, char sep);

// A whole decimal number and nothing else.
bool ParseInt(const std::string& s, int& out);

// Six hex digits, either case.
bool ParseColour(const std::string& text, TColor& out);

// RRGGBB, RRGGBB/tweed/RRGGBB or RRGGBB/plaid/RRGGBB; on error returns false with the reason.
bool ParseStrand(const std::string& text, TStrandSpec& out, std::string& error);

// A --series value: COUNT[:C0,C1,C2] separated by ';'.
bool ParseSeries(const std::string& text, std::vector<TSeriesSpec>& out, std::string& error);

// A --multicolor value: PCT:STRAND separated by ';', whole percentages from 1 to 100 that add up
// to 100, at most as many colours as a multicolour design holds.
bool ParseMulticolor(const std::string& text, std::vector<TColourSpec>& out, std::string& error);

}  // namespace designtext
