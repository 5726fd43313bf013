// The rules that make a confirmed product, shape and size choice consistent, and the size check
// the design dialog makes before it accepts a choice.
#pragma once

#include <string>

#include "model/rug.h"

namespace format {

// Which size field a check refers to.
enum class TSizeField { None, Width, Length };

// What the rules did to a confirmed record.
struct TFormatOutcome {
    int flag = 0;        // 1 when width, length, colouring, shape or product changed: a new distribution is due
    std::string status;  // a line for the status bar, or empty
};

// The rules on their own, in order: a round design gets a length equal to its width; an oval or
// rectangular design whose length count is below its width count has width and length
// exchanged; an oval with equal sides becomes round; a rug 30 inches or less across either side
// becomes stair treads. status receives a line when the sides were exchanged.
void MakeConsistent(SRug& rug, std::string* status = nullptr);

// Applies the rules to rug, the record as the dialog left it, and compares it with before, the
// record as it was before the dialog. The status tells of the exchange and of a rug the rules
// made stair treads.
TFormatOutcome ApplyFormatRules(const SRug& before, SRug& rug);

// Why a choice cannot be accepted, naming the field and the range it allows.
struct TSizeProblem {
    TSizeField field = TSizeField::None;
    std::string text;  // empty when the choice is acceptable
};

// Checks the sizes of a choice made in the dialog: each must be a number greater than 0, and
// the design the rules make of the choice must be one the layouts can draw.
TSizeProblem CheckSize(const SRug& choice);

// The largest value of field, to two decimals, that keeps choice acceptable with its other
// field as it is; 0 when none does, and a negative value when there is no limit below a
// million inches.
double LargestSize(const SRug& choice, TSizeField field);

// The standard conversion of text to a real: leading blanks skipped, the longest valid prefix
// taken, 0.0 when there is none. A full stop and the user's decimal separator both read as the
// decimal point (see WithDecimalPoint). parsed, when given, tells whether any number was found.
double TextToReal(const std::string& text, bool* parsed = nullptr);

// text with the decimal separator of the user's locale (LC_ALL, LC_NUMERIC or LANG of the
// environment, whatever the program has passed to setlocale) written as a full stop. Every size
// the user types, in the dialog or on the command line, is read through it, so that "36,5" is
// 36.5 to a user who writes a decimal comma and "36.5" is 36.5 to everyone.
std::string WithDecimalPoint(const std::string& text);

// The size as the dialog shows it: two decimals ("%.2f"), for any value a float can hold.
std::string FormatSize(float value);

// The product's name in the plural, as the size messages use it.
const char* ProductName(int design);

}  // namespace format
