// A design's fabrics set against what is on the shelf: per fabric what the design needs (with
// the spare), what is on hand and what is short, the shopping list of what is short, and the
// warning given once when a fabric's need passes what is on hand.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/fabrics.h"

class TDesign;
struct TLayoutView;
struct TMaterials;

struct TShelfLine {
    TFabricIdentity identity;
    std::string name;      // the fabric's name, or its colour when the library has no such fabric
    bool known = false;    // the library has the fabric
    double needYards = 0;  // spare included
    double haveYards = 0;
    double ShortYards() const { return needYards > haveYards ? needYards - haveYards : 0; }
};

// The rows of an estimate set against a library: each row's need with the spare, and what the
// library has of it.
std::vector<TShelfLine> ShelfLines(const TMaterials& m);
// The design's fabrics against the library, with the assumptions of its product and material
// and the library's own widths and weights; empty when the library is. The census is taken in the
// view, which gives the same figures as any other.
std::vector<TShelfLine> DesignAgainstShelf(const TDesign& design, const TLayoutView& view,
                                           const TFabricLibrary& library);

// Each fabric the design needs, in the order given, against the library.
std::vector<TShelfLine> AgainstShelf(const std::vector<std::pair<TFabricIdentity, double>>& needs,
                                     const TFabricLibrary& library);

// A length in yards as the user reads it: "3.0 yd", or in metres "2.7 m".
std::string LengthText(double yards, bool metric);
// "Navy flannel: need 3.0 yd, have 2.0 yd, short 1.0 yd" ("..., enough" when nothing is short).
std::string ShelfText(const TShelfLine& line, bool metric);
// The fabrics that are short, one line each, or a line saying nothing is.
std::string ShoppingListText(const std::vector<TShelfLine>& lines, bool metric);
// The same as CSV: name,color,kind,second_color,need,have,short, in yards or metres.
std::string ShoppingListCsv(const std::vector<TShelfLine>& lines, bool metric);

// Says once that the design needs more of a fabric than is on hand: a fabric is told of when it
// becomes short, and again only after it has been enough in between. Fabrics the library does
// not have are never told of: there is no shelf to pass.
class TShelfWatch {
public:
    // The warning for the fabrics that became short, or empty.
    std::string Check(const std::vector<TShelfLine>& lines, bool metric = false);

private:
    std::vector<TFabricIdentity> told_;
};
