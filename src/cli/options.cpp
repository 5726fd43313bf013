#include "cli/options.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <map>

namespace {

// The largest client size the view is fitted to.
constexpr int kMaxClient = 10000;

std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = s.find(sep, start);
        parts.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

bool ParseInt(const std::string& s, int& out) {
    const char* end = s.data() + s.size();
    const auto r = std::from_chars(s.data(), end, out);
    return !s.empty() && r.ec == std::errc() && r.ptr == end;
}

// A decimal number, read the same in every locale.
bool ParseNumber(const std::string& s, double& out) {
    const char* end = s.data() + s.size();
    const auto r = std::from_chars(s.data(), end, out, std::chars_format::fixed | std::chars_format::scientific);
    return !s.empty() && r.ec == std::errc() && r.ptr == end && std::isfinite(out);
}

// A choice by name; the codes are those of the design record.
bool ParseChoice(const std::string& s, const std::map<std::string, int16_t>& names, int16_t& out) {
    const auto it = names.find(s);
    if (it == names.end()) return false;
    out = it->second;
    return true;
}

std::string Quoted(const std::string& s) { return "'" + s + "'"; }

bool ParseStrand(const std::string& text, TStrandSpec& out, std::string& error) {
    const std::vector<std::string> parts = Split(text, '/');
    if (parts.size() == 1 && ParseColour(parts[0], out.colour)) return true;
    if (parts.size() == 3 && ParseColour(parts[0], out.colour) && ParseColour(parts[2], out.second)) {
        if (parts[1] == "tweed" || parts[1] == "plaid") {
            out.kind = parts[1] == "tweed" ? kTweed : kPlaid;
            return true;
        }
        error = "strand kind " + Quoted(parts[1]) + " is neither tweed nor plaid";
        return false;
    }
    error = "strand " + Quoted(text) + " is not RRGGBB, RRGGBB/tweed/RRGGBB or RRGGBB/plaid/RRGGBB";
    return false;
}

bool ParseSize(const std::string& text, TSize& out) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    return ParseInt(text.substr(0, x), out.cx) && ParseInt(text.substr(x + 1), out.cy);
}

bool ParsePoint(const std::string& text, int& x, int& y) {
    const std::vector<std::string> parts = Split(text, ',');
    return parts.size() == 2 && ParseInt(parts[0], x) && ParseInt(parts[1], y);
}

// Applies one option with its value; returns the error, empty when the value is good.
std::string Apply(const std::string& name, const std::string& value, TCliOptions& o) {
    static const std::map<std::string, int16_t> kShapes{{"oval", 0}, {"round", 1}, {"rect", 2}, {"fringe", 3}};
    static const std::map<std::string, int16_t> kProducts{
        {"rugs", 0}, {"chairpads", 1}, {"stairtreads", 2}, {"placemats", 3}};
    static const std::map<std::string, int16_t> kMaterials{{"wool", 0}, {"cotton", 1}, {"polyester", 2}};
    const std::string bad = name + ": " + Quoted(value);
    if (name == "--shape") {
        if (!ParseChoice(value, kShapes, o.design.shape)) return bad + " is not a shape (oval, round, rect, fringe)";
    } else if (name == "--product") {
        if (!ParseChoice(value, kProducts, o.design.design))
            return bad + " is not a product (rugs, chairpads, stairtreads, placemats)";
    } else if (name == "--material") {
        if (!ParseChoice(value, kMaterials, o.design.material))
            return bad + " is not a material (wool, cotton, polyester)";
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
        if (!ParseSeries(value, series, why)) return name + ": " + why;
        o.series = std::move(series);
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
    static const char* const kNames[] = {"--shape",  "--product", "--material", "--width", "--length",
                                         "--series", "--client",  "--magnify",  "-o",      "--output",
                                         "--format"};
    for (const char* n : kNames)
        if (name == n) return true;
    return false;
}

}  // namespace

bool ParseColour(const std::string& text, TColor& out) {
    if (text.size() != 6) return false;
    unsigned v = 0;
    for (char c : text) {
        unsigned d = 0;
        if (c >= '0' && c <= '9')
            d = unsigned(c - '0');
        else if (c >= 'a' && c <= 'f')
            d = unsigned(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            d = unsigned(c - 'A' + 10);
        else
            return false;
        v = v * 16 + d;
    }
    out = TColor(int(v >> 16) & 255, int(v >> 8) & 255, int(v) & 255);
    return true;
}

bool ParseSeries(const std::string& text, std::vector<TSeriesSpec>& out, std::string& error) {
    out.clear();
    long total = 0;
    for (const std::string& item : Split(text, ';')) {
        TSeriesSpec spec;
        const size_t colon = item.find(':');
        const std::string count = item.substr(0, colon);
        if (!ParseInt(count, spec.count) || spec.count < 0 || spec.count > 32767) {
            error = "series " + std::to_string(out.size()) + ": count " + Quoted(count) +
                    " is not a number of half-turns from 0 to 32767";
            return false;
        }
        total += spec.count;
        if (colon != std::string::npos) {
            const std::vector<std::string> strands = Split(item.substr(colon + 1), ',');
            if (strands.size() != 3) {
                error = "series " + std::to_string(out.size()) + ": give three strands, not " +
                        std::to_string(strands.size());
                return false;
            }
            for (int s = 0; s < 3; ++s)
                if (!ParseStrand(strands[size_t(s)], spec.strands[s], error)) {
                    error = "series " + std::to_string(out.size()) + ": " + error;
                    return false;
                }
            spec.coloured = true;
        }
        out.push_back(spec);
        if (out.size() > size_t(TObjetoColor::kMaxSeries) || total > 32767) {
            error = "more series or half-turns than a design can hold";
            return false;
        }
    }
    return true;
}

TParsed ParseCommandLine(const std::vector<std::string>& args) {
    TParsed r;
    TCliOptions& o = r.options;
    for (const std::string& a : args)
        if (a == "--help" || a == "-h") {
            o.command = TCommand::Help;
            return r;
        }
    for (const std::string& a : args)
        if (a == "--version") {
            o.command = TCommand::Version;
            return r;
        }

    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.size() > 1 && a[0] == '-') {
            std::string name = a, value;
            const size_t eq = a.find('=');
            if (eq != std::string::npos) {
                name = a.substr(0, eq);
                value = a.substr(eq + 1);
            } else if (TakesValue(name)) {
                if (i + 1 >= args.size()) {
                    r.error = name + " needs a value";
                    return r;
                }
                value = args[++i];
            }
            if (name == "--order" && eq == std::string::npos) {
                o.order = true;
                continue;
            }
            if (!TakesValue(name)) {
                r.error = "unknown option " + name;
                return r;
            }
            r.error = Apply(name, value, o);
            if (!r.error.empty()) return r;
            continue;
        }
        if (o.command != TCommand::None) {
            r.error = "unexpected argument " + Quoted(a);
            return r;
        }
        if (a == "info")
            o.command = TCommand::Info;
        else if (a == "loops")
            o.command = TCommand::Loops;
        else if (a == "render")
            o.command = TCommand::Render;
        else if (a == "materials")
            o.command = TCommand::Materials;
        else {
            r.error = "unknown command " + Quoted(a) + " (info, loops, render or materials)";
            return r;
        }
    }

    if (o.command == TCommand::None) {
        r.error = "no command given (info, loops, render or materials; --help for usage)";
    } else if (o.command == TCommand::Render && o.output.empty()) {
        r.error = "render needs an output file: -o FILE";
    } else if (o.command != TCommand::Render && !o.output.empty()) {
        r.error = "-o is for render only";
    } else if (o.command != TCommand::Materials && o.format != "text") {
        r.error = "--format is for materials only";
    } else if (o.order && o.command != TCommand::Render) {
        r.error = "--order is for render only";
    } else if (o.order && !IsPdfName(o.output)) {
        r.error = "--order writes a PDF: -o FILE.pdf";
    } else if (o.magnify && (o.magnify->x >= o.client.cx || o.magnify->y >= o.client.cy)) {
        r.error = "--magnify: the point must lie in the client area (" + std::to_string(o.client.cx) + "x" +
                  std::to_string(o.client.cy) + ")";
    }
    // A round design takes its length from its width.
    if (o.design.shape == 1) o.design.height = o.design.width;
    return r;
}

const char* UsageText() {
    return "Usage: plexaro-cli COMMAND [OPTIONS]\n"
           "\n"
           "Commands:\n"
           "  info      figures of the design, one \"key: value\" per line\n"
           "  loops     one line per loop drawn, in drawing order:\n"
           "            PLACA VUELTA STRAND RRGGBB X0,Y0 X1,Y1 X2,Y2 X3,Y3 X4,Y4\n"
           "  render    picture of the design view: -o FILE, .png, .svg or .pdf by extension\n"
           "  materials loops, feet of strip, strips, yards of fabric and, for wool, pounds\n"
           "            of each color, with the assumptions and the rule of thumb:\n"
           "            --format text|csv|json, default text\n"
           "\n"
           "Design options (--name value or --name=value):\n"
           "  --shape oval|round|rect|fringe                  default oval\n"
           "  --product rugs|chairpads|stairtreads|placemats  default rugs\n"
           "  --material wool|cotton|polyester                default wool\n"
           "  --width IN, --length IN     size in inches, defaults 31 and 50;\n"
           "                              a round design's length is its width\n"
           "  --series SPEC               the solid series, COUNT[:C0,C1,C2] separated by ';',\n"
           "                              counts in half-turns; a strand is RRGGBB,\n"
           "                              RRGGBB/tweed/RRGGBB or RRGGBB/plaid/RRGGBB.\n"
           "                              Without it the series fill the design's width.\n"
           "  --client WxH                client size the view is fitted to, default 640x480\n"
           "  --magnify X,Y               the magnified view about client point (X, Y)\n"
           "  --order                     render the printed order page (RUGORDER.BMP with\n"
           "                              the design's order form under it) into a PDF\n"
           "  -o FILE, --output FILE      the picture written by render\n"
           "\n"
           "  --help                      this text\n"
           "  --version                   the version\n"
           "\n"
           "Example:\n"
           "  plexaro-cli render --shape round --width 40 --series \"24:7F0000,BFBFBF,00007F;8\" -o rug.png\n"
           "\n"
           "Exit status: 0 on success, 2 on any error (the message names it).\n";
}
