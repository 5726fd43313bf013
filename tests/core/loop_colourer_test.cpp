// The multicolour colourer finds each table entry's colour by its number: the same node as a walk
// of the list, for lists whose numbers repeat, skip or go negative, and after the list changes
// between two drawings.
#include "color/loop_colourer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "color/multi_color.h"
#include "color/multi_table.h"

namespace {

// A multicolour list whose nodes carry the given numbers, each in a colour of its own.
struct TList {
    explicit TList(const std::vector<int>& numbers) : head(std::make_unique<TMultiColor>(0)) {
        for (size_t i = 1; i < numbers.size(); ++i) head->Agrega();
        TObjetoColor* p = head.get();
        for (int number : numbers) Number(p, number), p = p->Siguiente();
    }
    void Add(int number) { Number(head->Agrega(), number); }
    void Number(TObjetoColor* p, int number) {
        p->nColor = static_cast<int16_t>(number);
        p->color[0] = TColor(static_cast<uint8_t>(10 * ++added), 0, 0);
    }
    std::unique_ptr<TMultiColor> head;
    int added = 0;
};

// Every loop of one drawing over the table, against what a walk of the list gives.
void ExpectEveryLoopAsTheWalk(TLoopColourer& colourer, TObjetoColor* list, const TMultiTable& table, int rows) {
    TColourSources src;
    src.coloring = 1;
    src.multi = list;
    src.table = &table;
    src.nMultiColor = rows;
    src.tableRows = TMultiTable::kRows;
    for (int32_t placa = src.primeraPlaca; placa < src.primeraPlaca + 24 * rows; ++placa) {
        const int row = (placa - src.primeraPlaca) / 24, strand = (placa - src.primeraPlaca) % 3;
        TObjetoColor* want = list->Nodo(table[row][strand]);
        if (!want) want = list;
        const TLoopColour got = colourer.Colour(src, placa, 1);
        ASSERT_EQ(got.serie, want->nColor) << "loop " << placa;
        ASSERT_EQ(got.colour, want->color[0]) << "loop " << placa;
    }
}

TEST(LoopColourer, TableEntriesFindTheNodeAWalkFinds) {
    struct TCase {
        const char* name;
        std::vector<int> numbers;
    } cases[] = {
        {"in order", {0, 1, 2, 3, 4}},
        {"a number twice: the first node keeps it", {0, 1, 1, 2}},
        {"numbers missing and negative", {0, 3, -2, 7}},
        {"one colour", {0}},
    };
    const int entries[] = {0, 1, 2, 3, 4, -2, 7, 99, -32768, 32767};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TList list(c.numbers);
        TMultiTable table;
        const int rows = 12;
        for (int r = 0; r < rows; ++r)
            for (int k = 0; k < 3; ++k) table[r][k] = static_cast<int16_t>(entries[(3 * r + k) % std::size(entries)]);
        TLoopColourer colourer;
        ExpectEveryLoopAsTheWalk(colourer, list.head.get(), table, rows);
    }
}

TEST(LoopColourer, ANewDrawingSeesTheListAsItIsNow) {
    TList list({0, 1});
    TMultiTable table;
    for (int k = 0; k < 3; ++k) table[0][k] = static_cast<int16_t>(k);  // 2 names no colour yet
    TLoopColourer colourer;
    ExpectEveryLoopAsTheWalk(colourer, list.head.get(), table, 1);
    list.Add(2);
    ExpectEveryLoopAsTheWalk(colourer, list.head.get(), table, 1);
    list.head->BorraSiguiente();  // the list shrinks back to its head
    ExpectEveryLoopAsTheWalk(colourer, list.head.get(), table, 1);
}

}  // namespace
