/*
 * Keeps undo and redo as two stacks of whole designs, and moves a step between them by swapping
 * its design with the current one. Recording pushes the design from before the change and empties
 * the redo side; undo or redo on a rug also adjusts its view state. The byte total must stay the
 * sum of the counts stored in the steps, since trimming subtracts those counts.
 */
#include "ui/history.h"

#include <algorithm>
#include <utility>

#include "ui/color_panel.h"

namespace {

const std::string kNone;

std::string MenuText(const char* verb, const std::string& step) {
    return step.empty() ? std::string("&") + verb : std::string("&") + verb + " " + step;
}

std::size_t Bytes(const std::string& name, const TDesign& design) { return name.size() + design.MemoryBytes(); }

}  // namespace

bool TUndoHistory::Record(const std::string& step, TDesign before, const TDesign& now) {
    if (before == now) return false;
    for (const TStep& s : redo_) bytes_ -= s.bytes;
    redo_.clear();
    // Measured before the move below, which may leave the design emptied.
    const std::size_t bytes = Bytes(step, before);
    undo_.push_back(TStep{step, std::move(before), bytes});
    bytes_ += bytes;
    Trim();
    return true;
}

// The shared empty string lets a reference be returned when there is no step.
const std::string& TUndoHistory::UndoStep() const { return undo_.empty() ? kNone : undo_.back().name; }
const std::string& TUndoHistory::RedoStep() const { return redo_.empty() ? kNone : redo_.back().name; }
std::string TUndoHistory::UndoText() const { return MenuText("Undo", UndoStep()); }
std::string TUndoHistory::RedoText() const { return MenuText("Redo", RedoStep()); }

// The step's design and the current one change places: the step then holds the design it leads
// back to, and goes to the other side.
template <class From, class To>
bool TUndoHistory::Move(From& from, To& to, TDesign& design) {
    if (from.empty()) return false;
    TStep step = std::move(from.back());
    from.pop_back();
    bytes_ -= step.bytes;
    std::swap(step.design, design);
    // The design swapped in may differ in size, so the old count came off first and a new one is
    // added.
    step.bytes = Bytes(step.name, step.design);
    bytes_ += step.bytes;
    to.push_back(std::move(step));
    Trim();
    return true;
}

bool TUndoHistory::Undo(TDesign& design) { return Move(undo_, redo_, design); }
bool TUndoHistory::Redo(TDesign& design) { return Move(redo_, undo_, design); }

void TUndoHistory::Fit(TRug& rug) {
    rug.TotalPlacas(0);
    const TObjetoColor* list = rug.Value().Rug.coloring == 1 ? rug.Value().Multi.get() : rug.Value().Color.get();
    int count = 0;
    for (const TObjetoColor* p = list; p; p = p->Siguiente()) ++count;
    // With 6 series left and a start of 7, the start becomes 2 and the four boxes show 2 to 5;
    // with 3 left it becomes 0.
    if (rug.ColorInicial() >= count) rug.ColorInicial(std::max(0, count - TColorPanel::kColumns));
}

bool TUndoHistory::Undo(TRug& rug) {
    if (!Undo(rug.Value())) return false;
    Fit(rug);
    return true;
}

bool TUndoHistory::Redo(TRug& rug) {
    if (!Redo(rug.Value())) return false;
    Fit(rug);
    return true;
}

void TUndoHistory::Clear() {
    undo_.clear();
    redo_.clear();
    bytes_ = 0;
}

void TUndoHistory::ForEachDesign(const std::function<void(TDesign&)>& change) {
    // Rebuilt from zero, as the change may resize any design.
    bytes_ = 0;
    const auto each = [&](TStep& s) {
        change(s.design);
        s.bytes = Bytes(s.name, s.design);
        bytes_ += s.bytes;
    };
    std::for_each(undo_.begin(), undo_.end(), each);
    std::for_each(redo_.begin(), redo_.end(), each);
}

// The oldest step to undo goes first; once none is left, the step farthest to redo.
void TUndoHistory::Trim() {
    // A step that alone exceeds the byte bound is dropped too, so Record can answer true and leave
    // nothing to undo.
    while (Steps() > maxSteps_ || (bytes_ > maxBytes_ && Steps() > 0)) {
        if (!undo_.empty()) {
            bytes_ -= undo_.front().bytes;
            undo_.pop_front();
        } else {
            bytes_ -= redo_.front().bytes;
            redo_.erase(redo_.begin());
        }
    }
}
