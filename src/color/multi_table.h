// The multicolour table: one row per 24 loops, naming the multicolour colour of each of the
// three strands.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

class TMultiTable {
public:
    // Rows 0 to kRows - 1 exist; a design uses fewer (see TDesign::nMultiColor).
    static constexpr int kRows = 5000;

    // Row r (0 <= r < kRows), three entries. Only the rows up to the last one written are held,
    // so that a table costs what it holds: writing a row beyond them makes room for it, and a row
    // never written reads as 0 0 0.
    int16_t* operator[](int r) {
        const std::size_t end = 3 * (static_cast<std::size_t>(r) + 1);
        if (end > cells_.size()) cells_.resize(end, 0);
        return &cells_[end - 3];
    }
    const int16_t* operator[](int r) const {
        static constexpr int16_t kNone[3] = {0, 0, 0};
        const std::size_t end = 3 * (static_cast<std::size_t>(r) + 1);
        return end <= cells_.size() ? &cells_[end - 3] : kNone;
    }

    // Rows 0 to rows - 1 (1 <= rows <= kRows), their entries one after the other, with room made
    // for them: for a writer of many rows.
    int16_t* Rows(int rows) { return (*this)[rows - 1] - 3 * (static_cast<std::ptrdiff_t>(rows) - 1); }

    // The rows held, with their entries one after the other.
    int Held() const { return static_cast<int>(cells_.size() / 3); }
    const int16_t* Cells() const { return cells_.data(); }
    // Becomes the first `rows` rows of from (none for a negative count): the rows beyond are not
    // taken, and read as 0 0 0.
    void Assign(const TMultiTable& from, int rows) {
        const std::size_t end = 3 * static_cast<std::size_t>(std::clamp(rows, 0, from.Held()));
        cells_.assign(from.cells_.begin(), from.cells_.begin() + static_cast<std::ptrdiff_t>(end));
    }

private:
    std::vector<int16_t> cells_;
};
