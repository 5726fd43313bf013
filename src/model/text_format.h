// The program's one formatter of numbers and colours for its text, CSV and JSON, its messages and
// its forms: numbers the same in every locale, with a point; colours as hexadecimal RRGGBB or
// #RRGGBB; columns padded to a width, and JSON strings. The outputs differ in how they write a
// number that rounds to zero from below or is no number at all: those differences are the named
// styles below, since files and messages already written rely on them.
#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "platform/types.h"

namespace text_format {

struct TFixedStyle {
    bool negativeZero;      // a negative value that rounds to zero is "-0.00", as printf writes it
    const char* notFinite;  // written for an infinity or a NaN; null: "inf", "-inf", "nan" as printf
    const char* tooLong;    // written for a figure longer than any size or count the program has
};

// The materials, the plan and their files: "0.00", never "-0.00", and "0" for what is no number.
inline constexpr TFixedStyle kReport{false, "0", "0"};
// The messages and plexaro-cli's info: as printf's "%.2f" writes it, "?" for a figure too long.
inline constexpr TFixedStyle kPrintf{true, nullptr, "?"};
// The order form's sizes: as printf's, and "0.00" for a figure too long.
inline constexpr TFixedStyle kOrderForm{true, nullptr, "0.00"};

// v with the given digits after the point.
inline std::string Fixed(double v, int digits, const TFixedStyle& style = kReport) {
    if (style.notFinite && !std::isfinite(v)) return style.notFinite;
    if (!style.negativeZero && std::fabs(v) < 0.5 * std::pow(10.0, -digits)) v = 0;
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, digits);
    if (r.ec != std::errc()) return style.tooLong;
    return std::string(buf, r.ptr);
}

// v with at most digits after the point and no trailing zeros, but at least least of them:
// Trimmed(30, 2) is "30", Trimmed(51.25, 2) "51.25", Trimmed(30, 2, 1) "30.0".
inline std::string Trimmed(double v, int digits, int least = 0) {
    std::string s = Fixed(v, digits);
    const size_t point = s.find('.');
    if (point == std::string::npos) return s;
    size_t end = s.size();
    while (end > point + 1 + static_cast<size_t>(least) && s[end - 1] == '0') --end;
    if (end == point + 1) end = point;
    return s.substr(0, end);
}

// The unit a braider measures in. The program keeps every length in inches (the design file and
// the order form have them so); only what it shows and writes follows the braider's unit.
enum class TUnits { Inches, Centimetres };

inline constexpr double kCmPerInch = 2.54;

// A length kept in inches, shown in the braider's unit.
struct TLength {
    double inches = 0;

    double In(TUnits u) const { return u == TUnits::Centimetres ? inches * kCmPerInch : inches; }
    // A size: "51.25" inches or "130.2" cm, the number alone.
    std::string Size(TUnits u) const { return u == TUnits::Centimetres ? Trimmed(In(u), 1) : Trimmed(inches, 2); }
    // A length of braid measured with a tape: "7 ft 6 in" to the nearest inch, or "229 cm".
    std::string Tape(TUnits u) const {
        if (u == TUnits::Centimetres) return std::to_string(std::llround(std::max(0.0, In(u)))) + " cm";
        const long long whole = std::llround(std::max(0.0, inches));
        const long long feet = whole / 12, rest = whole % 12;
        if (feet == 0) return std::to_string(rest) + " in";
        return std::to_string(feet) + " ft " + std::to_string(rest) + " in";
    }
};

// The unit's word after a size: "inches" or "cm".
inline const char* SizeWord(TUnits u) { return u == TUnits::Centimetres ? "cm" : "inches"; }
// The short word after a small length: "in" or "cm".
inline const char* ShortWord(TUnits u) { return u == TUnits::Centimetres ? "cm" : "in"; }

// The strip, the fabric and the weight, kept in feet, yards and pounds, in the braider's units:
// feet or metres of strip, yards or metres of fabric, pounds or kilograms.
inline double StripIn(double feet, TUnits u) { return u == TUnits::Centimetres ? feet * 0.3048 : feet; }
inline double FabricIn(double yards, TUnits u) { return u == TUnits::Centimetres ? yards * 0.9144 : yards; }
inline double WeightIn(double pounds, TUnits u) { return u == TUnits::Centimetres ? pounds * 0.45359237 : pounds; }
inline const char* StripWord(TUnits u) { return u == TUnits::Centimetres ? "metres" : "feet"; }
inline const char* FabricWord(TUnits u) { return u == TUnits::Centimetres ? "metres" : "yards"; }
inline const char* WeightWord(TUnits u) { return u == TUnits::Centimetres ? "kilograms" : "pounds"; }

// The name of a CSV column or JSON key of a figure kept in inches, feet, yards or pounds, in the
// unit it is written in: "feet" is "metres" of strip in centimetres, "yards" "fabric_metres",
// "pounds" "kilograms", and "..._inches" "..._cm".
inline std::string UnitKey(const std::string& key, TUnits u) {
    if (u == TUnits::Inches) return key;
    static const std::pair<const char*, const char*> kKeys[] = {{"feet", "metres"},
                                                                {"yards", "fabric_metres"},
                                                                {"pounds", "kilograms"},
                                                                {"yards_to_buy", "fabric_metres_to_buy"},
                                                                {"pounds_to_buy", "kilograms_to_buy"},
                                                                {"rule_of_thumb_yards", "rule_of_thumb_fabric_metres"},
                                                                {"braid_inches_per_loop", "braid_cm_per_loop"}};
    for (const auto& [in, cm] : kKeys)
        if (key == in) return cm;
    const std::string inches = "inches";
    if (key.size() >= inches.size() && key.compare(key.size() - inches.size(), inches.size(), inches) == 0)
        return key.substr(0, key.size() - inches.size()) + "cm";
    return key;
}

// v with at most the given significant digits, as printf's "%.Ng" writes it ("%g" by default).
inline std::string General(double v, int digits = 6) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, digits);
    if (r.ec != std::errc()) return "?";
    return std::string(buf, r.ptr);
}

// How a colour is written: "#7F0000" in the texts people read, "7F0000" in plexaro-cli's lines,
// the CSV and JSON files and the fabric library.
enum class THex { Hash, Bare };

inline std::string Colour(TColor c, THex style) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string out = style == THex::Hash ? "#" : "";
    for (const uint8_t v : {c.r, c.g, c.b}) {
        out += kDigits[v >> 4];
        out += kDigits[v & 15];
    }
    return out;
}

// s padded with spaces to width, on the left when right-aligned; a longer s is kept whole.
inline std::string Pad(const std::string& s, size_t width, bool right) {
    if (s.size() >= width) return s;
    const std::string fill(width - s.size(), ' ');
    return right ? fill + s : s + fill;
}

// s as a JSON string, quoted, with its quotes, backslashes and control characters escaped.
inline std::string JsonString(const std::string& s) {
    std::string out = "\"";
    for (const char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
            out += buf;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// The name of a strand's kind of fabric: plain, tweed or plaid.
inline const char* KindWord(int kind) { return kind == 0 ? "plain" : kind == 1 ? "tweed" : "plaid"; }

}  // namespace text_format
