// The multicolour distribution, and the order form's rows of the multicolour colours.
#include <cmath>

#include "color/random.h"
#include "model/rug.h"

namespace {

// The colour of the share with most left over: the fallback pick once no share is open.
int LargestShare(const float* colores, int ncolores) {
    int best = 0;
    for (int i = 1; i < ncolores; ++i)
        if (colores[i] > colores[best]) best = i;
    return best;
}

}  // namespace

bool TRug::CalculaMulticolor() {
    const int combinaciones = TDesign::FilasMulticolor(totalPlacas_);
    if (combinaciones >= kMultiRows) return false;

    // Colours beyond the share table (only a damaged file can bring them) take no part.
    int ncolores = design_.Multi ? design_.Multi->TotalColores() : 0;
    if (ncolores > TMultiColor::kMaxColores) ncolores = TMultiColor::kMaxColores;
    float colores[TMultiColor::kMaxColores];
    int abiertos = 0;  // colours whose share is still open
    TObjetoColor* serie = design_.Multi.get();
    for (int i = 0; i < ncolores; ++i, serie = serie->Siguiente()) {
        colores[i] = static_cast<float>(serie->vueltas / 2);
        if (colores[i] > 0) ++abiertos;
    }

    design_.nMultiColor = static_cast<int16_t>(combinaciones);
    if (combinaciones == 0) return true;
    const float delta = static_cast<float>(100.0 / combinaciones / 3.0);
    TRandom& random = TRandom::Program();
    int colSel[3] = {0, 0, 0};
    int16_t* filas = design_.multiColor.Rows(combinaciones);
    for (int j = 0; j < combinaciones; ++j) {
        for (int col = 0; col < 3; ++col) {
            int z;
            if (abiertos > 0) {
                // Some share is open, so the draws reach it: the generator passes through every
                // value, and the third strand's re-draws are bounded.
                int intento = 0;
                for (;;) {
                    z = static_cast<int>((static_cast<int32_t>(random.Next()) * ncolores) / 32768);
                    if (colores[z] <= 0) continue;
                    if (col == 2 && intento < 5 && colSel[0] == z && colSel[1] == z) {
                        ++intento;
                        continue;
                    }
                    break;
                }
            } else {
                // Rounding has used up every share before the last pick: no draw could end,
                // so the colour with most left over takes the pick.
                z = LargestShare(colores, ncolores);
            }
            const bool wasOpen = ncolores > 0 && colores[z] > 0;
            if (ncolores > 0) colores[z] -= delta;
            if (wasOpen && !(colores[z] > 0)) --abiertos;
            colSel[col] = z;
            filas[3 * j + col] = static_cast<int16_t>(z);
        }
    }
    return true;
}
