#include "output/render_bands.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#ifdef __linux__
#include <sched.h>
#endif

namespace render_bands {

namespace {

// The strips are written in bands of about this many bytes of picture, on at most this many
// threads at once.
constexpr int kBandBytes = 1024 * 1024;
constexpr int kMaxBands = 4;

// The cores this process may run on: bands beyond them only cost, and pinned to one core one
// band is fastest.
int UsableCores() {
#ifdef __linux__
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0) return std::max(1, CPU_COUNT(&set));
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

QRect TCut::Band(const QRect& clip, int b) const {
    QRect band = clip;
    band.setTop(clip.top() + b * rows);
    band.setBottom(std::min(clip.bottom(), band.top() + rows - 1));
    return band;
}

TCut Cut(const QRect& clip) {
    TCut cut;
    cut.rows = std::clamp(kBandBytes / (4 * std::max(1, clip.width())), 8, 256);
    cut.count = (clip.height() + cut.rows - 1) / cut.rows;
    return cut;
}

bool Draw(const TCut& cut, const TPreviewControl& control, const std::function<TDrawer()>& drawer,
          const std::function<void(int finished)>& told) {
    const int bandCount = cut.count;
    std::atomic<int> next{0}, finished{0};
    std::atomic<bool> stop{false};
    auto work = [&](bool reports) {
        const TDrawer draw = drawer();
        for (int b = next++; b < bandCount && !stop && !control.Cancelled(); b = next++) {
            draw(b);
            ++finished;
            if (control.Cancelled()) stop = true;
            if (reports && !stop) told(finished);
        }
    };
    std::vector<std::thread> threads;
    const int count = std::min({kMaxBands, UsableCores(), bandCount});
    for (int t = 1; t < count; ++t) threads.emplace_back(work, false);
    work(true);
    for (std::thread& t : threads) t.join();
    // A cancel that came while the last bands were drawn on other threads stops it too.
    return !(stop || control.Cancelled());
}

}  // namespace render_bands
