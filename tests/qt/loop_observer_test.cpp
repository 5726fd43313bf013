// The rug's loop observer: told of exactly the loops the surface draws, with the same pixels.
#include <gtest/gtest.h>

#include "model/rug.h"
#include "platform/fixed_window.h"
#include "recording_dc.h"

namespace {

struct ObserverCase {
    const char* name;
    bool magnified;
};

void PrintTo(const ObserverCase& c, std::ostream* os) { *os << c.name; }

class LoopObserverTest : public ::testing::TestWithParam<ObserverCase> {};

TEST_P(LoopObserverTest, SeesEveryPolygonTheSurfaceGets) {
    TFixedWindow window;
    TRug rug;
    rug.Value().Rug.shape = 3;  // the fringed rug: straight braids, loops numbered from 0
    rug.Value().Rug.width = 10.0f;
    rug.Value().Rug.height = 12.0f;
    EXPECT_TRUE(rug.Asigna(0));
    rug.Value().Color->color[1] = TColor(1, 2, 3);
    if (GetParam().magnified) rug.Zoom(2, TPoint(30, 20));
    std::vector<TLoopDrawn> seen;
    rug.Observe([&seen](const TLoopDrawn& d) { seen.push_back(d); });

    TRecordingDC dc;
    rug.Paint(&dc, 0, TRect());
    ASSERT_FALSE(dc.polygons.empty());
    ASSERT_EQ(seen.size(), dc.polygons.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        const TDrawnPolygon& p = dc.polygons[i];
        EXPECT_EQ(seen[i].placa, static_cast<int32_t>(i));
        EXPECT_EQ(seen[i].strand, static_cast<int>(i % 3));
        EXPECT_EQ(seen[i].colour, p.pen);
        EXPECT_EQ(seen[i].kind, 0);
        EXPECT_EQ(std::vector<TPoint>(seen[i].points, seen[i].points + 5), p.points) << "loop " << i;
    }
    EXPECT_EQ(seen[1].colour, TColor(1, 2, 3));
    EXPECT_EQ(seen.back().vuelta, 4);  // 8 braid widths across make 4 turns

    // A counting pass draws nothing, so the observer hears nothing.
    seen.clear();
    rug.Paint(nullptr, 0, TRect());
    EXPECT_TRUE(seen.empty());
}

INSTANTIATE_TEST_SUITE_P(Rug, LoopObserverTest,
                         ::testing::Values(ObserverCase{"fitted", false}, ObserverCase{"magnified", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
