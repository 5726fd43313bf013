// The half-circles' double-precision arithmetic against the extended one. tools/check_trig walks every
// half-circle; here a strong sample of them keeps the claim under test on every run.
#include "geometry/half_circle.h"

#include <gtest/gtest.h>

namespace {

TEST(HalfCircle, DoublePrecisionGivesTheSamePointsOnASampleOfHalfCircles) {
    // Every seventh half-circle, and the first and last ten, on both sides.
    long long pairs = 0;
    for (int n = 0; n <= half_circle::kLastCheckedCurve; ++n) {
        if (n % 7 != 0 && n >= 10 && n <= half_circle::kLastCheckedCurve - 10) continue;
        for (int s : {1, -1}) {
            const half_circle::TTangentCheck c = half_circle::CompareTangents(n, s);
            ASSERT_GT(c.pairs, 0) << n;
            ASSERT_EQ(c.differ, 0) << "half-circle " << n << " side " << s;
            pairs += c.pairs;
        }
    }
    EXPECT_GT(pairs, 3'000'000);
}

TEST(HalfCircle, DoublePrecisionStepsGiveEveryAngleOfEveryHalfCircle) {
    // The whole walk of every checked half-circle, on both sides: cheap enough to keep whole.
    long long steps = 0;
    for (int n = 0; n <= half_circle::kLastCheckedCurve; ++n) {
        for (int s : {1, -1}) {
            const half_circle::TStepCheck c = half_circle::CompareSteps(n, s);
            ASSERT_GT(c.steps, 2) << n;
            ASSERT_EQ(c.differ, 0) << "half-circle " << n << " side " << s;
            steps += c.steps;
        }
    }
    EXPECT_GT(steps, 5'000'000);
}

TEST(HalfCircle, TheCheckedHalfCirclesAreAllThatSixteenBitsHold) {
    // The last checked half-circle's outer radius fits 16 bits and the next one's does not, so
    // every later half-circle of a supported design would already have left the range.
    int radii[4];
    half_circle::Radii(half_circle::kLastCheckedCurve, radii);
    EXPECT_LE(radii[3], INT16_MAX);
    half_circle::Radii(half_circle::kLastCheckedCurve + 1, radii);
    EXPECT_GT(radii[3], INT16_MAX);
}

}  // namespace
