// The sizes the layouts can draw: every layout value stays in 16 bits up to the stated limits,
// one count more leaves the range, the refusal names the limits in inches, and no size of any
// shape or product makes a layout fail or run on.
#include <cmath>
#include <limits>

#include "geometry/braid.h"
#include "layout_fixture.h"
#include "model/rug_limits.h"
#include "user_locale.h"

namespace {

const char* const kShapes[4] = {"oval", "round", "rectangular", "fringed"};

// The length unit of a shape in inches per count: the pitch, times 52/45 but for the round rug.
double LengthUnit(int shape, int design) {
    return shape == 1 ? braid::Pitch(design) : braid::Pitch(design) * 52.0 / 45.0;
}

// The next size with two decimals.
float Next(float inches) { return static_cast<float>(std::round(inches * 100.0) / 100.0 + 0.01); }

}  // namespace

class LimitsTest : public LayoutTest {
protected:
    // A design whose counts are exactly w and h.
    void Counts(int shape, int w, int h, int design = 0) {
        Design(shape, static_cast<float>((w + 0.5) * braid::Width(design)),
               static_cast<float>((h + 0.5) * LengthUnit(shape, design)), design);
        ASSERT_EQ(braid::CountW(rug->Value().Rug.width, design), w);
        ASSERT_EQ(shape == 1 ? braid::CountHRound(rug->Value().Rug.height, design)
                             : braid::CountH(rug->Value().Rug.height, design),
                  h);
    }

    // Runs the layout of the design without a surface, whatever its size; the range watch is
    // then the engine's.
    void Layout() {
        TCountingSink sink;
        TLayoutEngine& e = Engine();
        switch (rug->Value().Rug.shape) {
            case 0: e.PaintOvalada(sink); break;
            case 1: e.PaintRedonda(sink); break;
            case 2: e.PaintRectangular(sink); break;
            default: e.PaintRectang(sink); break;
        }
    }
};

TEST_F(LimitsTest, LargestCountsStayInSixteenBitsAndOneMoreDoesNot) {
    struct Case {
        int shape, w, h;
    } cases[] = {{0, 655, 655}, {1, 655, 655}, {2, 329, 655}, {3, 655, 654}};
    for (const Case& c : cases) {
        SCOPED_TRACE(kShapes[c.shape]);
        Counts(c.shape, c.w, c.h);
        EXPECT_EQ(rug->Unsupported(), "");
        Layout();
        EXPECT_TRUE(engine.Range().Ok());
        EXPECT_GT(engine.TotalPlacas(), 100000);

        for (const auto& beyond : {std::pair{c.w + 1, 2}, std::pair{2, c.h + 1}}) {
            Counts(c.shape, beyond.first, beyond.second);
            EXPECT_NE(rug->Unsupported(), "");
            Layout();
            EXPECT_FALSE(engine.Range().Ok()) << beyond.first << " " << beyond.second;
        }
    }
}

TEST_F(LimitsTest, RefusalStatesTheLargestSizeInInches) {
    // Width and length at most, by shape and product (rugs, chair pads, stair treads, placemats).
    struct Case {
        int shape, design;
        float width, height;
    } cases[] = {
        {0, 0, 819.99f, 795.94f}, {0, 1, 327.99f, 318.37f}, {0, 2, 655.99f, 636.75f}, {0, 3, 245.99f, 238.78f},
        {1, 0, 819.99f, 688.80f}, {1, 1, 327.99f, 275.52f}, {1, 2, 655.99f, 551.04f}, {1, 3, 245.99f, 206.64f},
        {2, 0, 412.49f, 795.94f}, {2, 1, 164.99f, 318.37f}, {2, 2, 329.99f, 636.75f}, {2, 3, 123.74f, 238.78f},
        {3, 0, 819.99f, 794.73f}, {3, 1, 327.99f, 317.89f}, {3, 2, 655.99f, 635.78f}, {3, 3, 245.99f, 238.42f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(kShapes[c.shape]) + " " + std::to_string(c.design));
        SRug r;
        r.shape = static_cast<int16_t>(c.shape);
        r.design = static_cast<int16_t>(c.design);
        r.width = c.width;
        r.height = c.height;
        EXPECT_EQ(rug_limits::Unsupported(r), "");
        r.width = Next(c.width);
        const std::string wide = rug_limits::Unsupported(r);
        char sizes[64];
        std::snprintf(sizes, sizeof sizes, "%.2f inches wide and %.2f inches long.", c.width, c.height);
        EXPECT_NE(wide.find(sizes), std::string::npos) << wide;
        r.width = c.width;
        r.height = Next(c.height);
        EXPECT_EQ(rug_limits::Unsupported(r), wide);
    }
    SRug r;
    r.shape = 2;
    r.width = 500;
    EXPECT_EQ(rug_limits::Unsupported(r),
              "The design is too large to draw: a rectangular design of rugs can be at most 412.49 inches wide and "
              "795.94 inches long.");
}

// The program runs in the user's locale once Qt has started; its messages still write a point.
TEST_F(LimitsTest, TheLimitsAreWrittenWithAPointInEveryLocale) {
    const TUserLocale user(kCommaLocale);
    if (!user.Ok()) GTEST_SKIP() << kCommaLocale << " is not installed";
    SRug r;
    r.width = 820;
    EXPECT_EQ(rug_limits::Unsupported(r),
              "The design is too large to draw: an oval design of rugs can be at most 819.99 inches wide and "
              "795.94 inches long.");
}

TEST_F(LimitsTest, SizesThatAreNoSizeAreRefused) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    struct Case {
        float width, height;
        const char* message;
    } cases[] = {
        {nan, 50, "The size of the design is not a number."},
        {31, inf, "The size of the design is not a number."},
        {-1, 50, "The width and the length of a design cannot be negative."},
        {31, -0.5f, "The width and the length of a design cannot be negative."},
    };
    for (const Case& c : cases)
        for (int shape = 0; shape < 4; ++shape) {
            Design(shape, c.width, c.height);
            EXPECT_EQ(rug->Unsupported(), c.message);
            EXPECT_TRUE(Draw().ops.empty());
        }
}

TEST_F(LimitsTest, CountsBeyondSixteenBitsAreRefusedNotWrapped) {
    // 1.25 × 65538 inches would wrap to a count of 2 in 16 bits.
    for (float width : {81922.5f, 1e6f, 3e38f})
        for (int shape = 0; shape < 4; ++shape) {
            SCOPED_TRACE(width);
            Design(shape, width, 50);
            EXPECT_NE(rug->Unsupported(), "");
            EXPECT_TRUE(Draw().ops.empty());
            Design(shape, 31, width);
            EXPECT_NE(rug->Unsupported(), "");
            Layout();  // run directly, it stops once a value leaves the range
        }
}

TEST_F(LimitsTest, EveryProductShapeAndSizeLaysOut) {
    // From 2.5 inches to a third of the largest width, with lengths to match.
    for (int design = 0; design < 4; ++design)
        for (int shape = 0; shape < 4; ++shape)
            for (double part : {0.0, 0.01, 0.05, 0.15, 0.33}) {
                const double W = braid::Width(design);
                const float width = static_cast<float>(std::max(2.5, part * (shape == 2 ? 330 : 656) * W));
                for (float height : {width, 2.5f, width * 1.6f}) {
                    SCOPED_TRACE(std::to_string(design) + " " + kShapes[shape] + " " + std::to_string(width) + " x " +
                                 std::to_string(height));
                    Design(shape, width, shape == 1 ? width : height, design);
                    ASSERT_EQ(rug->Unsupported(), "");
                    const int32_t counted = Count();
                    EXPECT_TRUE(rug->Engine().Range().Ok());
                    EXPECT_GE(counted, rug->Value().PrimeraPlaca());
                }
            }
}
