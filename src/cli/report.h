// The text output of plexaro-cli: the design's figures, the list of its loops and its
// multicolour table.
#pragma once

#include <cstdio>
#include <string>

#include "cli/design.h"
#include "color/objeto_color.h"
#include "model/text_format.h"

// A strand as written on the command line: RRGGBB, or RRGGBB/tweed/RRGGBB, RRGGBB/plaid/RRGGBB.
std::string StrandText(const TObjetoColor& series, int strand);

// The figures of the design, one "key: value" per line; lays the design out to count its loops.
std::string InfoText(TCliDesign& design, text_format::TUnits units = text_format::TUnits::Inches);

// The multicolour lines of the figures: the table's row count, then per colour its percentage,
// its colour and the number of table entries that name it.
std::string MulticolorText(const TRug& rug);

// The rows of the table in use, within its capacity.
int TableRows(const TRug& rug);

// One line per row of the table in use: ROW E0 E1 E2.
void WriteTable(const TRug& rug, std::FILE* out);

// Lays the design out and writes one line per loop drawn, in drawing order, to out.
void WriteLoops(TCliDesign& design, std::FILE* out);

// One loop: PLACA VUELTA STRAND RRGGBB X0,Y0 X1,Y1 X2,Y2 X3,Y3 X4,Y4.
std::string LoopLine(const TLoopDrawn& loop);
