// Walks every loop angle and radius of every half-circle that 16-bit layouts can hold, and tells
// whether double precision gives each point, and each step from one angle to the next, exactly
// as extended precision does. Run it
// after any change to the half-circle arithmetic:  ./build/check_trig
#include <cstdio>

#include "geometry/half_circle.h"

int main() {
    long long pairs = 0, differ = 0;
    int worst = -1;
    for (int n = 0; n <= half_circle::kLastCheckedCurve; ++n) {
        for (int s : {1, -1}) {
            const half_circle::TTangentCheck c = half_circle::CompareTangents(n, s);
            pairs += c.pairs;
            differ += c.differ;
            if (c.differ && worst < 0) worst = n;
        }
    }
    std::printf("half-circles 0 to %d, both sides: %lld angle and radius pairs, %lld differ\n",
                half_circle::kLastCheckedCurve, pairs, differ);
    if (differ) std::printf("first half-circle with a difference: %d\n", worst);
    long long steps = 0, stepsDiffer = 0;
    for (int n = 0; n <= half_circle::kLastCheckedCurve; ++n) {
        for (int s : {1, -1}) {
            const half_circle::TStepCheck c = half_circle::CompareSteps(n, s);
            steps += c.steps;
            stepsDiffer += c.differ;
        }
    }
    std::printf("the same half-circles' angle steps: %lld, %lld differ\n", steps, stepsDiffer);
    return differ || stepsDiffer ? 1 : 0;
}
