#include "cli/options.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <map>

#include "model/design_names.h"
#include "model/format_rules.h"
#include "output/rug_floor.h"

using designtext::ParseInt;
using designtext::Split;

namespace {

// The largest client size the view is fitted to.
constexpr int kMaxClient = 10000;
// The most remixes asked for at once: enough for any use, and a bound on the time they take
// (each is well under a millisecond).
constexpr int kMaxRemixes = 10000;
// The largest side of a realistic picture, and the resolutions of a PDF's picture: enough for a
// poster, and a bound on the memory a picture takes.
constexpr int kMaxPicture = 10000;
constexpr int kMinDpi = 36;
constexpr int kMaxDpi = 600;

// A decimal number, with a full stop or the user's decimal separator as its point.
bool ParseNumber(const std::string& typed, double& out) {
    const std::string s = format::WithDecimalPoint(typed);
    const char* end = s.data() + s.size();
    const auto r = std::from_chars(s.data(), end, out, std::chars_format::fixed | std::chars_format::scientific);
    return !s.empty() && r.ec == std::errc() && r.ptr == end && std::isfinite(out);
}

// A choice by name; the codes are those of the design record.
bool ParseChoice(int16_t code, int16_t& out) {
    if (code < 0) return false;
    out = code;
    return true;
}

std::string Quoted(const std::string& s) { return "'" + s + "'"; }

bool ParseSize(const std::string& text, TSize& out) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    return ParseInt(text.substr(0, x), out.cx) && ParseInt(text.substr(x + 1), out.cy);
}

bool ParsePoint(const std::string& text, int& x, int& y) {
    const std::vector<std::string> parts = Split(text, ',');
    return parts.size() == 2 && ParseInt(parts[0], x) && ParseInt(parts[1], y);
}

bool IsPdfName(const std::string& path) {
    if (path.size() < 4) return false;
    std::string ext = path.substr(path.size() - 4);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".pdf";
}

// The commands, in the order the messages list them.
struct TCommandRow {
    const char* name;
    TCommand command;
};
constexpr TCommandRow kCommands[] = {
    {"info", TCommand::Info},   {"loops", TCommand::Loops},         {"render", TCommand::Render},
    {"table", TCommand::Table}, {"materials", TCommand::Materials}, {"plan", TCommand::Plan},
    {"save", TCommand::Save}};

unsigned Bit(TCommand c) { return 1u << static_cast<unsigned>(c); }

// The names of the commands of a set, as a sentence lists them: "render, plan and save", or with
// "or" before the last.
std::string CommandList(unsigned commands, const char* last) {
    std::vector<const char*> names;
    for (const TCommandRow& c : kCommands)
        if (commands & Bit(c.command)) names.push_back(c.name);
    std::string out;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0) out += i + 1 == names.size() ? std::string(" ") + last + " " : ", ";
        out += names[i];
    }
    return out;
}

const std::string& CommandNames() {
    static const std::string names = CommandList(~0u, "or");
    return names;
}

TCommand CommandNamed(const std::string& name) {
    for (const TCommandRow& c : kCommands)
        if (name == c.name) return c.command;
    return TCommand::None;
}

using TApply = std::string (*)(const std::string& name, const std::string& value, TCliOptions& o);

// A number of remixes or of Color Mixer presses.
std::string ApplyCount(const std::string& value, const std::string& bad, const char* what, std::optional<int>& out) {
    int n = 0;
    if (!ParseInt(value, n) || n < 0 || n > kMaxRemixes)
        return bad + " is not a number of " + what + " from 0 to " + std::to_string(kMaxRemixes);
    out = n;
    return {};
}

std::string ApplyFileName(const std::string& name, const std::string& value, std::string& out) {
    if (value.empty()) return name + ": the file name is empty";
    out = value;
    return {};
}

std::string ApplySize(const std::string& value, const std::string& bad, int largest, TSize& out) {
    TSize s;
    if (!ParseSize(value, s)) return bad + " is not a size WxH";
    if (s.cx <= 0 || s.cy <= 0 || s.cx > largest || s.cy > largest)
        return bad + ": width and height must be 1 to " + std::to_string(largest);
    out = s;
    return {};
}

std::string ApplyWord(const std::string& value, const std::string& bad, std::initializer_list<const char*> words,
                      const char* what, std::string& out) {
    std::string list;
    for (const char* w : words) {
        if (value == w) {
            out = value;
            return {};
        }
        list += (list.empty() ? "" : ", ") + std::string(w);
    }
    return bad + " is not " + what + " (" + list + ")";
}

// A size as typed; it becomes inches once the whole command line has said its unit.
std::string ApplyTypedSize(const std::string& value, const std::string& bad, std::optional<double>& out) {
    double v = 0;
    if (!ParseNumber(value, v)) return bad + " is not a number";
    const float f = static_cast<float>(v);
    if (!(f > 0.0f)) return bad + ": the size must be greater than zero";
    if (!std::isfinite(f)) return bad + " is too large";
    out = v;
    return {};
}

// The typed size in inches, as the design keeps it.
void ToInches(const std::optional<double>& typed, text_format::TUnits u, float& out) {
    if (!typed) return;
    out = static_cast<float>(u == text_format::TUnits::Centimetres ? *typed / text_format::kCmPerInch : *typed);
}

std::string Bad(const std::string& name, const std::string& value) { return name + ": " + Quoted(value); }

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

const unsigned kRender = Bit(TCommand::Render);
const unsigned kMaterialsAndPlan = Bit(TCommand::Materials) | Bit(TCommand::Plan);
const unsigned kWriters = Bit(TCommand::Render) | Bit(TCommand::Plan) | Bit(TCommand::Save);

// Where the help of an option starts in the usage text.
constexpr int kUsageColumn = 30;

// clang-format off
const TOptionRow kOptions[] = {
    {"--shape", nullptr, true, true, 0, nullptr, "--shape", nullptr, 50,
     [](const std::string& n, const std::string& v, TCliOptions& o) -> std::string {
         if (!ParseChoice(design_names::ShapeCode(v), o.design.shape))
             return Bad(n, v) + " is not a shape (" + design_names::ShapeOptions() + ")";
         return {};
     }},
    {"--product", nullptr, true, true, 0, nullptr, "--product", nullptr, 50,
     [](const std::string& n, const std::string& v, TCliOptions& o) -> std::string {
         if (!ParseChoice(design_names::ProductCode(v), o.design.design))
             return Bad(n, v) + " is not a product (" + design_names::ProductOptions() + ")";
         return {};
     }},
    {"--material", nullptr, true, true, 0, nullptr, "--material", nullptr, 50,
     [](const std::string& n, const std::string& v, TCliOptions& o) -> std::string {
         if (!ParseChoice(design_names::MaterialCode(v), o.design.material))
             return Bad(n, v) + " is not a material (" + design_names::MaterialOptions() + ")";
         return {};
     }},
    {"--width", nullptr, true, true, 0, nullptr, "--width W, --length L",
     "size in the unit of --units, defaults 31 and 50\n"
     "inches; a round design's length is its width", 0,
     [](const std::string& n, const std::string& v, TCliOptions& o) { return ApplyTypedSize(v, Bad(n, v), o.typedWidth); }},
    {"--length", nullptr, true, true, 0, nullptr, nullptr, nullptr, 0,
     [](const std::string& n, const std::string& v, TCliOptions& o) { return ApplyTypedSize(v, Bad(n, v), o.typedLength); }},
    {"--units", nullptr, true, false, 0, nullptr, "--units in|cm",
     "the unit of --width and --length and of what\n"
     "info, materials and plan write; default in", 0,
     [](const std::string& n, const std::string& v, TCliOptions& o) {
         if (v != "in" && v != "cm") return Bad(n, v) + " is not a unit (in, cm)";
         o.units = v == "cm" ? text_format::TUnits::Centimetres : text_format::TUnits::Inches;
         return std::string();
     }},
    {"--series", nullptr, true, true, 0, nullptr, "--series LIST",
     "the solid series, COUNT[:C0,C1,C2] separated by ';',\n"
     "counts in half-turns; a strand is RRGGBB,\n"
     "RRGGBB/tweed/RRGGBB or RRGGBB/plaid/RRGGBB.\n"
     "Without it the series fill the design's width.", 0,
     [](const std::string& n, const std::string& v, TCliOptions& o) -> std::string {
         std::vector<TSeriesSpec> series;
         std::string why;
         if (!designtext::ParseSeries(v, series, why)) return n + ": " + why;
         o.series = std::move(series);
         return {};
     }},
    {"--multicolor", nullptr, true, true, 0, nullptr, "--multicolor LIST",
     "a multicolour design, PCT:COLOR separated by ';':\n"
     "whole percentages adding up to 100, at most 100\n"
     "colours; a colour is RRGGBB, RRGGBB/tweed/RRGGBB or\n"
     "RRGGBB/plaid/RRGGBB", 0,
     [](const std::string& n, const std::string& v, TCliOptions& o) -> std::string {
         std::vector<TColourSpec> colours;
         std::string why;
         if (!designtext::ParseMulticolor(v, colours, why)) return n + ": " + why;
         o.multicolor = std::move(colours);
         return {};
     }},
    {"--remixes", nullptr, true, false, 0, nullptr, "--remixes N",
     "remix the multicolour design N times (Color Mixer),\n"
     "0 to 10000; default 1 with --multicolor, 0 with --file", 0,
     [](const std::string& n, const std::string& v, TCliOptions& o) { return ApplyCount(v, Bad(n, v), "remixes", o.remixes); }},
    {"--mixer", nullptr, true, false, 0, nullptr, "--mixer N",
     "the program's route instead: the design dialog spreads\n"
     "one colour at 100 %, the --multicolor colours are set,\n"
     "then Color Mixer is pressed N times (0 to 10000)", 0,
     [](const std::string& n, const std::string& v, TCliOptions& o) { return ApplyCount(v, Bad(n, v), "Color Mixer presses", o.mixer); }},
    {"--file", nullptr, true, false, 0, nullptr, "--file FILE.RUG",
     "the design of a design file, taken as read; only\n"
     "--client, --magnify, --remixes and the options of\n"
     "the command go with it", 0,
     [](const std::string& n, const std::string& v, TCliOptions& o) { return ApplyFileName(n, v, o.file); }},
    {"--client", nullptr, true, false, 0, nullptr, "--client WxH",
     "client size the view is fitted to, default 640x480", 0,
     [](const std::string& n, const std::string& v, TCliOptions& o) { return ApplySize(v, Bad(n, v), kMaxClient, o.client); }},
    {"--magnify", nullptr, true, false, 0, nullptr, "--magnify X,Y",
     "the magnified view about client point (X, Y)", 0,
     [](const std::string& n, const std::string& v, TCliOptions& o) -> std::string {
         int x = 0, y = 0;
         if (!ParsePoint(v, x, y)) return Bad(n, v) + " is not a point X,Y";
         if (x < 0 || y < 0 || x > 32767 || y > 32767) return Bad(n, v) + ": the point must lie in the client area";
         o.magnify = TPoint(x, y);
         return {};
     }},
    {"--order", nullptr, false, false, kRender, [](const TCliOptions& o) { return o.order; }, "--order",
     "render the printed order page (RUGORDER.BMP with\n"
     "the design's order form under it) into a PDF", 0, nullptr},
    {"--page", nullptr, true, false, 0, nullptr, "--page a4|letter",
     "the paper of a PDF; default that of the system's\n"
     "locale (LC_PAPER): Letter in the United States,\n"
     "Canada and Mexico, A4 in most other places", 0,
     [](const std::string& n, const std::string& v, TCliOptions& o) { return ApplyWord(v, Bad(n, v), {"a4", "letter"}, "a paper size", o.page); }},
    {"--look", nullptr, true, false, kRender, [](const TCliOptions& o) { return o.look != "flat"; }, "--look flat|realistic",
     "render the flat design view (the default) or the\n"
     "realistic preview: the loops as folded wool", 0,
     [](const std::string& n, const std::string& v, TCliOptions& o) { return ApplyWord(v, Bad(n, v), {"flat", "realistic"}, "a look", o.look); }},
    {"--size", nullptr, true, false, kRender, [](const TCliOptions& o) { return o.size.has_value(); }, "--size WxH",
     "a PNG or SVG of the whole rug at this size, fitted\n"
     "and centred with a margin; without it, the flat\n"
     "look is the client area as the window shows it and\n"
     "the realistic look 1600 pixels on the longer side", 0,
     [](const std::string& n, const std::string& v, TCliOptions& o) -> std::string {
         TSize s;
         std::string error = ApplySize(v, Bad(n, v), kMaxPicture, s);
         if (error.empty()) o.size = s;
         return error;
     }},
    {"--dpi", nullptr, true, false, 0, nullptr, "--dpi N",
     "the resolution of a PDF's picture, 36 to 600; a\n"
     "realistic page defaults to 300", 0,
     [](const std::string& n, const std::string& v, TCliOptions& o) -> std::string {
         int d = 0;
         if (!ParseInt(v, d) || d < kMinDpi || d > kMaxDpi)
             return Bad(n, v) + " is not a resolution from " + std::to_string(kMinDpi) + " to " + std::to_string(kMaxDpi) +
                    " dots per inch";
         o.dpi = d;
         return {};
     }},
    {"--background", nullptr, true, false, 0, nullptr, "--background FLOOR",
     "white, floor (a wooden one) or RRGGBB: lay the\n"
     "realistic preview on it, with the rug's soft\n"
     "shadow; without it the rug lies on white", 0,
     [](const std::string& n, const std::string& v, TCliOptions& o) -> std::string {
         if (!TPreviewFloor::Parse(v)) return Bad(n, v) + " is not a background (white, floor, RRGGBB)";
         o.background = v;
         return {};
     }},
    {"--fabrics", nullptr, true, false, 0, nullptr, "--fabrics FILE.json",
     "the fabric library: materials and plan name each\n"
     "fabric and set it against what is on hand;\n"
     "render --look realistic draws its swatch photos", 0,
     [](const std::string& n, const std::string& v, TCliOptions& o) { return ApplyFileName(n, v, o.fabrics); }},
    {"--output", "-o", true, false, kWriters, [](const TCliOptions& o) { return !o.output.empty(); }, "-o FILE, --output FILE",
     "the picture written by render, the file by save,\n"
     "the printed plan by plan", 0,
     [](const std::string& n, const std::string& v, TCliOptions& o) { return ApplyFileName(n, v, o.output); }},
    {"--format", nullptr, true, false, kMaterialsAndPlan, [](const TCliOptions& o) { return o.format != "text"; }, nullptr, nullptr, 0,
     [](const std::string& n, const std::string& v, TCliOptions& o) { return ApplyWord(v, Bad(n, v), {"text", "csv", "json"}, "a format", o.format); }},
    {"--help", "-h", false, false, 0, nullptr, "--help", "this text", 0, nullptr},
    {"--version", nullptr, false, false, 0, nullptr, "--version", "the version", 0, nullptr},
};
// clang-format on

const TOptionRow* Option(const std::string& name) {
    for (const TOptionRow& row : kOptions)
        if (name == row.name || (row.shortName && name == row.shortName)) return &row;
    return nullptr;
}

// The message for an option the command line gives to a command it is not for, or empty.
std::string Misplaced(const char* name, const TCliOptions& o) {
    const TOptionRow& row = *Option(name);
    if (!row.given(o) || (row.commands & Bit(o.command))) return {};
    return std::string(row.shortName ? row.shortName : row.name) + " is for " + CommandList(row.commands, "and") +
           " only";
}

// What is wrong with the options taken together, or empty.
std::string Conflicts(const TCliOptions& o) {
    if (o.command == TCommand::None) return "no command given (" + CommandNames() + "; --help for usage)";
    if (o.command == TCommand::Render && o.output.empty()) return "render needs an output file: -o FILE";
    if (o.command == TCommand::Save && o.output.empty()) return "save needs a design file: -o FILE.RUG";
    for (const char* option : {"--output", "--format"})
        if (std::string e = Misplaced(option, o); !e.empty()) return e;
    if (o.command == TCommand::Plan && !o.output.empty() && !IsPdfName(o.output))
        return "plan writes its printed form as a PDF: -o FILE.pdf";
    if (o.command == TCommand::Plan && !o.output.empty() && o.format != "text")
        return "plan -o writes the printed form; --format is for the standard output";
    if (std::string e = Misplaced("--order", o); !e.empty()) return e;
    if (o.order && !IsPdfName(o.output)) return "--order writes a PDF: -o FILE.pdf";
    if (!o.page.empty() && ((o.command != TCommand::Render && o.command != TCommand::Plan) || !IsPdfName(o.output)))
        return "--page is for a PDF only: render -o FILE.pdf or plan -o FILE.pdf";
    for (const char* option : {"--look", "--size"})
        if (std::string e = Misplaced(option, o); !e.empty()) return e;
    if (o.size && o.magnify) return "--size draws the whole rug; --magnify is for the window's view without it";
    if (o.size && IsPdfName(o.output)) return "--size is for a PNG or SVG; a PDF takes --page and --dpi";
    if (o.dpi && (o.command != TCommand::Render || !IsPdfName(o.output)))
        return "--dpi is for a PDF only: render -o FILE.pdf";
    if (!o.fabrics.empty() && o.command != TCommand::Materials && o.command != TCommand::Plan &&
        !(o.command == TCommand::Render && o.look == "realistic"))
        return "--fabrics is for materials, plan and render --look realistic";
    if (!o.background.empty() && !(o.command == TCommand::Render && o.look == "realistic"))
        return "--background is for render --look realistic";
    if (o.look == "realistic" && o.order) return "--order prints the order page, which has no realistic look";
    if (o.look == "realistic" && o.magnify)
        return "--magnify is for the flat look: the realistic look shows the whole design";
    if (o.magnify && (o.magnify->x >= o.client.cx || o.magnify->y >= o.client.cy))
        return "--magnify: the point must lie in the client area (" + std::to_string(o.client.cx) + "x" +
               std::to_string(o.client.cy) + ")";
    if (o.series && o.multicolor)
        return "--series and --multicolor cannot be combined: a design is solid or multicolour";
    if (!o.file.empty() && o.command == TCommand::Save)
        return "save writes the design the options set up; it takes no --file";
    if (!o.file.empty() && !o.designOption.empty())
        return o.designOption + " cannot be combined with --file: the design is the one the file holds";
    if (o.remixes && !o.multicolor && o.file.empty())
        return "--remixes is for a multicolour design (--multicolor or --file)";
    if (o.mixer && !o.multicolor) return "--mixer is for a multicolour design set up with --multicolor";
    if (o.mixer && o.remixes) return "--mixer and --remixes cannot be combined: they are two routes to the table";
    return {};
}

}  // namespace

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
    std::vector<TWord> words;
    std::map<std::string, std::string> given;  // each option by its long name, as first written
    bool help = false, version = false, command = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.size() <= 1 || a[0] != '-') {
            if (command) {
                r.error = "unexpected argument " + Quoted(a);
                return r;
            }
            command = true;
            words.push_back({{}, a});
            continue;
        }
        std::string name = a, value;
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
            value = args[++i];
        }
        const std::string longName = row->name;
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
            o.order = true;  // the one flag that is a setting
        } else {
            if (row->setsDesign && o.designOption.empty()) o.designOption = w.name;
            r.error = row->apply(w.name, w.value, o);
            if (!r.error.empty()) return r;
        }
    }
    ToInches(o.typedWidth, o.units, o.design.width);
    ToInches(o.typedLength, o.units, o.design.height);
    r.error = Conflicts(o);
    // A round design takes its length from its width.
    const design_names::TShapeTraits* shape = design_names::Shape(o.design.shape);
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
    do {
        const size_t end = help.find('\n', at);
        const std::string line = help.substr(at, end == std::string::npos ? end : end - at);
        out += lead + std::string(lead.size() < size_t(column) ? size_t(column) - lead.size() : 1, ' ') + line + '\n';
        lead.clear();
        at = end == std::string::npos ? end : end + 1;
    } while (at != std::string::npos);
    return out;
}

std::string MakeUsage() {
    // The choices of a code: their names from the design record's traits, the first the default.
    const auto choices = [](std::string names) {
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
    for (const TOptionRow& row : kOptions) {
        if (!row.syntax) continue;
        const std::string name = row.syntax;
        if (name == "--help") out += "\n";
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

const char* UsageText() {
    static const std::string text = MakeUsage();
    return text.c_str();
}
