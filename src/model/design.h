// The design as a value: the design record, the solid and the multicolour series lists, and the
// multicolour table with its row count. It is what a design file holds, what plexaro-cli builds
// and what a step of the history keeps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "color/multi_color.h"
#include "color/multi_table.h"
#include "color/objeto_color.h"
#include "geometry/design_record.h"

struct TColourSources;

class TDesign {
public:
    static constexpr int kMultiRows = TMultiTable::kRows;

    // A new design: the default record, the one-series solid list of a new rug, no multicolour
    // list and an empty table.
    TDesign();
    ~TDesign();

    // A copy is deep: both lists series by series, each series with its own colours and patterns,
    // and the table's rows 0 to nMultiColor - 1 (the rows beyond are not drawn nor stored, and
    // read as 0 in the copy). The lists are copied with a loop, so a list of any length is safe.
    TDesign(const TDesign& other);
    TDesign& operator=(const TDesign& other);
    TDesign(TDesign&&) noexcept = default;
    TDesign& operator=(TDesign&&) noexcept = default;

    // Two designs are equal when they draw and store alike: the record; the lists series by
    // series (number, count, and of each strand a series stores: its colour, kind, pattern, and
    // for a tweed or plaid strand its second colour); the row count and the rows 0 to
    // nMultiColor - 1 of the table.
    bool operator==(const TDesign& other) const;

    // The memory a copy of this design holds, in bytes (the allocator's own overhead aside): what
    // a history of copies is charged.
    std::size_t MemoryBytes() const;

    // One list: a deep copy (null for null), and whether two lists are equal as above.
    static std::unique_ptr<TObjetoColor> CopyList(const TObjetoColor* head);
    static std::unique_ptr<TMultiColor> CopyList(const TMultiColor* head);
    static bool SameList(const TObjetoColor* a, const TObjetoColor* b);

    // What a colourer colours this design's loops from: its lists, its table and the first loop
    // of its shape's layout. Valid while the design is not changed.
    TColourSources Sources() const;
    // The number of the first loop of its shape's layout: 0 for the fringed rug, else 2.
    int PrimeraPlaca() const;
    // The rows of the table that placas loops need: placas / 24 rounded up (0 for no loops).
    static int FilasMulticolor(int32_t placas);

    // Fields, with the names the design gives them.
    SRug Rug;
    std::unique_ptr<TObjetoColor> Color;  // the solid series list, never null
    std::unique_ptr<TMultiColor> Multi;   // the multicolour list; null until a multicolour design is applied
    TMultiTable multiColor;               // rows of 24 loops: the colour number of each strand
    int16_t nMultiColor = 0;              // the rows of the table that the design uses
};
