// The pieces of the program's text, CSV and JSON writing: numbers the same in every locale, with a
// point, columns padded to a width, and JSON strings.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace text_format {

// v with the given digits after the point; a value that rounds to zero is "0.00", never "-0.00",
// and one that is not finite is "0".
inline std::string Fixed(double v, int digits) {
    if (!std::isfinite(v)) return "0";
    if (std::fabs(v) < 0.5 * std::pow(10.0, -digits)) v = 0;
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, digits);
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

// v as "%g" writes it in the C locale: six significant digits, no trailing zeros; "inf" and
// "nan" for the values that are no number.
inline std::string General(double v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 6);
    return std::string(buf, r.ptr);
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
