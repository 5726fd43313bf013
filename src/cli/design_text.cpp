/*
 * Turns the text of the colour options into specs, in layers: Split cuts a list into items,
 * ParseInt and ParseColour read the smallest pieces, ParseStrand joins them, and ParseSeries and
 * ParseMulticolor build whole lists on top. Nothing is shared between calls. Failure is a false
 * return, and the list readers put the item's position before the reason that ParseStrand gives.
 * After a failure the output may be partly filled, so callers should use it only on true.
 */
#include "cli/design_text.h"

#include <charconv>

#include "color/multi_color.h"

namespace designtext {

namespace {

std::string Quoted(const std::string& s) { return "'" + s + "'"; }

}  // namespace

// A separator at the end gives a last empty piece: "24;" becomes "24" and "". ParseSeries then
// refuses the empty count, so a list cannot end in ';'.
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
    // from_chars stops at the first character it cannot use, so reaching the end is what rejects
    // "12x". A number too large for int shows in ec. Leading spaces and a plus sign are not
    // accepted.
    return !s.empty() && r.ec == std::errc() && r.ptr == end;
}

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
        // Each digit shifts the value by four bits: "7F" gives 7 * 16 + 15 = 127. Six digits fill
        // 24 bits, so v cannot overflow.
        v = v * 16 + d;
    }
    // The first two digits are the top byte: 7F0000 gives 127, 0, 0.
    out = TColor(int(v >> 16) & 255, int(v >> 8) & 255, int(v) & 255);
    return true;
}

bool ParseStrand(const std::string& text, TStrandSpec& out, std::string& error) {
    const std::vector<std::string> parts = Split(text, '/');
    // A single piece that is no colour falls through to the general message at the end, as does
    // any count of pieces other than one or three.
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

bool ParseSeries(const std::string& text, std::vector<TSeriesSpec>& out, std::string& error) {
    out.clear();
    long total = 0;
    for (const std::string& item : Split(text, ';')) {
        TSeriesSpec entry;
        // Without a colon find returns npos, and substr then takes the whole item as the count.
        const size_t colon = item.find(':');
        const std::string count = item.substr(0, colon);
        if (!ParseInt(count, entry.count) || entry.count < 0 || entry.count > 32767) {
            // out holds the items accepted so far, so its size is the position of this one,
            // counted from 0.
            error = "series " + std::to_string(out.size()) + ": count " + Quoted(count) +
                    " is not a number of half-turns from 0 to 32767";
            return false;
        }
        total += entry.count;
        if (colon != std::string::npos) {
            const std::vector<std::string> strands = Split(item.substr(colon + 1), ',');
            if (strands.size() != 3) {
                error = "series " + std::to_string(out.size()) + ": give three strands, not " +
                        std::to_string(strands.size());
                return false;
            }
            for (int s = 0; s < 3; ++s)
                if (!ParseStrand(strands[size_t(s)], entry.strands[s], error)) {
                    error = "series " + std::to_string(out.size()) + ": " + error;
                    return false;
                }
            entry.coloured = true;
        }
        out.push_back(entry);
        // Tested after every item, so total is at most 32767 + 32767 when the loop stops. Series
        // with count 0 add nothing to it but still use up a place in the list.
        if (out.size() > size_t(TObjetoColor::kMaxSeries) || total > 32767) {
            error = "more series or half-turns than a design can hold";
            return false;
        }
    }
    return true;
}

// Each colour's share is checked on its own, so a list that cannot add up to 100 is named by
// the colour that spoils it before the total is.
bool ParseMulticolor(const std::string& text, std::vector<TColourSpec>& out, std::string& error) {
    out.clear();
    int total = 0;
    for (const std::string& item : Split(text, ';')) {
        const std::string where = "colour " + std::to_string(out.size()) + ": ";
        if (out.size() >= size_t(TMultiColor::kMaxColores)) {
            error = "a design holds at most " + std::to_string(TMultiColor::kMaxColores) + " colours";
            return false;
        }
        const size_t colon = item.find(':');
        if (colon == std::string::npos) {
            error = where + Quoted(item) + " is not PCT:RRGGBB";
            return false;
        }
        TColourSpec entry;
        const std::string percent = item.substr(0, colon);
        if (!ParseInt(percent, entry.percent) || entry.percent < 1 || entry.percent > 100) {
            error = where + "percentage " + Quoted(percent) + " is not a whole number from 1 to 100";
            return false;
        }
        if (!ParseStrand(item.substr(colon + 1), entry.strand, error)) {
            error = where + error;
            return false;
        }
        total += entry.percent;
        out.push_back(entry);
    }
    // The sum must be exact, with no rounding: 60 and 40 pass, while three colours at 33 make 99
    // and are refused.
    if (total != 100) {
        error = "the percentages add up to " + std::to_string(total) + ", not 100";
        return false;
    }
    return true;
}

}  // namespace designtext
