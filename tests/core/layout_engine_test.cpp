// The layout engine on its own: the loops it hands on with the half-circle points kept or
// computed afresh, the bound and the dropping of the kept points, and the arcs engines share.
#include "geometry/layout_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <iterator>
#include <thread>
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
        TLayoutEngine kept(nullptr);
        const TKeepingSink first = LayOut(kept, c.record, c.view);
        ASSERT_GT(kept.Offsets().Bytes(), 0u);
        const TKeepingSink again = LayOut(kept, c.record, c.view);  // from the kept points
        TLayoutEngine fresh(nullptr);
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
    TLayoutEngine e(nullptr);
    LayOut(e, a);
    const size_t heldA = e.Offsets().Bytes();
    LayOut(e, b);
    const size_t heldB = e.Offsets().Bytes();
    ASSERT_GT(heldA, 0u);
    ASSERT_GT(heldB, 0u);
    e.Prepare(a, {});
    EXPECT_EQ(e.Offsets().Bytes(), heldA);
    TLayoutEngine fresh(nullptr);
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
    // The largest round and oval rugs the layouts take, a 680-inch round rug and an oval a little
    // narrower than the largest: more than the program's cache holds together.
    const SRug records[] = {Record(1, 655.5f * 1.25f, 655.5f * 1.05f), Record(0, 812.5f, 682.5f), Record(1, 680, 680),
                            Record(0, 800, 682.5f)};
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
    // The program's cache, which they all shared their arcs through, holds no more than its bound.
    const THalfCircleCache& program = THalfCircleCache::Program();
    EXPECT_GT(program.Bytes(), TCircleOffsets::kMaxBytes / 2);
    EXPECT_LE(program.PeakBytes(), THalfCircleCache::kMaxBytes);
    // Rows asked for beyond the bound are refused, and what is held never passes it.
    TCircleOffsets offsets;
    int refused = 0;
    for (int n = 0; n < 4096; ++n) {
        if (!offsets.Lay({n, 1, 0, 0, 0}, 100000)) ++refused;
        ASSERT_LE(offsets.Bytes(), TCircleOffsets::kMaxBytes) << n;
    }
    EXPECT_GT(refused, 4000);
    offsets.Clear();
    EXPECT_EQ(offsets.Bytes(), 0u);
}

TEST(LayoutEngine, EnginesLaidOutTogetherGiveWhatEachGivesAlone) {
    // Two engines laying out at once, interleaved part by part, give what each gives alone.
    TLayoutEngine a, b, aloneA(nullptr), aloneB(nullptr);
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

TEST(LayoutEngine, SharedArcsGiveTheLoopsComputedAfresh) {
    // One engine lays a design out, then a new engine on the same cache lays out another: where
    // their half-circles agree (the same design, or the same width, whose left ends turn about
    // the same centre) the second takes the first one's arcs, and every loop is what an engine
    // that shares nothing computes.
    TLayoutView magnified;
    magnified.zoomGrande = 2;
    magnified.ZoomP = TPoint(120, 90);
    struct Case {
        const char* name;
        SRug before, after;
        TLayoutView view;
        bool all;  // whether every arc of the second comes from the first
    } cases[] = {
        {"the same oval", Record(0, 60, 96), Record(0, 60, 96), {}, true},
        {"the same oval, magnified", Record(0, 60, 96), Record(0, 60, 96), magnified, true},
        {"an oval as long again", Record(0, 60, 96), Record(0, 60, 120), {}, false},
        {"an oval after a round rug as wide", Record(1, 60, 60), Record(0, 60, 96), {}, false},
        {"the same round rug", Record(1, 100, 100), Record(1, 100, 100), {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        THalfCircleCache cache;
        TLayoutEngine first(&cache), second(&cache), fresh(nullptr);
        LayOut(first, c.before, c.view);
        ASSERT_GT(cache.Arcs(), 20u);
        const TKeepingSink got = LayOut(second, c.after, c.view);
        const TKeepingSink want = LayOut(fresh, c.after, c.view);
        ASSERT_GT(want.loops.size(), 1000u);
        EXPECT_TRUE(got.loops == want.loops);
        EXPECT_TRUE(got.trims.size() == want.trims.size());
        EXPECT_EQ(second.TotalPlacas(), fresh.TotalPlacas());
        EXPECT_GT(second.Offsets().Adopted(), 0);
        // What the second took and laid itself is what an unshared engine keeps.
        EXPECT_EQ(second.Offsets().Bytes(), fresh.Offsets().Bytes());
        if (c.all) {
            EXPECT_EQ(cache.Arcs(), static_cast<size_t>(second.Offsets().Adopted()));
        } else {
            EXPECT_GT(cache.Arcs(), static_cast<size_t>(second.Offsets().Adopted()));
        }
        // Again on the second engine, from the arcs it holds now.
        EXPECT_TRUE(LayOut(second, c.after, c.view).loops == want.loops);
    }
}

TEST(LayoutEngine, EnginesOnManyThreadsGiveWhatEachGivesAlone) {
    // Threads lay out the same and different designs at once on one cache, each on new engines
    // and on one it keeps, with a bound that makes the cache let arcs go while others read them.
    const SRug records[] = {Record(0, 31, 50), Record(0, 60, 96),   Record(0, 60, 120),
                            Record(1, 60, 60), Record(1, 100, 100), Record(0, 61, 96)};
    constexpr int kRecords = static_cast<int>(std::size(records));
    std::vector<std::vector<TLoop>> want;
    THalfCircleCache whole;
    for (const SRug& r : records) {
        TLayoutEngine alone(nullptr), all(&whole);
        want.push_back(LayOut(alone, r).loops);
        LayOut(all, r);
    }
    THalfCircleCache cache(whole.Bytes() / 3);
    std::atomic<int> wrong{0}, adopted{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            TLayoutEngine kept(&cache);
            for (int i = 0; i < 12; ++i) {
                const int k = (t + i * (t % 3 + 1)) % kRecords;
                TLayoutEngine fresh(&cache);
                TLayoutEngine& e = i % 2 ? kept : fresh;
                e.Prepare(records[k], {});
                TKeepingSink sink;
                e.Paint(sink);
                if (!(sink.loops == want[static_cast<size_t>(k)])) ++wrong;
                adopted += e.Offsets().Adopted();
                if (cache.Bytes() > cache.MaxBytes()) ++wrong;
            }
        });
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_GT(adopted.load(), 0);
    EXPECT_LE(cache.PeakBytes(), cache.MaxBytes());
    EXPECT_GT(cache.PeakBytes(), cache.MaxBytes() / 2);
}

TEST(HalfCircleCache, HoldsAtMostItsBoundAndLetsTheLeastRecentlyUsedGo) {
    using TArc = TCircleOffsets::TArc;
    auto arc = [](int n, int loops, bool complete = true) {
        auto a = std::make_shared<TArc>(TArcKey{n, 1, 0, 300, 200}, loops);
        a->Keep(1, TPunto(n, loops), TPunto(loops, n));
        if (complete) a->End(loops, 1.5f);
        return std::shared_ptr<const TArc>(a);
    };
    const size_t each = arc(0, 100)->Bytes();
    THalfCircleCache cache(3 * each);
    for (int n = 0; n < 3; ++n) cache.Share(arc(n, 100));
    EXPECT_EQ(cache.Bytes(), 3 * each);
    const auto held = cache.Find({1, 1, 0, 300, 200});
    ASSERT_TRUE(held);
    EXPECT_EQ(held->At(1).base, TPunto(1, 100));
    cache.Find({0, 1, 0, 300, 200});  // 0 and 1 used since 2: 2 goes first
    cache.Share(arc(3, 100));
    EXPECT_EQ(cache.Bytes(), 3 * each);
    EXPECT_FALSE(cache.Find({2, 1, 0, 300, 200}));
    for (int n : {0, 1, 3}) EXPECT_TRUE(cache.Find({n, 1, 0, 300, 200})) << n;
    // Only the key's every part finds an arc.
    for (const TArcKey& other : {TArcKey{0, -1, 0, 300, 200}, TArcKey{0, 1, 1, 300, 200}, TArcKey{0, 1, 0, 301, 200},
                                 TArcKey{0, 1, 0, 300, 199}})
        EXPECT_FALSE(cache.Find(other));
    // A second arc of a key shared already gives back the first.
    const auto again = arc(0, 100);
    EXPECT_EQ(cache.Share(again), cache.Find({0, 1, 0, 300, 200}));
    EXPECT_NE(cache.Share(again), again);
    // An arc larger than the bound, or not complete, is not kept.
    const auto large = arc(9, 400);
    EXPECT_EQ(cache.Share(large), large);
    EXPECT_FALSE(cache.Find({9, 1, 0, 300, 200}));
    cache.Share(arc(8, 10, false));
    EXPECT_FALSE(cache.Find({8, 1, 0, 300, 200}));
    EXPECT_EQ(cache.PeakBytes(), 3 * each);
    // An arc held by an engine outlives the cache's hold on it.
    cache.Reset();
    EXPECT_EQ(cache.Bytes(), 0u);
    EXPECT_EQ(cache.Arcs(), 0u);
    EXPECT_EQ(held->At(1).tip, TPunto(100, 1));
    EXPECT_EQ(held->Loops(), 100);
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
            const auto want = [&](const TPunto& q) {
                const auto pixel = [](int c, float z, int o) {
                    const long long v = num::TruncLL(static_cast<long double>(c) * z - static_cast<long double>(o));
                    return static_cast<int16_t>(std::clamp<long long>(v, INT16_MIN, INT16_MAX));
                };
                return TPoint(pixel(q.x, s.zoom, s.ox), pixel(q.y, s.zoom, s.oy));
            };
            const TLayoutScale scale{s.zoom, s.ox, s.oy};
            // The five together; with the base and tip told apart; and points 1 and 2 alone, the
            // other three handed in.
            TPoint got[3][5], ends[2][2];
            scale.Loop(p, got[0]);
            scale.Loop(p, got[1], ends[0]);
            scale.Stepped(p, want(p[0]), want(p[3]), want(p[4]), got[2], ends[1]);
            for (int way = 0; way < 3; ++way)
                for (int i = 0; i < 5; ++i)
                    ASSERT_EQ(got[way][i], want(p[i])) << "way " << way << " zoom " << s.zoom << " offset " << s.ox
                                                       << "," << s.oy << " point " << p[i].x << "," << p[i].y;
            for (const auto& e : ends) {
                ASSERT_EQ(e[0], want(p[1]));
                ASSERT_EQ(e[1], want(p[2]));
            }
        }
    }
}

TEST(LayoutEngine, KeptArcsAnswerOnlyForTheirCentre) {
    // A half-circle laid on its own about another centre after the whole design: its points are
    // those a fresh engine computes about that centre, not the kept ones of the design's arc,
    // whether the design's arcs are the engine's own or another engine laid them.
    const SRug r = Record(1, 60, 60);
    struct Case {
        const char* name;
        int dc, de, placa;
    } cases[] = {{"same centre", 0, 0, 2},          {"same centre, other row", 0, 0, 3},
                 {"centre moved along", 7, 0, 2},   {"moved along, other row", 7, 0, 3},
                 {"centre moved across", 0, -3, 2}, {"moved across, other row", 0, -3, 3}};
    for (const bool shared : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(shared ? "shared" : "own");
            THalfCircleCache cache;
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
            TLayoutEngine kept(shared ? &cache : nullptr), fresh(nullptr);
            if (shared) {
                TLayoutEngine other(&cache);
                LayOut(other, r);
            }
            LayOut(kept, r);
            LayOut(kept, r);
            EXPECT_EQ(kept.Offsets().Adopted() > 0, shared);
            fresh.Prepare(r, {});
            fresh.Zoom(kept.Zoom());
            const TKeepingSink want = half(fresh);
            ASSERT_GT(want.loops.size(), 30u);
            EXPECT_TRUE(half(kept).loops == want.loops);
            EXPECT_TRUE(half(kept).loops == want.loops);  // now from the points kept for this centre
        }
}
