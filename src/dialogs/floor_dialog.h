// The Preview Floor dialog: what the realistic preview's rug lies on.
#pragma once

#include <optional>

#include "output/rug_floor.h"

class QWidget;

// Runs the dialog from the floor now chosen; nothing when cancelled.
std::optional<TPreviewFloor> RunFloorDialog(QWidget* parent, const TPreviewFloor& current);
