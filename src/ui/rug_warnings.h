// What the window says when the model refuses a design: a multicolour distribution too large
// for the table.
#pragma once

#include "geometry/design_record.h"
#include "model/rug.h"
#include "platform/window.h"

namespace rug_warnings {

extern const char* const kRugGrandeTexto;

// Tells the user through window that the design is too large for a multicolour distribution
// and has been left as it was.
void AvisoRugGrande(TWindow& window);

// rug.Asigna, and when it refuses, the record put back to antes (the record from before the
// design dialog) and the refusal shown. Returns what Asigna returned.
[[nodiscard]] bool AsignaDiseno(TRug& rug, const SRug& antes, int mezclar, TWindow& window);

}  // namespace rug_warnings
