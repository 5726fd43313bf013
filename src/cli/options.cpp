#include "cli/options.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <map>

#include "model/design_names.h"
#include "model/format_rules.h"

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

// The options that set the design up, which a design read from a file leaves no room for.
bool IsDesignOption(const std::string& name) {
    static const char* const kNames[] = {"--shape",  "--product", "--material",  "--width",
                                         "--length", "--series",  "--multicolor"};
    for (const char* n : kNames)
        if (name == n) return true;
    return false;
}

// Applies one option with its value; returns the error, empty when the value is good.
std::string Apply(const std::string& name, const std::string& value, TCliOptions& o) {
    const std::string bad = name + ": " + Quoted(value);
    if (IsDesignOption(name) && o.designOption.empty()) o.designOption = name;
    if (name == "--shape") {
        if (!ParseChoice(design_names::ShapeCode(value), o.design.shape))
            return bad + " is not a shape (" + design_names::ShapeOptions() + ")";
    } else if (name == "--product") {
        if (!ParseChoice(design_names::ProductCode(value), o.design.design))
            return bad + " is not a product (" + design_names::ProductOptions() + ")";
    } else if (name == "--material") {
        if (!ParseChoice(design_names::MaterialCode(value), o.design.material))
            return bad + " is not a material (" + design_names::MaterialOptions() + ")";
    } else if (name == "--width" || name == "--length") {
        double v = 0;
        if (!ParseNumber(value, v)) return bad + " is not a number of inches";
        const float f = static_cast<float>(v);
        if (!(f > 0.0f)) return bad + ": the size must be greater than zero";
        if (!std::isfinite(f)) return bad + " is too large";
        (name == "--width" ? o.design.width : o.design.height) = f;
    } else if (name == "--series") {
        std::vector<TSeriesSpec> series;
        std::string why;
        if (!designtext::ParseSeries(value, series, why)) return name + ": " + why;
        o.series = std::move(series);
    } else if (name == "--multicolor") {
        std::vector<TColourSpec> colours;
        std::string why;
        if (!designtext::ParseMulticolor(value, colours, why)) return name + ": " + why;
        o.multicolor = std::move(colours);
    } else if (name == "--remixes") {
        int n = 0;
        if (!ParseInt(value, n) || n < 0 || n > kMaxRemixes)
            return bad + " is not a number of remixes from 0 to " + std::to_string(kMaxRemixes);
        o.remixes = n;
    } else if (name == "--mixer") {
        int n = 0;
        if (!ParseInt(value, n) || n < 0 || n > kMaxRemixes)
            return bad + " is not a number of Color Mixer presses from 0 to " + std::to_string(kMaxRemixes);
        o.mixer = n;
    } else if (name == "--file") {
        if (value.empty()) return name + ": the file name is empty";
        o.file = value;
    } else if (name == "--client") {
        TSize s;
        if (!ParseSize(value, s)) return bad + " is not a size WxH";
        if (s.cx <= 0 || s.cy <= 0 || s.cx > kMaxClient || s.cy > kMaxClient)
            return bad + ": width and height must be 1 to " + std::to_string(kMaxClient);
        o.client = s;
    } else if (name == "--magnify") {
        int x = 0, y = 0;
        if (!ParsePoint(value, x, y)) return bad + " is not a point X,Y";
        if (x < 0 || y < 0 || x > 32767 || y > 32767) return bad + ": the point must lie in the client area";
        o.magnify = TPoint(x, y);
    } else if (name == "-o" || name == "--output") {
        if (value.empty()) return name + ": the file name is empty";
        o.output = value;
    } else if (name == "--format") {
        if (value != "text" && value != "csv" && value != "json") return bad + " is not a format (text, csv, json)";
        o.format = value;
    } else if (name == "--look") {
        if (value != "flat" && value != "realistic") return bad + " is not a look (flat, realistic)";
        o.look = value;
    } else if (name == "--size") {
        TSize s;
        if (!ParseSize(value, s)) return bad + " is not a size WxH";
        if (s.cx <= 0 || s.cy <= 0 || s.cx > kMaxPicture || s.cy > kMaxPicture)
            return bad + ": width and height must be 1 to " + std::to_string(kMaxPicture);
        o.size = s;
    } else if (name == "--dpi") {
        int n = 0;
        if (!ParseInt(value, n) || n < kMinDpi || n > kMaxDpi)
            return bad + " is not a resolution from " + std::to_string(kMinDpi) + " to " + std::to_string(kMaxDpi) +
                   " dots per inch";
        o.dpi = n;
    } else if (name == "--fabrics") {
        if (value.empty()) return name + ": the file name is empty";
        o.fabrics = value;
    } else if (name == "--page") {
        if (value != "a4" && value != "letter") return bad + " is not a paper size (a4, letter)";
        o.page = value;
    } else {
        return "unknown option " + name;
    }
    return {};
}

bool IsPdfName(const std::string& path) {
    if (path.size() < 4) return false;
    std::string ext = path.substr(path.size() - 4);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".pdf";
}

bool TakesValue(const std::string& name) {
    static const char* const kNames[] = {"--shape",   "--product",    "--material", "--width", "--length",
                                         "--series",  "--multicolor", "--remixes",  "--file",  "--client",
                                         "--magnify", "-o",           "--output",   "--format",  "--mixer",
                                         "--page",    "--look",       "--size",     "--dpi",   "--fabrics"};
    for (const char* n : kNames)
        if (name == n) return true;
    return false;
}

const char* const kCommandNames = "info, loops, render, table, materials, plan or save";

TCommand CommandNamed(const std::string& name) {
    static const std::map<std::string, TCommand> kCommands{
        {"info", TCommand::Info},           {"loops", TCommand::Loops}, {"render", TCommand::Render},
        {"materials", TCommand::Materials}, {"table", TCommand::Table}, {"save", TCommand::Save},
        {"plan", TCommand::Plan}};
    const auto it = kCommands.find(name);
    return it == kCommands.end() ? TCommand::None : it->second;
}

// What is wrong with the options taken together, or empty.
std::string Conflicts(const TCliOptions& o) {
    const bool writes = o.command == TCommand::Render || o.command == TCommand::Save;
    if (o.command == TCommand::None) return std::string("no command given (") + kCommandNames + "; --help for usage)";
    if (o.command == TCommand::Render && o.output.empty()) return "render needs an output file: -o FILE";
    if (o.command == TCommand::Save && o.output.empty()) return "save needs a design file: -o FILE.RUG";
    if (!writes && o.command != TCommand::Plan && !o.output.empty()) return "-o is for render, plan and save only";
    if (o.command != TCommand::Materials && o.command != TCommand::Plan && o.format != "text")
        return "--format is for materials and plan only";
    if (o.command == TCommand::Plan && !o.output.empty() && !IsPdfName(o.output))
        return "plan writes its printed form as a PDF: -o FILE.pdf";
    if (o.command == TCommand::Plan && !o.output.empty() && o.format != "text")
        return "plan -o writes the printed form; --format is for the standard output";
    if (o.order && o.command != TCommand::Render) return "--order is for render only";
    if (o.order && !IsPdfName(o.output)) return "--order writes a PDF: -o FILE.pdf";
    if (!o.page.empty() &&
        ((o.command != TCommand::Render && o.command != TCommand::Plan) || !IsPdfName(o.output)))
        return "--page is for a PDF only: render -o FILE.pdf or plan -o FILE.pdf";
    if (o.look != "flat" && o.command != TCommand::Render) return "--look is for render only";
    if (o.size && o.command != TCommand::Render) return "--size is for render only";
    if (o.size && o.magnify) return "--size draws the whole rug; --magnify is for the window's view without it";
    if (o.size && IsPdfName(o.output)) return "--size is for a PNG or SVG; a PDF takes --page and --dpi";
    if (o.dpi && (o.command != TCommand::Render || !IsPdfName(o.output)))
        return "--dpi is for a PDF only: render -o FILE.pdf";
    if (!o.fabrics.empty() && o.command != TCommand::Materials && o.command != TCommand::Plan &&
        !(o.command == TCommand::Render && o.look == "realistic"))
        return "--fabrics is for materials, plan and render --look realistic";
    if (o.look == "realistic" && o.order) return "--order prints the order page, which has no realistic look";
    if (o.look == "realistic" && o.magnify) return "--magnify is for the flat look: the realistic look shows the whole design";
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
        const bool flag = name == "--order" || name == "--help" || name == "-h" || name == "--version";
        if (flag && eq != std::string::npos) {
            r.error = name + " takes no value";
            return r;
        }
        if (!flag && !TakesValue(name)) {
            r.error = "unknown option " + name;
            return r;
        }
        if (!flag && eq == std::string::npos) {
            if (i + 1 >= args.size()) {
                r.error = name + " needs a value";
                return r;
            }
            value = args[++i];
        }
        const std::string longName = name == "-o" ? "--output" : name == "-h" ? "--help" : name;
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
                r.error = "unknown command " + Quoted(w.value) + " (" + kCommandNames + ")";
                return r;
            }
        } else if (w.name == "--order") {
            o.order = true;
        } else {
            r.error = Apply(w.name, w.value, o);
            if (!r.error.empty()) return r;
        }
    }
    r.error = Conflicts(o);
    // A round design takes its length from its width.
    const design_names::TShapeTraits* shape = design_names::Shape(o.design.shape);
    if (shape && shape->circular) o.design.height = o.design.width;
    return r;
}

const char* UsageText() {
    return "Usage: plexaro-cli COMMAND [OPTIONS]\n"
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
           "\n"
           "Design options (--name value or --name=value):\n"
           "  --shape oval|round|rect|fringe                  default oval\n"
           "  --product rugs|chairpads|stairtreads|placemats  default rugs\n"
           "  --material wool|cotton|polyester                default wool\n"
           "  --width IN, --length IN     size in inches, defaults 31 and 50;\n"
           "                              a round design's length is its width\n"
           "  --series LIST               the solid series, COUNT[:C0,C1,C2] separated by ';',\n"
           "                              counts in half-turns; a strand is RRGGBB,\n"
           "                              RRGGBB/tweed/RRGGBB or RRGGBB/plaid/RRGGBB.\n"
           "                              Without it the series fill the design's width.\n"
           "  --multicolor LIST           a multicolour design, PCT:COLOR separated by ';':\n"
           "                              whole percentages adding up to 100, at most 100\n"
           "                              colours; a colour is RRGGBB, RRGGBB/tweed/RRGGBB or\n"
           "                              RRGGBB/plaid/RRGGBB\n"
           "  --remixes N                 remix the multicolour design N times (Color Mixer),\n"
           "                              0 to 10000; default 1 with --multicolor, 0 with --file\n"
           "  --mixer N                   the program's route instead: the design dialog spreads\n"
           "                              one colour at 100 %, the --multicolor colours are set,\n"
           "                              then Color Mixer is pressed N times (0 to 10000)\n"
           "  --file FILE.RUG             the design of a design file, taken as read; only\n"
           "                              --client, --magnify, --remixes and the options of\n"
           "                              the command go with it\n"
           "  --client WxH                client size the view is fitted to, default 640x480\n"
           "  --magnify X,Y               the magnified view about client point (X, Y)\n"
           "  --order                     render the printed order page (RUGORDER.BMP with\n"
           "                              the design's order form under it) into a PDF\n"
           "  --page a4|letter            the paper of a PDF; default that of the system's\n"
           "                              locale (LC_PAPER): Letter in the United States,\n"
           "                              Canada and Mexico, A4 in most other places\n"
           "  --look flat|realistic       render the flat design view (the default) or the\n"
           "                              realistic preview: rounded, shaded, laced loops\n"
           "  --size WxH                  a PNG or SVG of the whole rug at this size, fitted\n"
           "                              and centred with a margin; without it, the flat\n"
           "                              look is the client area as the window shows it and\n"
           "                              the realistic look 1600 pixels on the longer side\n"
           "  --dpi N                     the resolution of a PDF's picture, 36 to 600; a\n"
           "                              realistic page defaults to 300\n"
           "  --fabrics FILE.json         the fabric library: materials and plan name each\n"
           "                              fabric and set it against what is on hand;\n"
           "                              render --look realistic draws its swatch photos\n"
           "  -o FILE, --output FILE      the picture written by render, the file by save,\n"
           "                              the printed plan by plan\n"
           "\n"
           "  --help                      this text\n"
           "  --version                   the version\n"
           "\n"
           "Example:\n"
           "  plexaro-cli render --shape round --width 40 --series \"24:7F0000,BFBFBF,00007F;8\" -o rug.png\n"
           "  plexaro-cli save --multicolor \"60:7F0000;40:BFBFBF/tweed/00007F\" -o rug.RUG\n"
           "  plexaro-cli table --file rug.RUG\n"
           "\n"
           "Exit status: 0 on success, 2 on any error (the message names it).\n";
}
