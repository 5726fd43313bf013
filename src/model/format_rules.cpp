#include "model/format_rules.h"

#include <langinfo.h>
#include <locale.h>

#include <cmath>
#include <cstdlib>
#include <utility>

#include "geometry/braid.h"
#include "model/design_names.h"
#include "model/rug_limits.h"
#include "model/text_format.h"

namespace format {

namespace {

// The size a field is searched up to, and the size that stands in for the other field when
// that one holds no usable value: wide enough to keep a rug a rug.
constexpr double kSearchLimit = 1e6;
constexpr float kStandIn = 31.0f;

float& Field(SRug& r, TSizeField f) { return f == TSizeField::Width ? r.width : r.height; }
float Field(const SRug& r, TSizeField f) { return f == TSizeField::Width ? r.width : r.height; }
TSizeField Other(TSizeField f) { return f == TSizeField::Width ? TSizeField::Length : TSizeField::Width; }

bool Usable(float v) { return v > 0.0f && std::isfinite(v); }

// Whether the layouts can draw what the rules make of choice.
bool Acceptable(const SRug& choice) {
    if (!Usable(choice.width) || !Usable(choice.height)) return false;
    SRug r = choice;
    MakeConsistent(r);
    return rug_limits::Unsupported(r).empty();
}

bool AcceptableWith(const SRug& choice, TSizeField f, double v) {
    SRug r = choice;
    Field(r, f) = static_cast<float>(v);
    return Acceptable(r);
}

// "%.2f" in the C locale: the program sets the user's locale, whose decimal comma the
// conversion back would not read.
std::string TwoDecimals(double v) { return text_format::Fixed(v, 2, text_format::kPrintf); }

// The choice as the size messages name it: "oval rugs", "rectangular placemats with fringes".
std::string ChoiceName(const SRug& choice) {
    if (!design_names::Product(choice.design)) return ProductName(choice.design);
    const design_names::TShapeTraits* shape = design_names::Shape(choice.shape);
    std::string name = shape ? std::string(shape->sized) + " " : "";
    name += ProductName(choice.design);
    if (shape && shape->fringed) name += " with fringes";
    return name;
}

const char* FieldName(TSizeField f) { return f == TSizeField::Width ? "width" : "length"; }

// The message for field: the range it allows, with the other field as it is when that gives a
// range, else with the other field at a plain size.
std::string RangeText(const SRug& choice, TSizeField f) {
    SRug probe = choice;
    double m = LargestSize(probe, f);
    if (m == 0.0) {
        Field(probe, Other(f)) = kStandIn;
        m = LargestSize(probe, f);
    }
    if (m > 0.0) {
        Field(probe, f) = static_cast<float>(m);
        MakeConsistent(probe);
        // The product and shape the user chose; when the rules make the choice into another
        // product, whose limit it then has, the message says so.
        const std::string made = probe.design != choice.design && probe.design == 2
                                     ? std::string(" (a rug 30 inches or less across is made as stair treads)")
                                 : probe.design != choice.design
                                     ? std::string(" (made as ") + ProductName(probe.design) + ")"
                                     : std::string();
        return std::string("The ") + FieldName(f) + " must be greater than 0 and at most " + TwoDecimals(m) +
               " inches for " + ChoiceName(choice) + made + ".";
    }
    return std::string("The ") + FieldName(f) + " must be a number greater than 0.";
}

}  // namespace

void MakeConsistent(SRug& r, std::string* status) {
    if (r.shape == 1) r.height = r.width;
    // The oval and rectangular layouts run their straight part along the length; a length count
    // below the width count would make the two ends overlap.
    if ((r.shape == 0 || r.shape == 2) && braid::CountH(r.height, r.design) < braid::CountW(r.width, r.design)) {
        std::swap(r.width, r.height);
        if (status) *status = "Width and length exchanged: the length is the longer side of the design.";
    }
    if (r.shape == 0 && r.height == r.width) r.shape = 1;
    // A rug this narrow or this short is made as a stair tread; the other products keep their
    // own small sizes.
    if (r.design == 0 && (r.height <= 30.0f || r.width <= 30.0f)) r.design = 2;
}

TFormatOutcome ApplyFormatRules(const SRug& before, SRug& rug) {
    TFormatOutcome out;
    const int16_t chosen = rug.design;
    MakeConsistent(rug, &out.status);
    if (chosen == 0 && rug.design == 2) {
        if (!out.status.empty()) out.status += ' ';
        out.status +=
            "Product changed to stair treads: a rug 30 inches or less on either side is made as stair treads.";
    }
    out.flag = rug.width != before.width || rug.height != before.height || rug.coloring != before.coloring ||
               rug.shape != before.shape || rug.design != before.design;
    return out;
}

double LargestSize(const SRug& choice, TSizeField f) {
    if (AcceptableWith(choice, f, kSearchLimit)) return -1.0;
    // Bisection between a size that is refused (hi) and one below every accepted size (lo).
    double lo = 0.0, hi = kSearchLimit;
    for (int i = 0; i < 80; ++i) {
        const double mid = (lo + hi) / 2;
        if (AcceptableWith(choice, f, mid))
            lo = mid;
        else
            hi = mid;
    }
    // Down to the two decimals the dialog shows, so that the figure in a message is accepted
    // when typed.
    double m = std::floor(lo * 100.0) / 100.0;
    for (int tries = 0; tries < 3 && m > 0.0; ++tries, m = (std::round(m * 100.0) - 1.0) / 100.0)
        if (AcceptableWith(choice, f, m)) return m;
    return 0.0;
}

TSizeProblem CheckSize(const SRug& choice) {
    for (TSizeField f : {TSizeField::Width, TSizeField::Length})
        if (!Usable(Field(choice, f))) return {f, RangeText(choice, f)};
    if (Acceptable(choice)) return {};
    // Blame the field that lies above the range it has with the other one as it is.
    for (TSizeField f : {TSizeField::Width, TSizeField::Length}) {
        const double m = LargestSize(choice, f);
        if (m > 0.0 && Field(choice, f) > m) return {f, RangeText(choice, f)};
    }
    return {TSizeField::Width, RangeText(choice, TSizeField::Width)};
}

std::string WithDecimalPoint(const std::string& text) {
    // Asked afresh each time: a size is read once per OK or per command line, and the answer
    // then follows the environment the program was started in, not the locale some library set.
    const locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
    if (user == static_cast<locale_t>(0)) return text;
    const std::string separator = nl_langinfo_l(RADIXCHAR, user);
    freelocale(user);
    if (separator.empty() || separator == ".") return text;
    std::string out;
    for (size_t i = 0; i < text.size();) {
        if (text.compare(i, separator.size(), separator) == 0) {
            out += '.';
            i += separator.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

double TextToReal(const std::string& typed, bool* parsed) {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    const std::string text = WithDecimalPoint(typed);
    const char* s = text.c_str();
    char* end = nullptr;
    const double v = strtod_l(s, &end, c);
    if (parsed) *parsed = end != s;
    return v;
}

std::string FormatSize(float value) { return TwoDecimals(value); }

const char* ProductName(int design) {
    const design_names::TProductTraits* product = design_names::Product(design);
    return product ? product->plural : "this product";
}

}  // namespace format
