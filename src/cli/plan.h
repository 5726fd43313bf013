// plexaro-cli plan: the braiding plan of the design as text, CSV or JSON on the standard output,
// or its printed form as a PDF.
#pragma once

#include <string>

#include "cli/design.h"
#include "cli/options.h"
#include "model/fabrics.h"

// Writes the plan as the options ask, its fabrics named from fabrics when given; returns why it
// could not, or an empty string.
[[nodiscard]] std::string RunPlan(TCliDesign& design, const TCliOptions& o, char* program,
                                  const TFabricLibrary* fabrics = nullptr);
