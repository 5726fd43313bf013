// The command line of plexaro-cli: the command, the design options and the output file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/design_text.h"
#include "model/rug.h"
#include "model/text_format.h"
#include "platform/types.h"

enum class TCommand { None, Info, Loops, Render, Help, Version, Materials, Table, Save, Plan };

// Everything the command line asks for, checked: every value is in its range.
struct TCliOptions {
    TCommand command = TCommand::None;
    SRug design;
    std::optional<std::vector<TSeriesSpec>> series;
    std::optional<std::vector<TColourSpec>> multicolor;
    // How many times the design is remixed after it is set up; unset, 1 for --multicolor and 0
    // for --file.
    std::optional<int> remixes;
    // The program's own route to a multicolour design instead: the design dialog spreads one
    // colour at 100 %, the colours of --multicolor are then set as on the colouring panel, and
    // Color Mixer is pressed this many times.
    std::optional<int> mixer;
    std::string file;          // the design file to read instead of setting the design up
    std::string designOption;  // the first option given that sets the design up, if any
    TSize client{640, 480};
    std::optional<TPoint> magnify;
    bool order = false;           // render the printed order page instead of the design view
    std::string output;           // the picture of render, the design file of save, the PDF of plan
    std::string format = "text";  // of the materials table and the plan: text, csv or json
    std::string page;             // the paper of a PDF: a4, letter, or empty for the locale's
    std::string look = "flat";    // of render: the flat design view or the realistic preview
    std::optional<TSize> size;    // of a realistic PNG or SVG; unset, 1600 pixels on the longer side
    std::optional<int> dpi;       // of a PDF's picture
    std::string background;       // of a realistic render: white, floor or RRGGBB; empty for none
    std::string fabrics;          // the fabric library the papers name the fabrics from
    // The unit the sizes are typed in and the figures written in; the design keeps inches.
    text_format::TUnits units = text_format::TUnits::Inches;
    std::optional<double> typedWidth, typedLength;  // as typed, in units

    int RemixCount() const { return mixer ? *mixer : remixes ? *remixes : (multicolor ? 1 : 0); }
};

// The options, or the message that names what is wrong with the command line.
struct TParsed {
    TCliOptions options;
    std::string error;
};

// Parses the arguments after the program name.
TParsed ParseCommandLine(const std::vector<std::string>& args);

// The usage text of --help.
const char* UsageText();
