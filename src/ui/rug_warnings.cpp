/*
 * Shows the refusal of an oversized design and undoes the change that led to it.
 */
#include "ui/rug_warnings.h"

namespace rug_warnings {

const char* const kRugGrandeTexto = "Rug to Big! Maximun size allowed 200\"x300\"\nThe design has been left as it was.";

void AvisoRugGrande(TWindow& window) {
    window.MessageBox(kRugGrandeTexto, "Warning", TMsgButtons::Ok, TMsgIcon::Question);
}

bool AsignaDiseno(TRug& rug, const SRug& antes, int mezclar, TWindow& window) {
    if (rug.Asigna(mezclar)) return true;
    // Restored before the message, so the record is already antes while the box is open.
    rug.Value().Rug = antes;
    AvisoRugGrande(window);
    return false;
}

}  // namespace rug_warnings
