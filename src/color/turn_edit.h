// Moving half-turns between the series of a list: the rule behind an edit of a series' count.
#pragma once

#include "color/objeto_color.h"

namespace turns {

// Whether Apply(serie, v) appends a series: serie is the last one and does not grow.
bool NeedsNewSeries(const TObjetoColor& serie, int v);

// Gives serie (a node of its list) the count v, in half-turns, keeping the list's total. A series
// that grows takes the difference from the end of the list (later series shrink, then fall to 0)
// and is cut down to what it and the series after it hold. A series that shrinks hands what it
// gives up to the last series of the list, or to a new series of the list's class appended with
// the default colours when it is the last itself. v of 0 changes nothing. Returns false, changing
// nothing, when a new series was needed and the list can take no more.
bool Apply(TObjetoColor& serie, int v);

}  // namespace turns
