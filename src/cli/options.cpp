/*
 * Turns the program's arguments into checked options, and builds the usage text from the same
 * option table. Parsing takes two passes: the first splits the arguments into words and settles
 * --help and --version, the second hands the values to the apply functions of their rows in the
 * order typed. Then the typed sizes become inches and the options are checked against each other,
 * which needs their final state. The first error found is returned as text beside options that may
 * be half filled, so a caller has to look at the error before using them.
 */
#include "cli/options.h"

#include <map>
#include <string>

#include "cli/option_table.h"
#include "model/design_names.h"

using cli_options::Bit;
using cli_options::CommandList;
using cli_options::CommandNamed;
using cli_options::CommandNames;
using cli_options::IsPdfName;
using cli_options::kUsageColumn;
using cli_options::Option;
using cli_options::Options;
using cli_options::Quoted;
using cli_options::ToInches;
using cli_options::TOptionRow;

namespace {

// The message for an option the command line gives to a command it is not for, or empty.
std::string Misplaced(const char* name, const TCliOptions& o) {
    // The name must be in the table and its row must have a given function, as both are used
    // without a test. The row's commands are a set of bits, so one mask tells whether the option
    // fits the command.
    const TOptionRow& row = *Option(name);
    if (!row.given(o) || (row.commands & Bit(o.command))) return {};
    return std::string(row.shortName ? row.shortName : row.name) + " is for " + CommandList(row.commands, "and") +
           " only";
}

// What is wrong with the options taken together, or empty.
std::string Conflicts(const TCliOptions& o) {
    // The order of the checks decides the message, as only the first conflict is reported. A
    // missing command comes first because many later checks compare the command, and a missing
    // output comes before the tests of the output's name.
    if (o.command == TCommand::None) return "no command given (" + CommandNames() + "; --help for usage)";
    if (o.command == TCommand::Render && o.output.empty()) return "render needs an output file: -o FILE";
    if (o.command == TCommand::Save && o.output.empty()) return "save needs a design file: -o FILE.RUG";
    for (const char* option : {"--output", "--format"})
        if (std::string e = Misplaced(option, o); !e.empty()) return e;
    // Without -o the plan goes to the standard output, so only a named file has to be a PDF.
    if (o.command == TCommand::Plan && !o.output.empty() && !IsPdfName(o.output))
        return "plan writes its printed form as a PDF: -o FILE.pdf";
    // An explicit --format text passes, because the field then equals its default.
    if (o.command == TCommand::Plan && !o.output.empty() && o.format != "text")
        return "plan -o writes the printed form; --format is for the standard output";
    if (std::string e = Misplaced("--order", o); !e.empty()) return e;
    if (o.order && !IsPdfName(o.output)) return "--order writes a PDF: -o FILE.pdf";
    // Paper needs both a command that can write a PDF and an output named as one: render -o
    // rug.png with --page is refused.
    if (!o.page.empty() && ((o.command != TCommand::Render && o.command != TCommand::Plan) || !IsPdfName(o.output)))
        return "--page is for a PDF only: render -o FILE.pdf or plan -o FILE.pdf";
    for (const char* option : {"--look", "--size"})
        if (std::string e = Misplaced(option, o); !e.empty()) return e;
    if (o.size && o.magnify) return "--size draws the whole rug; --magnify is for the window's view without it";
    if (o.size && IsPdfName(o.output)) return "--size is for a PNG or SVG; a PDF takes --page and --dpi";
    if (o.dpi && (o.command != TCommand::Render || !IsPdfName(o.output)))
        return "--dpi is for a PDF only: render -o FILE.pdf";
    // Three uses pass: materials, plan, and render with the realistic look. Render with the flat
    // look is refused.
    if (!o.fabrics.empty() && o.command != TCommand::Materials && o.command != TCommand::Plan &&
        !(o.command == TCommand::Render && o.look == "realistic"))
        return "--fabrics is for materials, plan and render --look realistic";
    if (!o.background.empty() && !(o.command == TCommand::Render && o.look == "realistic"))
        return "--background is for render --look realistic";
    if (o.look == "realistic" && o.order) return "--order prints the order page, which has no realistic look";
    if (o.look == "realistic" && o.magnify)
        return "--magnify is for the flat look: the realistic look shows the whole design";
    // Points count from 0, so the bounds are exclusive: in the default area of 640 by 480 the
    // point 639,479 passes and 640,0 does not. The test waits until here because it needs the
    // final client size.
    if (o.magnify && (o.magnify->x >= o.client.cx || o.magnify->y >= o.client.cy))
        return "--magnify: the point must lie in the client area (" + std::to_string(o.client.cx) + "x" +
               std::to_string(o.client.cy) + ")";
    if (o.series && o.multicolor)
        return "--series and --multicolor cannot be combined: a design is solid or multicolour";
    if (!o.file.empty() && o.command == TCommand::Save)
        return "save writes the design the options set up; it takes no --file";
    // The message repeats the option as the user typed it, since designOption keeps that spelling.
    if (!o.file.empty() && !o.designOption.empty())
        return o.designOption + " cannot be combined with --file: the design is the one the file holds";
    // Any --file satisfies this check, which looks only at the options and not at the colouring
    // the file holds.
    if (o.remixes && !o.multicolor && o.file.empty())
        return "--remixes is for a multicolour design (--multicolor or --file)";
    if (o.mixer && !o.multicolor) return "--mixer is for a multicolour design set up with --multicolor";
    if (o.mixer && o.remixes) return "--mixer and --remixes cannot be combined: they are two routes to the table";
    return {};
}

}  // namespace

// On an error the result is returned at once, except for a conflict between options, which is
// stored while the last adjustment of the design still runs. An empty error is the sign of
// success.
TParsed ParseCommandLine(const std::vector<std::string>& args) {
    TParsed r;
    TCliOptions& o = r.options;

    // The words are told apart first, so that --help and --version answer only a command line
    // they can read: the values and the command's name are checked after them, and only when
    // the command is run.
    struct TWord {
        std::string name;  // the option as written, empty for the command
        std::string value;
    };
    // The command and the options in the order typed, without --help and --version, which only set
    // their flags.
    std::vector<TWord> words;
    std::map<std::string, std::string> given;  // each option by its long name, as first written
    bool help = false, version = false, command = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A lone "-" and an empty argument count as a command word, not as an option; the second
        // pass then looks them up as a command name.
        if (a.size() <= 1 || a[0] != '-') {
            if (command) {
                r.error = "unexpected argument " + Quoted(a);
                return r;
            }
            command = true;
            // The empty name marks the command. An option's name cannot be empty, as it keeps at
            // least its leading dash.
            words.push_back({{}, a});
            continue;
        }
        std::string name = a, value;
        // Only the first "=" splits, so a value may hold more of them. "--output=" gives an empty
        // value, which is not the same as a missing one and goes on to the row's apply function.
        const size_t eq = a.find('=');
        if (eq != std::string::npos) {
            name = a.substr(0, eq);
            value = a.substr(eq + 1);
        }
        const TOptionRow* row = Option(name);
        if (!row) {
            r.error = "unknown option " + name;
            return r;
        }
        const bool flag = !row->takesValue;
        if (flag && eq != std::string::npos) {
            r.error = name + " takes no value";
            return r;
        }
        if (!flag && eq == std::string::npos) {
            if (i + 1 >= args.size()) {
                r.error = name + " needs a value";
                return r;
            }
            // The next argument is the value whatever it looks like, so "-o --help" names a file
            // "--help" and asks for no help. Moving i on keeps it from being read again as a word.
            value = args[++i];
        }
        const std::string longName = row->name;
        // Keyed by the long name, so both spellings of one option collide, and emplace keeps the
        // first spelling for the message. "-o a --output b" gives "--output is given twice (-o and
        // --output)", while "-o a -o b" gives "-o is given twice".
        const auto [first, fresh] = given.emplace(longName, name);
        if (!fresh) {
            r.error = first->second == name ? name + " is given twice"
                                            : longName + " is given twice (" + first->second + " and " + name + ")";
            return r;
        }
        if (longName == "--help")
            help = true;
        else if (longName == "--version")
            version = true;
        else
            words.push_back({name, value});
    }
    // No command is needed here, and --help wins when both are given. The other words are dropped
    // with their values unchecked.
    if (help || version) {
        o.command = help ? TCommand::Help : TCommand::Version;
        return r;
    }

    for (const TWord& w : words) {
        if (w.name.empty()) {
            o.command = CommandNamed(w.value);
            if (o.command == TCommand::None) {
                r.error = "unknown command " + Quoted(w.value) + " (" + CommandNames() + ")";
                return r;
            }
        } else if (const TOptionRow* row = Option(w.name); !row->apply) {
            // --help and --version never become words, so --order is the row without an apply
            // function that gets here. Another row with a null apply would also set order.
            o.order = true;  // the one flag that is a setting
        } else {
            // Only the first design option is kept, to be named if --file is given too.
            if (row->setsDesign && o.designOption.empty()) o.designOption = w.name;
            r.error = row->apply(w.name, w.value, o);
            if (!r.error.empty()) return r;
        }
    }
    // Converted after all the words, because the unit may be typed after the sizes it applies to.
    ToInches(o.typedWidth, o.units, o.design.width);
    ToInches(o.typedLength, o.units, o.design.height);
    r.error = Conflicts(o);
    // A round design takes its length from its width.
    const design_names::TShapeTraits* shape = design_names::Shape(o.design.shape);
    // This overrides a length typed for a round rug: --shape round --width 40 gives 40 for both.
    // The shape is tested for null because a code may have no traits.
    if (shape && shape->circular) o.design.height = o.design.width;
    return r;
}

namespace {

// The usage text's lines of one option: the option as written, then its help from the column
// on, the help's further lines under its first.
std::string UsageLines(const std::string& syntax, const std::string& help, int column) {
    std::string out;
    std::string lead = "  " + syntax;
    size_t at = 0;
    // The body runs before the test, so an empty help still gives the option its line.
    do {
        const size_t end = help.find('\n', at);
        const std::string line = help.substr(at, end == std::string::npos ? end : end - at);
        // With "--help" and column 30 the lead is 8 characters long and gets 22 spaces. A lead
        // that reaches the column gets one space, so its help starts further right. The lead is
        // then cleared, which leaves 30 spaces before each further line.
        out += lead + std::string(lead.size() < size_t(column) ? size_t(column) - lead.size() : 1, ' ') + line + '\n';
        lead.clear();
        at = end == std::string::npos ? end : end + 1;
    } while (at != std::string::npos);
    return out;
}

// Joins the fixed text on the commands with lines made from the option table, so a new row with a
// syntax shows up here by itself. A new command has to be written into the text by hand.
std::string MakeUsage() {
    // The choices of a code: their names from the design record's traits, the first the default.
    const auto choices = [](std::string names) {
        // Each turn removes one separator, so "a, b, c" becomes "a|b|c" and the loop ends.
        for (size_t at; (at = names.find(", ")) != std::string::npos;) names.replace(at, 2, "|");
        return names;
    };
    std::string out =
        "Usage: plexaro-cli COMMAND [OPTIONS]\n"
        "\n"
        "Commands:\n"
        "  info      figures of the design, one \"key: value\" per line\n"
        "  loops     one line per loop drawn, in drawing order:\n"
        "            PLACA VUELTA STRAND RRGGBB X0,Y0 X1,Y1 X2,Y2 X3,Y3 X4,Y4\n"
        "  render    picture of the design view: -o FILE, .png, .svg or .pdf by extension;\n"
        "            --look realistic draws the realistic preview instead\n"
        "  table     the multicolour table, one row per line: ROW E0 E1 E2, the colour\n"
        "            numbers of the row's three strands\n"
        "  materials loops, feet of strip, strips, yards of fabric and, for wool, pounds\n"
        "            of each color, with the assumptions and the rule of thumb:\n"
        "            --format text|csv|json, default text\n"
        "  plan      the braiding plan: for strands A, B and C the runs of one fabric, with\n"
        "            their loops, turns, series and feet of strip, and where each change\n"
        "            is made; --format text|csv|json, or -o FILE.pdf for the printed plan.\n"
        "            CSV: strand,run,from_loop,to_loop,from_turn,to_turn,series,colour,\n"
        "            kind,second_colour,loops,feet\n"
        "  save      the design file (.RUG) of the design: -o FILE\n"
        "\n";
    out += "Design options (--name value or --name=value):\n";
    for (const TOptionRow& row : Options()) {
        // A null syntax marks an option that another row already shows.
        if (!row.syntax) continue;
        const std::string name = row.syntax;
        if (name == "--help") out += "\n";
        // Used for the options whose values are names of the design record. It writes the default
        // instead of the row's help, and passes the column as it stands, so 0 means a single space
        // here and not the usual place.
        const auto choice = [&](const std::string& names, const char* first) {
            out += UsageLines(name + " " + choices(names), std::string("default ") + first, row.column);
        };
        if (name == "--shape")
            choice(design_names::ShapeOptions(), design_names::Shape(0)->option);
        else if (name == "--product")
            choice(design_names::ProductOptions(), design_names::Product(0)->option);
        else if (name == "--material")
            choice(design_names::MaterialOptions(), design_names::Material(0)->option);
        else
            out += UsageLines(name, row.help, row.column ? row.column : kUsageColumn);
    }
    out += "\n";
    return out +
           "Example:\n"
           "  plexaro-cli render --shape round --width 40 --series \"24:7F0000,BFBFBF,00007F;8\" -o rug.png\n"
           "  plexaro-cli save --multicolor \"60:7F0000;40:BFBFBF/tweed/00007F\" -o rug.RUG\n"
           "  plexaro-cli table --file rug.RUG\n"
           "\n"
           "Exit status: 0 on success, 2 on any error (the message names it).\n";
}

}  // namespace

// The text is built on the first call and kept in a static, so the pointer stays valid after the
// call and later calls return the same one.
const char* UsageText() {
    static const std::string text = MakeUsage();
    return text.c_str();
}
