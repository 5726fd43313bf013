// The history of the design's changes: each step keeps the design as it was on one side of the
// change, so that Undo and Redo put it back exactly, the multicolour table included.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "model/design.h"
#include "model/rug.h"

class TUndoHistory {
public:
    // The most steps kept, and the most memory their designs may hold; the oldest go first.
    static constexpr std::size_t kMaxSteps = 100;
    static constexpr std::size_t kMaxBytes = std::size_t{64} << 20;

    explicit TUndoHistory(std::size_t maxSteps = kMaxSteps, std::size_t maxBytes = kMaxBytes)
        : maxSteps_(maxSteps), maxBytes_(maxBytes) {}

    // Records the change named step that took the design from before to now. A change that
    // left the design as it was is not recorded and answers false. A recorded step drops the
    // steps that could have been redone.
    bool Record(const std::string& step, TDesign before, const TDesign& now);

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    // The name of the step Undo (Redo) would take back (do again); empty for none.
    const std::string& UndoStep() const;
    const std::string& RedoStep() const;
    // The menu texts: "&Undo Turns of SERIES 2", or "&Undo" alone when there is nothing to undo.
    std::string UndoText() const;
    std::string RedoText() const;

    // Takes back the latest step: design becomes what it was before it, and the step can be
    // redone. Redo does the step last taken back again. Both answer false, changing nothing,
    // when there is no step.
    bool Undo(TDesign& design);
    bool Redo(TDesign& design);
    // The same on the rug shown: its design as above, and the view state that depends on it
    // made to fit the design put back (the loops are counted again at the next layout, and the
    // colouring panel stays where it was while the series it starts at is there).
    bool Undo(TRug& rug);
    bool Redo(TRug& rug);

    // Forgets every step: a new or opened design starts a history of its own.
    void Clear();
    // Changes every design kept, as a change that holds for all of them (a saved original design
    // is an ordinary one from then on).
    void ForEachDesign(const std::function<void(TDesign&)>& change);

    // The steps kept (both ways), and the memory their designs hold.
    std::size_t Steps() const { return undo_.size() + redo_.size(); }
    std::size_t MemoryBytes() const { return bytes_; }

private:
    struct TStep {
        std::string name;
        TDesign design;         // the design on the other side of the step
        std::size_t bytes = 0;  // what the step holds: its design and its name
    };
    // Moves the latest step of from to to, swapping its design with design.
    template <class From, class To>
    bool Move(From& from, To& to, TDesign& design);
    static void Fit(TRug& rug);
    // Drops the oldest steps while the history holds more than its bounds allow.
    void Trim();

    std::size_t maxSteps_;
    std::size_t maxBytes_;
    std::deque<TStep> undo_;   // oldest first
    std::vector<TStep> redo_;  // the next to redo last
    std::size_t bytes_ = 0;
};
