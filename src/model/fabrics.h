// The braider's own fabrics: each named, with what it is (its colour, kind and second colour),
// its weight, width and what is on the shelf. A design's strands find their fabric by what it is;
// the design file itself never names a fabric.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/types.h"

// What a strand is made of, as the materials count it: a colour, plain, tweed or plaid, and the
// second colour of a tweed or plaid. Two identities are one fabric when they would be cut from
// the same cloth: a plain fabric has no second colour, and any kind beyond tweed is plaid.
struct TFabricIdentity {
    TColor colour;
    int kind = 0;  // 0 plain, 1 tweed, 2 plaid
    TColor second;

    // Kind 0, 1 or 2, and black as the second colour of a plain fabric.
    TFabricIdentity Normal() const;
    bool operator==(const TFabricIdentity& o) const;
    // "#00007F plain", "#00007F tweed with #FFFFFF".
    std::string Text() const;
};

struct TFabric {
    std::string name;
    TFabricIdentity identity;
    double ouncesPerYard = 0;  // weight of a yard of the fabric's width; 0: not known
    double widthInches = 0;    // 0: not known
    double onHandYards = 0;    // what is on the shelf
    std::string note;
    std::string swatch;  // the photo's file name in the library's swatch folder; empty for none
};

class TFabricLibrary {
public:
    std::vector<TFabric> fabrics;  // in the order the braider keeps them

    // The fabric a strand of this identity is cut from, or null.
    const TFabric* Find(const TFabricIdentity& identity) const;
    // The name of that fabric, or the colour as the papers name it without one.
    std::string NameOf(const TFabricIdentity& identity) const;

    // Why the fabrics cannot be kept as a library (the first fabric that cannot, naming it, or
    // the first two of one identity, naming both), or empty when they can.
    [[nodiscard]] std::string Check() const;
    // What is wrong with one fabric alone (a missing name, a weight, width or amount that is
    // negative or not a number, a swatch name that reaches outside the swatch folder), or empty.
    [[nodiscard]] static std::string CheckOne(const TFabric& f);

    // Adds, puts in place of fabric i or removes fabric i, refusing (with the reason, nothing
    // changed) a fabric that CheckOne refuses or whose identity another fabric already has.
    [[nodiscard]] std::string Add(const TFabric& f);
    [[nodiscard]] std::string Replace(size_t i, const TFabric& f);
    void Remove(size_t i);
    // Adds every fabric of other, or none of them: the reason is the first that Add refuses.
    [[nodiscard]] std::string Merge(const TFabricLibrary& other);

private:
    // The fabric other than skip that has this identity.
    std::optional<size_t> Holder(const TFabricIdentity& identity, std::optional<size_t> skip) const;
    std::string Clash(const TFabric& f, const TFabric& other) const;
};
