// plexaro-cli's options as one table, with what the parsing, the checks of the whole command
// line and the usage text share of it. Private to the command line's files.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "cli/options.h"
#include "model/text_format.h"

namespace cli_options {

using TApply = std::string (*)(const std::string& name, const std::string& value, TCliOptions& o);

// One option of the command line.
struct TOptionRow {
    const char* name;       // "--output"
    const char* shortName;  // "-o", or null
    bool takesValue;
    bool setsDesign;  // sets the design up, which a design read from a file leaves no room for
    // The commands it is for, and whether the command line gives it (a value of its own, not
    // the default); 0 and null for an option of any command, or one the checks of the whole
    // command line place.
    unsigned commands;
    bool (*given)(const TCliOptions&);
    // The usage text: the option as it is written, and what it does, one line of the text to
    // each line here; no syntax for an option that another row shows. column is where the help
    // starts, 0 for the usual place.
    const char* syntax;
    const char* help;
    int column;
    TApply apply;  // null for the options that are no setting: --order, --help and --version
};

// Where the help of an option starts in the usage text.
constexpr int kUsageColumn = 30;

// The table, in the usage text's order, and the row of an option by its name or short name.
std::span<const TOptionRow> Options();
const TOptionRow* Option(const std::string& name);

std::string Quoted(const std::string& s);
bool IsPdfName(const std::string& path);
unsigned Bit(TCommand c);
// The names of the commands of a set, as a sentence lists them: "render, plan and save", or with
// "or" before the last.
std::string CommandList(unsigned commands, const char* last);
const std::string& CommandNames();
TCommand CommandNamed(const std::string& name);
// The typed size in inches, as the design keeps it.
void ToInches(const std::optional<double>& typed, text_format::TUnits u, float& out);

}  // namespace cli_options
