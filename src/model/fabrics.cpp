/*
 * Decides when two strands are cut from one fabric and keeps a library in which no two fabrics
 * share an identity. Comparison goes through Normal, Holder searches with that comparison, and
 * Find, Check, Add and Replace all rest on Holder. The editing methods that can refuse return the
 * reason as text, empty for success. Since fabrics is public and can be filled directly, Check
 * tests the whole list again.
 */
#include "model/fabrics.h"

#include <cmath>

#include "model/materials.h"
#include "model/text_format.h"
#include "platform/printable.h"

// Kinds other than 0 and 1 become 2, so 7 and -1 are both plaid; a plain fabric loses its second
// colour, which could otherwise make two equal cloths differ.
TFabricIdentity TFabricIdentity::Normal() const {
    TFabricIdentity n = *this;
    n.kind = kind == 0 ? 0 : kind == 1 ? 1 : 2;
    if (n.kind == 0) n.second = TColor();
    return n;
}

bool TFabricIdentity::operator==(const TFabricIdentity& o) const {
    const TFabricIdentity a = Normal(), b = o.Normal();
    return a.colour == b.colour && a.kind == b.kind && a.second == b.second;
}

std::string TFabricIdentity::Text() const {
    const TFabricIdentity n = Normal();
    std::string out = ColourHex(n.colour) + " " + text_format::KindWord(n.kind);
    if (n.kind != 0) out += " with " + ColourHex(n.second);
    return out;
}

// The pointer leads into the vector, so it must not be kept across a change to fabrics.
const TFabric* TFabricLibrary::Find(const TFabricIdentity& identity) const {
    const std::optional<size_t> i = Holder(identity, std::nullopt);
    return i ? &fabrics[*i] : nullptr;
}

std::string TFabricLibrary::NameOf(const TFabricIdentity& identity) const {
    const TFabric* f = Find(identity);
    return f ? f->name : ColourHex(identity.colour);
}

std::optional<size_t> TFabricLibrary::Holder(const TFabricIdentity& identity, std::optional<size_t> skip) const {
    for (size_t i = 0; i < fabrics.size(); ++i)
        if (i != skip && fabrics[i].identity == identity) return i;
    return std::nullopt;
}

std::string TFabricLibrary::Clash(const TFabric& f, const TFabric& other) const {
    return "\"" + Printable(other.name) + "\" and \"" + Printable(f.name) + "\" are the same fabric (" +
           f.identity.Text() + "): give each fabric a colour or kind of its own.";
}

std::string TFabricLibrary::CheckOne(const TFabric& f) {
    const std::string who = "The fabric \"" + Printable(f.name) + "\"";
    if (f.name.find_first_not_of(" \t") == std::string::npos) return "A fabric needs a name.";
    // NaN needs the isfinite test, as NaN < 0 is false; 0 passes, meaning not known for weight and
    // width.
    auto bad = [](double v) { return !std::isfinite(v) || v < 0; };
    if (bad(f.ouncesPerYard)) return who + " has a weight that is not a weight.";
    if (bad(f.widthInches)) return who + " has a width that is not a width.";
    if (bad(f.onHandYards)) return who + " has an amount on hand that is not an amount.";
    // The photo lies in the library's own folder: a name with a path in it could reach any file.
    if (f.swatch == "." || f.swatch == ".." || f.swatch.find_first_of("/\\") != std::string::npos)
        return who + " names a swatch outside its folder: \"" + Printable(f.swatch) + "\".";
    return "";
}

std::string TFabricLibrary::Check() const {
    for (size_t i = 0; i < fabrics.size(); ++i) {
        if (std::string e = CheckOne(fabrics[i]); !e.empty()) return e;
        // A pair is reported at its later member: if fabrics 0 and 3 match, i = 0 finds j = 3 and
        // goes on, and i = 3 finds j = 0. A bad fabric between them is thus reported first.
        if (const std::optional<size_t> j = Holder(fabrics[i].identity, i); j && *j < i)
            return Clash(fabrics[i], fabrics[*j]);
    }
    return "";
}

std::string TFabricLibrary::Add(const TFabric& f) {
    if (std::string e = CheckOne(f); !e.empty()) return e;
    if (const std::optional<size_t> j = Holder(f.identity, std::nullopt)) return Clash(f, fabrics[*j]);
    fabrics.push_back(f);
    return "";
}

std::string TFabricLibrary::Replace(size_t i, const TFabric& f) {
    if (i >= fabrics.size()) return "There is no such fabric.";
    if (std::string e = CheckOne(f); !e.empty()) return e;
    // Skipping i lets a fabric keep its own identity when only its name or amounts change.
    if (const std::optional<size_t> j = Holder(f.identity, i)) return Clash(f, fabrics[*j]);
    fabrics[i] = f;
    return "";
}

void TFabricLibrary::Remove(size_t i) {
    if (i < fabrics.size()) fabrics.erase(fabrics.begin() + static_cast<std::ptrdiff_t>(i));
}

std::string TFabricLibrary::Merge(const TFabricLibrary& other) {
    // Works on a copy, so a refusal halfway leaves this library as it was. Add also sees the
    // fabrics merged so far, so two of one identity within other are refused too.
    TFabricLibrary merged = *this;
    for (const TFabric& f : other.fabrics)
        if (std::string e = merged.Add(f); !e.empty()) return e;
    *this = std::move(merged);
    return "";
}
