// The command line of plexaro-cli: the command, the design options and the output file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/rug.h"
#include "platform/types.h"

enum class TCommand { None, Info, Loops, Render, Help, Version, Materials };

// One strand of a series as written on the command line: its colour and, for tweed or plaid,
// the kind and the second colour.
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

// Everything the command line asks for, checked: every value is in its range.
struct TCliOptions {
    TCommand command = TCommand::None;
    SRug design;
    std::optional<std::vector<TSeriesSpec>> series;
    TSize client{640, 480};
    std::optional<TPoint> magnify;
    bool order = false;  // render the printed order page instead of the design view
    std::string output;
    std::string format = "text";  // of the materials table: text, csv or json
};

// The options, or the message that names what is wrong with the command line.
struct TParsed {
    TCliOptions options;
    std::string error;
};

// Parses the arguments after the program name.
TParsed ParseCommandLine(const std::vector<std::string>& args);

// Parses a --series value; on error returns false with the reason in error.
bool ParseSeries(const std::string& text, std::vector<TSeriesSpec>& out, std::string& error);

// Six hex digits, either case.
bool ParseColour(const std::string& text, TColor& out);

// The usage text of --help.
const char* UsageText();
