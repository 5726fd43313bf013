// The layout engine on its own: the loops it hands on with the half-circle points kept or
// computed afresh, the bound and the dropping of the kept points, and engines that share nothing.
#include "geometry/layout_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

#include "geometry/braid.h"

namespace {

struct TLoop {
    int32_t placa;
    int vuelta;
    std::array<TPunto, 5> points;
    TLayoutScale scale;
    bool operator==(const TLoop& o) const {
        return placa == o.placa && vuelta == o.vuelta && points == o.points && scale.zoom == o.scale.zoom &&
               scale.ox == o.scale.ox && scale.oy == o.scale.oy;
    }
};

struct TTrimSeen {
    int top;
    bool ownPen;
};

// Keeps everything the layout hands on.
class TKeepingSink : public TLoopSink {
public:
    void Loop(int32_t placa, int vuelta, const TPunto* p, const TLayoutScale& scale) override {
        loops.push_back({placa, vuelta, {p[0], p[1], p[2], p[3], p[4]}, scale});
    }
    void Trim(int top, bool ownPen, const TLayoutScale&, TSize) override { trims.push_back({top, ownPen}); }
    std::vector<TLoop> loops;
    std::vector<TTrimSeen> trims;
};

SRug Record(int shape, float width, float height) {
    SRug r;
    r.shape = static_cast<int16_t>(shape);
    r.width = width;
    r.height = height;
    return r;
}

TKeepingSink LayOut(TLayoutEngine& e, const SRug& r, const TLayoutView& v = {}) {
    e.Prepare(r, v);
    TKeepingSink sink;
    EXPECT_TRUE(e.Paint(sink));
    return sink;
}

}  // namespace

TEST(LayoutEngine, KeptHalfCirclePointsGiveTheLoopsComputedAfresh) {
    TLayoutView magnified;
    magnified.zoomGrande = 2;
    magnified.ZoomP = TPoint(120, 90);
    struct Case {
        const char* name;
        SRug record;
        TLayoutView view;
    } cases[] = {
        {"default oval", Record(0, 31, 50), {}},
        {"round, 100 inches", Record(1, 100, 100), {}},
        {"oval 60 by 96, magnified", Record(0, 60, 96), magnified},
        {"round chair pad",
         [] {
             SRug r = Record(1, 20, 20);
             r.design = 1;
             return r;
         }(),
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TLayoutEngine kept;
        const TKeepingSink first = LayOut(kept, c.record, c.view);
        ASSERT_GT(kept.Offsets().Bytes(), 0u);
        const TKeepingSink again = LayOut(kept, c.record, c.view);  // from the kept points
        TLayoutEngine fresh;
        const TKeepingSink other = LayOut(fresh, c.record, c.view);
        ASSERT_GT(first.loops.size(), 100u);
        EXPECT_TRUE(again.loops == first.loops);
        EXPECT_TRUE(other.loops == first.loops);
        EXPECT_EQ(kept.TotalPlacas(), fresh.TotalPlacas());
        EXPECT_TRUE(kept.Range().Ok());
    }
}

TEST(LayoutEngine, RepaintsKeepTheirPointsAndANewDesignDropsThem) {
    TLayoutEngine e;
    LayOut(e, Record(1, 60, 60));
    const size_t held = e.Offsets().Bytes();
    ASSERT_GT(held, 0u);
    TLayoutView moved;
    moved.client = TSize{1600, 1000};  // a new view is the same design: its points stay
    LayOut(e, Record(1, 60, 60), moved);
    EXPECT_EQ(e.Offsets().Bytes(), held);
    e.Prepare(Record(1, 61, 61), moved);
    EXPECT_EQ(e.Offsets().Bytes(), 0u);
}

TEST(LayoutEngine, TheRecordBeforeGetsItsPointsBack) {
    // An undo and a redo of a size edit go back and forth between two records: each finds its
    // points kept, and lays out what a fresh engine lays out. A third record sets the older aside.
    const SRug a = Record(0, 60, 96), b = Record(0, 61, 96), c = Record(0, 62, 96);
    TLayoutEngine e;
    LayOut(e, a);
    const size_t heldA = e.Offsets().Bytes();
    LayOut(e, b);
    const size_t heldB = e.Offsets().Bytes();
    ASSERT_GT(heldA, 0u);
    ASSERT_GT(heldB, 0u);
    e.Prepare(a, {});
    EXPECT_EQ(e.Offsets().Bytes(), heldA);
    TLayoutEngine fresh;
    EXPECT_TRUE(LayOut(e, a).loops == LayOut(fresh, a).loops);
    e.Prepare(b, {});
    EXPECT_EQ(e.Offsets().Bytes(), heldB);
    EXPECT_TRUE(LayOut(e, b).loops == LayOut(fresh, b).loops);
    LayOut(e, c);
    e.Prepare(a, {});
    EXPECT_EQ(e.Offsets().Bytes(), 0u);  // b was the record before c, not a
    EXPECT_TRUE(LayOut(e, a).loops == LayOut(fresh, a).loops);
}

TEST(LayoutEngine, KeptPointsStayWithinTheirBound) {
    // The largest round and oval rugs the layouts take, and a 680-inch round rug.
    const SRug records[] = {Record(1, 655.5f * 1.25f, 655.5f * 1.05f), Record(0, 812.5f, 682.5f), Record(1, 680, 680)};
    for (const SRug& r : records) {
        SCOPED_TRACE(r.width);
        TLayoutEngine e;
        TCountingSink counting;
        e.Prepare(r, {});
        e.Paint(counting);
        EXPECT_TRUE(e.Range().Ok());
        EXPECT_GT(e.Offsets().PeakBytes(), size_t(1) << 20);
        EXPECT_LE(e.Offsets().PeakBytes(), TCircleOffsets::kMaxBytes);
    }
    // Rows asked for beyond the bound are refused, and what is held never passes it.
    TCircleOffsets offsets;
    int refused = 0;
    for (int n = 0; n < 4096; ++n) {
        if (!offsets.Row(n, 1, 0, 100000)) ++refused;
        ASSERT_LE(offsets.Bytes(), TCircleOffsets::kMaxBytes) << n;
    }
    EXPECT_GT(refused, 4000);
    offsets.Clear();
    EXPECT_EQ(offsets.Bytes(), 0u);
}

TEST(LayoutEngine, EnginesShareNothing) {
    // Two engines laying out at once, interleaved part by part, give what each gives alone.
    TLayoutEngine a, b, aloneA, aloneB;
    const SRug ra = Record(0, 31, 50), rb = Record(2, 40, 60);
    const TKeepingSink wantA = LayOut(aloneA, ra), wantB = LayOut(aloneB, rb);
    a.Prepare(ra, {});
    b.Prepare(rb, {});
    TKeepingSink sa, sb;
    a.PaintOvalada(sa);
    b.PaintRectangular(sb);
    a.Prepare(ra, {});
    TKeepingSink sa2;
    a.PaintOvalada(sa2);
    EXPECT_TRUE(sa.loops == wantA.loops);
    EXPECT_TRUE(sa2.loops == wantA.loops);
    EXPECT_TRUE(sb.loops == wantB.loops);
    EXPECT_EQ(a.TotalPlacas(), aloneA.TotalPlacas());
    EXPECT_EQ(b.TotalPlacas(), aloneB.TotalPlacas());
    ASSERT_EQ(sb.trims.size(), 1u);
    EXPECT_TRUE(sb.trims[0].ownPen);  // the rectangular rug trims with its own pen
    EXPECT_FALSE(sa.trims.at(0).ownPen);
}

TEST(LayoutEngine, TrimIsLeftOutWhileMulticolourIsFirstShown) {
    for (int primerMulti : {0, 1}) {
        TLayoutEngine e;
        TLayoutView v;
        v.primerMulti = static_cast<int16_t>(primerMulti);
        const TKeepingSink s = LayOut(e, Record(1, 20, 20), v);
        EXPECT_EQ(s.trims.size(), primerMulti ? 0u : 1u);
        if (!s.trims.empty()) {
            EXPECT_EQ(s.trims[0].top, e.Poligono()[1][1].y);
        }
    }
}

TEST(LayoutUnits, LoopPixelsAreEachPointsPixels) {
    // The ten coordinates of a loop taken together give what each gives on its own in extended
    // precision: fitted and magnified scales, the ends of the exact range, scales and offsets
    // beyond it, and coordinates at the 16-bit extremes, whose pixels are held at the range's end.
    const struct {
        float zoom;
        int ox, oy;
    } scales[] = {{0.3f, 0, 0},          {0.2903f, 0, 0},   {0.8f, 517, -233},  {0x1p-13f, 0, 0},
                  {1.0f, 65535, -65535}, {0.0137f, -9, 12}, {1.0f, 65536, 0},   {1.5f, 0, 0},
                  {0x1p-14f, 3, 3},      {0.8f, -70000, 1}, {0.999999f, 1, -1}, {0.41f, 40000, -40000}};
    const int16_t values[] = {INT16_MIN, INT16_MIN + 1, -20001, -777,          -1,       0, 1,
                              3,         999,           12345,  INT16_MAX - 1, INT16_MAX};
    const int nv = static_cast<int>(std::size(values));
    for (const auto& s : scales) {
        for (int k = 0; k < nv * nv; ++k) {
            TPunto p[5];
            for (int i = 0; i < 5; ++i) p[i] = TPunto(values[(k + 3 * i) % nv], values[(k / nv + 5 * i) % nv]);
            TPoint got[5];
            TLayoutScale{s.zoom, s.ox, s.oy}.Loop(p, got);
            for (int i = 0; i < 5; ++i) {
                const auto want = [](int c, float z, int o) {
                    const long long v = num::TruncLL(static_cast<long double>(c) * z - static_cast<long double>(o));
                    return static_cast<int16_t>(std::clamp<long long>(v, INT16_MIN, INT16_MAX));
                };
                ASSERT_EQ(got[i], TPoint(want(p[i].x, s.zoom, s.ox), want(p[i].y, s.zoom, s.oy)))
                    << "zoom " << s.zoom << " offset " << s.ox << "," << s.oy << " point " << p[i].x << "," << p[i].y;
            }
        }
    }
}

TEST(LayoutEngine, KeptArcsAnswerOnlyForTheirCentre) {
    // A half-circle laid on its own about another centre after the whole design: its points are
    // those a fresh engine computes about that centre, not the kept ones of the design's arc.
    const SRug r = Record(1, 60, 60);
    struct Case {
        const char* name;
        int dc, de, placa;
    } cases[] = {{"same centre", 0, 0, 2},          {"same centre, other row", 0, 0, 3},
                 {"centre moved along", 7, 0, 2},   {"moved along, other row", 7, 0, 3},
                 {"centre moved across", 0, -3, 2}, {"moved across, other row", 0, -3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // From a cleared outline, so that both engines start the arc alike.
        auto half = [&](TLayoutEngine& e) {
            for (auto& row : e.Poligono())
                for (TPunto& p : row) p = TPunto();
            TKeepingSink s;
            int sentido = 1;
            int32_t placa = c.placa;
            e.Curva(300 + c.dc, 200 + c.de, sentido, s, 12, placa, e.Zoom(), 0);
            return s;
        };
        TLayoutEngine kept, fresh;
        LayOut(kept, r);
        LayOut(kept, r);
        fresh.Prepare(r, {});
        fresh.Zoom(kept.Zoom());
        const TKeepingSink want = half(fresh);
        ASSERT_GT(want.loops.size(), 30u);
        EXPECT_TRUE(half(kept).loops == want.loops);
        EXPECT_TRUE(half(kept).loops == want.loops);  // now from the points kept for this centre
    }
}
