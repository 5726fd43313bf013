// The design as a value: copies are deep and equal, every change a design stores or draws makes
// two designs unequal, long lists copy without deep recursion, and a design goes to a file and
// back, and into a rug and back, byte for byte and pixel for pixel.
#include <gtest/gtest.h>
#include <pthread.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "design_fixtures.h"
#include "model/design.h"
#include "model/design_file.h"
#include "model/rug.h"
#include "recording_dc.h"
#include "scripted_window.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Write(const TDesign& d) { return TDesignFile::Write(d); }

TFileStatus ReadInto(TDesign& d, const Bytes& b) { return TDesignFile::Read(d, b.data(), b.size()); }

std::vector<const TObjetoColor*> Nodes(const TObjetoColor* head) {
    std::vector<const TObjetoColor*> out;
    for (const TObjetoColor* p = head; p; p = p->Siguiente()) out.push_back(p);
    return out;
}

// Both lists with patterned strands, and a table of three rows: the solid design's list and
// record with the multicolour design's list and table.
TDesign Full() {
    TDesign d = MulticolourDesign(nullptr)->Value();
    const auto solid = SolidDesign(nullptr);
    d.Rug = solid->Value().Rug;
    d.Rug.coloring = 1;
    d.Color = TDesign::CopyList(solid->Value().Color.get());
    return d;
}

TEST(DesignValue, CopiesAreDeepAndEqual) {
    const TDesign original = Full();
    const Bytes solidBytes = [&] {
        TDesign solid = original;
        solid.Rug.coloring = 0;
        return Write(solid);
    }();
    const Bytes multiBytes = Write(original);

    const TDesign copy(original);
    TDesign assigned;
    assigned = original;
    for (const TDesign* d : {&copy, static_cast<const TDesign*>(&assigned)}) {
        EXPECT_TRUE(*d == original);
        EXPECT_EQ(Write(*d), multiBytes);
        // No series is shared, and each keeps its class.
        std::set<const TObjetoColor*> theirs;
        for (const TObjetoColor* p : Nodes(original.Color.get())) theirs.insert(p);
        for (const TObjetoColor* p : Nodes(original.Multi.get())) theirs.insert(p);
        for (const TObjetoColor* p : Nodes(d->Color.get())) {
            EXPECT_EQ(theirs.count(p), 0u);
            EXPECT_EQ(p->Hebras(), 3);
        }
        for (const TObjetoColor* p : Nodes(d->Multi.get())) {
            EXPECT_EQ(theirs.count(p), 0u);
            EXPECT_EQ(p->Hebras(), 1);
        }
    }

    // Changing every part of a copy leaves the original as it was.
    TDesign changed(original);
    changed.Rug.width = 99.0f;
    for (TObjetoColor* p = changed.Color.get(); p; p = p->Siguiente()) {
        p->vueltas = 2;
        for (int s = 0; s < 3; ++s) {
            p->color[s] = TColor(1, 1, 1);
            if (p->tweed[s]) *p->tweed[s] = TColor(2, 2, 2);
            if (p->Bmp[s]) p->Bmp[s]->SetPixel(0, 0, TColor(3, 3, 3));
        }
    }
    changed.Multi->Nodo(1)->color[0] = TColor(4, 4, 4);
    changed.Multi->Nodo(1)->Bmp[0]->SetPixel(0, 0, TColor(4, 4, 4));
    changed.multiColor[0][0] = 2;
    changed.Color->Agrega();
    changed.Multi->Agrega();
    EXPECT_FALSE(changed == original);
    EXPECT_EQ(Write(original), multiBytes);
    TDesign solid(original);
    solid.Rug.coloring = 0;
    EXPECT_EQ(Write(solid), solidBytes);
    // A series appended to a copied list is of the list's class.
    EXPECT_EQ(changed.Multi->Ultimo()->Hebras(), 1);
    EXPECT_EQ(changed.Color->Ultimo()->Hebras(), 3);
}

// A copy holds the table's used rows only, whatever the rows beyond once held.
TEST(DesignValue, ACopyHoldsTheUsedRowsOfTheTable) {
    TDesign d = Full();
    for (int r = 0; r < TDesign::kMultiRows; ++r) d.multiColor[r][0] = 1;
    d.nMultiColor = 10;
    const TDesign copy(d);
    EXPECT_EQ(copy.multiColor.Held(), 10);
    EXPECT_TRUE(copy == d);
    EXPECT_EQ(copy.multiColor[10][0], 0);
    EXPECT_EQ(copy.MemoryBytes(), d.MemoryBytes());
    TDesign none(d);
    none.nMultiColor = 0;
    EXPECT_EQ(TDesign(none).multiColor.Held(), 0);
    EXPECT_EQ(d.MemoryBytes() - none.MemoryBytes(), 10 * 3 * sizeof(int16_t));
}

TEST(DesignValue, EveryChangeOfWhatIsStoredOrDrawnMakesDesignsUnequal) {
    TScriptedWindow window;
    struct Case {
        const char* what;
        std::function<void(TDesign&)> change;
        bool equal;
    };
    const Case cases[] = {
        {"record: width", [](TDesign& d) { d.Rug.width += 1.0f; }, false},
        {"record: especial", [](TDesign& d) { d.Rug.especial = 0; }, false},
        {"record: colouring", [](TDesign& d) { d.Rug.coloring = 0; }, false},
        {"turn count", [](TDesign& d) { d.Color->Nodo(1)->vueltas += 2; }, false},
        {"multicolour count", [](TDesign& d) { d.Multi->Nodo(2)->vueltas -= 2; }, false},
        {"strand colour", [](TDesign& d) { d.Color->Nodo(2)->color[1] = TColor(1, 2, 4); }, false},
        {"multicolour colour", [](TDesign& d) { d.Multi->Nodo(2)->color[0] = TColor(1, 2, 4); }, false},
        {"kind", [](TDesign& d) { d.Color->Nodo(1)->extra[0][0] = kPlaid; }, false},
        {"kind of a plain strand", [](TDesign& d) { d.Color->extra[1][0] = kTweed; }, false},
        {"second colour", [](TDesign& d) { d.Color->Nodo(1)->tweed[2] = TColor(1, 1, 1); }, false},
        {"second colour gone", [](TDesign& d) { d.Multi->Nodo(1)->tweed[0].reset(); }, false},
        {"pattern", [](TDesign& d) { d.Color->Nodo(1)->Bmp[0]->SetPixel(7, 7, TColor(5, 5, 5)); }, false},
        {"pattern of a plain strand", [](TDesign& d) { d.Color->Bmp[0] = TBitmap(); }, false},
        {"series number", [](TDesign& d) { d.Color->Nodo(2)->nColor = 5; }, false},
        {"table row", [](TDesign& d) { d.multiColor[1][2] = 0; }, false},
        {"row count", [](TDesign& d) { d.nMultiColor = 2; }, false},
        {"series added", [](TDesign& d) { d.Color->Agrega(); }, false},
        {"series removed", [](TDesign& d) { d.Color->Nodo(1)->BorraSiguiente(); }, false},
        {"multicolour colour added", [](TDesign& d) { d.Multi->Agrega(); }, false},
        {"no multicolour list", [](TDesign& d) { d.Multi.reset(); }, false},
        // Neither stored nor drawn:
        {"row beyond the count", [](TDesign& d) { d.multiColor[3][0] = 9; }, true},
        {"second colour of a plain strand", [](TDesign& d) { d.Color->tweed[0] = TColor(5, 5, 5); }, true},
        {"strand a multicolour colour lacks", [](TDesign& d) { d.Multi->Nodo(1)->color[2] = TColor(5, 5, 5); }, true},
    };
    const TDesign base = Full();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TDesign changed(base);
        c.change(changed);
        EXPECT_EQ(changed == base, c.equal);
        EXPECT_EQ(base == changed, c.equal);
        EXPECT_TRUE(TDesign(changed) == changed);
    }
}

// Runs f on a thread whose stack is far too small for one frame per series of a long list.
void OnSmallStack(const std::function<void()>& f) {
    pthread_attr_t attr;
    ASSERT_EQ(pthread_attr_init(&attr), 0);
    ASSERT_EQ(pthread_attr_setstacksize(&attr, 256 * 1024), 0);
    pthread_t thread;
    auto run = [](void* arg) -> void* {
        (*static_cast<const std::function<void()>*>(arg))();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attr, run, const_cast<std::function<void()>*>(&f)), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attr);
}

TEST(DesignValue, TheLongestListsCopyAndCompareWithoutDeepRecursion) {
    TDesign d;
    TObjetoColor* p = d.Color.get();
    for (int n = 1; n < TObjetoColor::kMaxSeries; ++n) {
        p->siguiente = p->NuevaSerie(n);  // not Agrega: it walks the list each time
        p = p->siguiente.get();
        p->vueltas = 2;
    }
    ASSERT_EQ(d.Color->Ultimo()->nColor, TObjetoColor::kMaxSeries - 1);
    OnSmallStack([&d] {
        TDesign copy(d);
        EXPECT_TRUE(copy == d);
        copy.Color->Ultimo()->color[0] = TColor(9, 9, 9);
        EXPECT_FALSE(copy == d);
        TDesign assigned;
        assigned = d;
        EXPECT_TRUE(assigned == d);
        EXPECT_EQ(assigned.Color->Ultimo()->nColor, TObjetoColor::kMaxSeries - 1);
    });
}

// What the fuzzer starts from and what it kept: each file read into a design and written again.
TEST(DesignValue, CorpusFilesGoToADesignAndBackByteForByte) {
    const std::filesystem::path corpus =
        std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "fuzz/corpus/design_file";
    const Bytes newDesign = Write(TDesign());
    struct Case {
        const char* file;
        bool read;
        bool same;  // written as read; otherwise as a new design (the file holds nothing more)
    };
    const Case cases[] = {
        {"default.rug", true, true},      {"solid_tweed_plaid.rug", true, true},
        {"multicolour.rug", true, true},  {"multicolour_coloring2.rug", false, false},
        {"header_only.rug", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const Bytes file = TTempDir::ReadBytes((corpus / c.file).string());
        ASSERT_FALSE(file.empty());
        TDesign d;
        const TFileStatus status = ReadInto(d, file);
        ASSERT_EQ(status.Done(), c.read) << status.message;
        if (!c.read) {
            EXPECT_TRUE(d == TDesign()) << "a refused file changed the design";
            continue;
        }
        const Bytes written = Write(d);
        EXPECT_EQ(written, c.same ? file : newDesign);
        EXPECT_EQ(Write(TDesign(d)), written);
        TDesign again;
        ASSERT_TRUE(ReadInto(again, written).Done());
        EXPECT_TRUE(again == d);
    }

    // Any file the reader takes, however odd, writes bytes that read back to an equal design and
    // write again to the same bytes; so does a copy of the design.
    int taken = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(corpus.parent_path())) {
        if (!entry.is_regular_file()) continue;
        SCOPED_TRACE(entry.path().string());
        TDesign d;
        if (!ReadInto(d, TTempDir::ReadBytes(entry.path().string())).Done()) continue;
        ++taken;
        const Bytes written = Write(d);
        EXPECT_EQ(Write(TDesign(d)), written);
        TDesign again;
        ASSERT_EQ(ReadInto(again, written).code, TFileStatus::TCode::Ok);
        EXPECT_TRUE(again == d);
        EXPECT_EQ(Write(again), written);
    }
    EXPECT_GT(taken, 4);
}

// The drawing, polygon by polygon: points, pen, and brush or pattern.
std::vector<std::vector<int>> Drawing(TRug& rug) {
    TRecordingDC dc;
    rug.Paint(&dc, 0, TRect(0, 0, 640, 480));
    std::vector<std::vector<int>> out;
    for (const TDrawnPolygon& p : dc.polygons) {
        std::vector<int> v;
        for (TPoint q : p.points) v.insert(v.end(), {q.x, q.y});
        v.insert(v.end(), {static_cast<int>(p.pen.Rgb()), p.pattern, static_cast<int>(p.brush.Rgb())});
        if (p.pattern)
            for (TColor c : p.bitmap.pixels) v.push_back(static_cast<int>(c.Rgb()));
        out.push_back(std::move(v));
    }
    return out;
}

// Every shape and product, solid with tweed and plaid strands and multicolour with a remixed
// table: the design goes to a file and back unchanged, and a rug given its copy back after other
// edits draws and stores exactly what it did.
TEST(DesignValue, EveryShapeAndColouringRoundTripsAndRestores) {
    for (int16_t shape = 0; shape < 4; ++shape)
        for (int16_t product = 0; product < 4; ++product)
            for (int16_t coloring = 0; coloring < 2; ++coloring) {
                SCOPED_TRACE("shape " + std::to_string(shape) + " product " + std::to_string(product) + " colouring " +
                             std::to_string(coloring));
                TScriptedWindow win;
                TRug rug;
                rug.Value().Rug.shape = shape;
                rug.Value().Rug.design = product;
                rug.Value().Rug.coloring = coloring;
                rug.Value().Rug.width = 14.0f;
                rug.Value().Rug.height = shape == 1 ? 14.0f : 20.0f;
                ASSERT_TRUE(rug.Asigna(1));
                if (coloring == 0) {
                    rug.Value().Color->Asigna(0, 2);  // a second series takes the remaining turns
                    ASSERT_NE(rug.Value().Color->Nodo(1), nullptr);
                    SetStrand(*rug.Value().Color, 0, kTweed, TColor(0, 200, 0));
                    SetStrand(*rug.Value().Color->Nodo(1), 2, kPlaid, TColor(250, 240, 0));
                    rug.Value().Color->CambiaColor(1, 1, TColor(10, 20, 30));
                } else {
                    rug.Value().Multi->Asigna(0, 60);
                    ASSERT_NE(rug.Value().Multi->Nodo(1), nullptr);
                    SetStrand(*rug.Value().Multi->Nodo(1), 0, kPlaid, TColor(250, 240, 0));
                    ASSERT_TRUE(rug.Remix());
                    ASSERT_GT(rug.Value().nMultiColor, 0);
                }
                const TDesign snapshot = rug.Value();
                const Bytes bytes = TDesignFile::Write(rug.Value());
                const auto drawing = Drawing(rug);
                ASSERT_FALSE(drawing.empty());
                EXPECT_EQ(Write(snapshot), bytes);

                TDesign read;
                ASSERT_EQ(ReadInto(read, bytes).code, TFileStatus::TCode::Ok);
                EXPECT_EQ(Write(read), bytes);

                // Other edits, then the copy back.
                rug.Value().Rug.width = 18.0f;
                rug.Value().Color->CambiaColor(0, 2, TColor(1, 2, 3));
                rug.Value().Color->Agrega();
                if (coloring == 1) {
                    SetStrand(*rug.Value().Multi, 0, kTweed, TColor(9, 9, 9));
                    ASSERT_TRUE(rug.Remix());
                }
                ASSERT_FALSE(rug.Value() == snapshot);
                ASSERT_NE(Drawing(rug), drawing);
                rug.Value() = snapshot;
                EXPECT_TRUE(rug.Value() == snapshot);
                EXPECT_EQ(TDesignFile::Write(rug.Value()), bytes);
                EXPECT_EQ(Drawing(rug), drawing);
            }
}

}  // namespace
