/*
 * Turns the text of each plexaro-cli option into a field of TCliOptions, driven by one table with
 * a row per option. Option finds a row by name and Options gives them all; a row's function, where
 * it has one, gets the option's name, its value and the options, and returns an empty string or
 * the message for the user. The readers check a value before they store it, so a refused one
 * leaves TCliOptions as it was. Widths and lengths stay as typed until ToInches, which needs the
 * final unit. The commands have a smaller table of their own, from which names, lists of names and
 * lookups come.
 */
#include "cli/option_table.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "model/design_names.h"
#include "model/format_rules.h"
#include "output/rug_floor.h"

using designtext::ParseInt;
using designtext::Split;

namespace cli_options {

namespace {

// The largest client size the view is fitted to.
constexpr int kMaxClient = 10000;
// The most remixes asked for at once: enough for any use, and a bound on the time they take
// (each is well under a millisecond).
constexpr int kMaxRemixes = 10000;
// The largest side of a realistic picture, and the resolutions of a PDF's picture: enough for a
// poster, and a bound on the memory a picture takes.
constexpr int kMaxPicture = 10000;
// Both bounds are allowed values. The refusal of --dpi is built from them, but its help text
// spells out 36 and 600, so a change here needs one there too.
constexpr int kMinDpi = 36;
constexpr int kMaxDpi = 600;

// A decimal number, with a full stop or the user's decimal separator as its point.
bool ParseNumber(const std::string& typed, double& out) {
    // from_chars knows only the full stop, whatever the locale, so the user's separator has to
    // become one first.
    const std::string s = format::WithDecimalPoint(typed);
    const char* end = s.data() + s.size();
    const auto r = std::from_chars(s.data(), end, out, std::chars_format::fixed | std::chars_format::scientific);
    // The reader must have reached the end, so "31in" fails although it starts with a number.
    // from_chars also accepts "inf" and "nan", which isfinite turns away.
    return !s.empty() && r.ec == std::errc() && r.ptr == end && std::isfinite(out);
}

// A choice by name; the codes are those of the design record.
bool ParseChoice(int16_t code, int16_t& out) {
    // A negative code means the name was not found; out is then left alone and the record keeps
    // its value.
    if (code < 0) return false;
    out = code;
    return true;
}

}  // namespace

std::string Quoted(const std::string& s) { return "'" + s + "'"; }

namespace {

// Splits at the first small x: 640x480 gives 640 and 480, while a second x ends up in the height's
// text and fails there. The range is not looked at. The width may already be written when the
// height fails, so callers pass a local size.
bool ParseSize(const std::string& text, TSize& out) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    return ParseInt(text.substr(0, x), out.cx) && ParseInt(text.substr(x + 1), out.cy);
}

// Needs exactly two pieces: "10" and "10,20,30" both fail. As in ParseSize, x may be written
// although the whole fails.
bool ParsePoint(const std::string& text, int& x, int& y) {
    const std::vector<std::string> parts = Split(text, ',');
    return parts.size() == 2 && ParseInt(parts[0], x) && ParseInt(parts[1], y);
}

}  // namespace

bool IsPdfName(const std::string& path) {
    // Without this test size() - 4 would wrap round to a huge position for a short name, and
    // substr would throw.
    if (path.size() < 4) return false;
    std::string ext = path.substr(path.size() - 4);
    // tolower is defined only for unsigned char values and EOF; a byte of a non-ASCII name can be
    // negative as a plain char, hence the inner cast.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".pdf";
}

namespace {

// The commands, in the order the messages list them.
struct TCommandRow {
    const char* name;
    TCommand command;
};
// Help, Version and None have no row, so CommandNamed never returns the first two and no list of
// names shows them. A new command is found by name only once it has a row here.
constexpr TCommandRow kCommands[] = {
    {"info", TCommand::Info},   {"loops", TCommand::Loops},         {"render", TCommand::Render},
    {"table", TCommand::Table}, {"materials", TCommand::Materials}, {"plan", TCommand::Plan},
    {"save", TCommand::Save}};

}  // namespace

// The set holding just c; sets are joined with |. The enumerator's value is the shift, so it must
// stay below the number of bits in an unsigned.
unsigned Bit(TCommand c) { return 1u << static_cast<unsigned>(c); }

// The names of the commands of a set, as a sentence lists them: "render, plan and save", or with
// "or" before the last.
std::string CommandList(unsigned commands, const char* last) {
    // The names are gathered first because the joining word can be placed only when it is known
    // which name is the last.
    std::vector<const char*> names;
    for (const TCommandRow& c : kCommands)
        if (commands & Bit(c.command)) names.push_back(c.name);
    std::string out;
    for (size_t i = 0; i < names.size(); ++i) {
        // With "or", one name stands alone, two give "a or b" and three give "a, b or c".
        if (i > 0) out += i + 1 == names.size() ? std::string(" ") + last + " " : ", ";
        out += names[i];
    }
    return out;
}

const std::string& CommandNames() {
    // With all bits set, each row of kCommands is taken. The string is built on the first call and
    // kept, so the returned reference stays valid between calls.
    static const std::string names = CommandList(~0u, "or");
    return names;
}

// The match is exact and letter case counts: "Info" gives None, as any unknown word does.
TCommand CommandNamed(const std::string& name) {
    for (const TCommandRow& c : kCommands)
        if (name == c.name) return c.command;
    return TCommand::None;
}

namespace {

// A number of remixes or of Color Mixer presses.
std::string ApplyCount(const std::string& value, const std::string& bad, const char* what, std::optional<int>& out) {
    int n = 0;
    if (!ParseInt(value, n) || n < 0 || n > kMaxRemixes)
        return bad + " is not a number of " + what + " from 0 to " + std::to_string(kMaxRemixes);
    // Zero is a valid count and not the same as an option left out, which leaves the optional
    // empty.
    out = n;
    return {};
}

std::string ApplyFileName(const std::string& name, const std::string& value, std::string& out) {
    // An empty string has to be refused, since an empty file or fabrics field is how the rest of
    // the program sees that the option was not given.
    if (value.empty()) return name + ": the file name is empty";
    out = value;
    return {};
}

std::string ApplySize(const std::string& value, const std::string& bad, int largest, TSize& out) {
    TSize s;
    if (!ParseSize(value, s)) return bad + " is not a size WxH";
    // The largest side is itself allowed: with 10000 as the limit, 10000x1 passes, while 10001x480
    // and 0x480 are refused.
    if (s.cx <= 0 || s.cy <= 0 || s.cx > largest || s.cy > largest)
        return bad + ": width and height must be 1 to " + std::to_string(largest);
    out = s;
    return {};
}

std::string ApplyWord(const std::string& value, const std::string& bad, std::initializer_list<const char*> words,
                      const char* what, std::string& out) {
    // The list is gathered along the way for the message; a match returns before it is used. A
    // wrong --look thus ends in "(flat, realistic)".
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
    // The design keeps its sizes as float, so the limits are tested on the narrowed value: 1e-60
    // is above zero as a double but becomes 0 here, and 1e300 becomes infinite.
    const float f = static_cast<float>(v);
    if (!(f > 0.0f)) return bad + ": the size must be greater than zero";
    if (!std::isfinite(f)) return bad + " is too large";
    // The double is stored, not f, so that ToInches divides the typed number and rounds to float
    // only once.
    out = v;
    return {};
}

}  // namespace

// The typed size in inches, as the design keeps it.
void ToInches(const std::optional<double>& typed, text_format::TUnits u, float& out) {
    // An option not given leaves out at the default it already holds.
    if (!typed) return;
    out = static_cast<float>(u == text_format::TUnits::Centimetres ? *typed / text_format::kCmPerInch : *typed);
}

namespace {

// The common start of a refusal, such as --dpi: '20', to which the reader adds its reason.
std::string Bad(const std::string& name, const std::string& value) { return name + ": " + Quoted(value); }

// These sets name the commands a row is tied to. In the rows below, a set goes with a function
// that tells from the options whether the option is in use, and 0 goes with nullptr. That function
// sees the value and not the typing: --look flat written out looks the same as no --look.
const unsigned kRender = Bit(TCommand::Render);
const unsigned kMaterialsAndPlan = Bit(TCommand::Materials) | Bit(TCommand::Plan);
const unsigned kWriters = Bit(TCommand::Render) | Bit(TCommand::Plan) | Bit(TCommand::Save);

// clang-format off
const TOptionRow kOptions[] = {
    {"--shape", nullptr, true, true, 0, nullptr, "--shape", nullptr, 50,
     [](const std::string& n, const std::string& v, TCliOptions& o) -> std::string {
         // Both the code and the names in the message come from design_names, so the two are kept
         // together there and not here.
         if (!ParseChoice(design_names::ShapeCode(v), o.design.shape))
             return Bad(n, v) + " is not a shape (" + design_names::ShapeOptions() + ")";
         return {};
     }},
    {"--product", nullptr, true, true, 0, nullptr, "--product", nullptr, 50,
     [](const std::string& n, const std::string& v, TCliOptions& o) -> std::string {
         // The product's code goes into the record's field called design.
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
         // Only the two words get this far, so whatever is not cm is inches.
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
         // The parser gives its own reason, which follows the option's name directly; the list
         // itself is not quoted.
         if (!designtext::ParseSeries(v, series, why)) return n + ": " + why;
         // Having a list is what sends TCliDesign::SetUp into its series branch, unless a
         // multicolour list is there too, which goes first.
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
         // Having this list makes the design multicolour: SetUp sets the record's coloring from
         // its presence, and o.mixer then chooses between the two routes.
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
         // The size from --client may not have been read yet, so the point is held only to 0 to
         // 32767 here.
         if (x < 0 || y < 0 || x > 32767 || y > 32767) return Bad(n, v) + ": the point must lie in the client area";
         // A point that is set makes the TCliDesign constructor zoom the rug, after any remixes.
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
         // Set only on success, because presence alone counts: for the flat look, Render calls
         // WriteWhole when there is a size and WritePicture when there is none.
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
         // Left unset, it reaches WritePicture as 0, while WriteRealistic gets the empty optional.
         o.dpi = d;
         return {};
     }},
    {"--background", nullptr, true, false, 0, nullptr, "--background FLOOR",
     "white, floor (a wooden one) or RRGGBB: lay the\n"
     "realistic preview on it, with the rug's soft\n"
     "shadow; without it the rug lies on white", 0,
     [](const std::string& n, const std::string& v, TCliOptions& o) -> std::string {
         // Parsed here only as a test, so that a wrong name is reported before a design is built.
         // The text is what is kept, and Render parses it again.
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

}  // namespace

// Gives the row for the long or the short name, so --output and -o lead to the same one, or
// nullptr for an unknown name, which the caller must test for. The name has to match whole. The
// short name is checked for null first, as a string must not be compared with a null pointer.
const TOptionRow* Option(const std::string& name) {
    for (const TOptionRow& row : kOptions)
        if (name == row.name || (row.shortName && name == row.shortName)) return &row;
    return nullptr;
}

// A view of the static table in its written order; nothing is copied and it stays valid while the
// program runs.
std::span<const TOptionRow> Options() { return kOptions; }

}  // namespace cli_options
