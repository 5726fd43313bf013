// The text output of plexaro-cli: the design's figures and the list of its loops.
#pragma once

#include <cstdio>
#include <string>

#include "cli/design.h"
#include "color/objeto_color.h"

// Six upper-case hex digits.
std::string HexColour(TColor c);

// A strand as written on the command line: RRGGBB, or RRGGBB/tweed/RRGGBB, RRGGBB/plaid/RRGGBB.
std::string StrandText(const TObjetoColor& series, int strand);

// The figures of the design, one "key: value" per line; lays the design out to count its loops.
std::string InfoText(TCliDesign& design);

// Lays the design out and writes one line per loop drawn, in drawing order, to out.
void WriteLoops(TCliDesign& design, std::FILE* out);

// One loop: PLACA VUELTA STRAND RRGGBB X0,Y0 X1,Y1 X2,Y2 X3,Y3 X4,Y4.
std::string LoopLine(const TLoopDrawn& loop);
