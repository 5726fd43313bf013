// The multicolour distribution, the multicolour colouring panel with its clicks, and the order
// form's rows of the multicolour colours.
#include <cmath>

#include "color/random.h"
#include "model/rug.h"

namespace {

// Geometry of the multicolour panel: box k has its origin at (50 + 100k, 40).
constexpr int kPanelX = 50, kPanelStep = 100, kPanelY = 40;

TRect NumberBox(int k) { return TRect(53 + 100 * k, 60, 127 + 100 * k, 75); }
TRect ColourBand(int k) { return TRect(53 + 100 * k, 80, 127 + 100 * k, 129); }
TRect SecondSwatch(int k) { return TRect(112 + 100 * k, 114, 127 + 100 * k, 129); }

// The colour of the share with most left over: the fallback pick once no share is open.
int LargestShare(const float* colores, int ncolores) {
    int best = 0;
    for (int i = 1; i < ncolores; ++i)
        if (colores[i] > colores[best]) best = i;
    return best;
}

}  // namespace

int TRug::FilasMulticolor(int32_t placas) {
    if (placas <= 0) return 0;
    const float t = static_cast<float>(static_cast<double>(placas) / 2.0 / 12.0);
    return static_cast<int>(std::ceil(static_cast<double>(t)));
}

bool TRug::CalculaMulticolor() {
    const int combinaciones = FilasMulticolor(totalPlacas);
    if (combinaciones >= kMultiRows) return false;

    // Colours beyond the share table (only a damaged file can bring them) take no part.
    int ncolores = Multi ? Multi->TotalColores() : 0;
    if (ncolores > TMultiColor::kMaxColores) ncolores = TMultiColor::kMaxColores;
    float colores[TMultiColor::kMaxColores];
    int abiertos = 0;  // colours whose share is still open
    TObjetoColor* serie = Multi.get();
    for (int i = 0; i < ncolores; ++i, serie = serie->Siguiente()) {
        colores[i] = static_cast<float>(serie->vueltas / 2);
        if (colores[i] > 0) ++abiertos;
    }

    nMultiColor = static_cast<int16_t>(combinaciones);
    if (combinaciones == 0) return true;
    const float delta = static_cast<float>(100.0 / combinaciones / 3.0);
    TRandom& random = TRandom::Program();
    int colSel[3] = {0, 0, 0};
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
            multiColor[j][col] = static_cast<int16_t>(z);
        }
    }
    return true;
}

void TRug::PaintMulticolor(TDC& dc, int, const TRect&) {
    if (!Multi) return;
    for (int i = 0; i < 4; ++i)
        if (!Multi->Mostrar(kPanelX + kPanelStep * i, kPanelY, dc, colorInicial + i, Window)) break;
}

void TRug::EvLButtonDownMulti(unsigned int, TPoint point) {
    if (!Multi) return;
    for (int k = 0; k < 4 && colorInicial + k < Multi->TotalColores(); ++k) {
        if (NumberBox(k).Contains(point)) {
            Multi->Asigna(colorInicial + k);
            QuitaNulos(*Multi, Window);
            return;
        }
    }
    for (int k = 0; k < 4 && colorInicial + k < Multi->TotalColores(); ++k) {
        if (ColourBand(k).Contains(point)) {
            Multi->CambiaColor(colorInicial + k, 0, Window, SecondSwatch(k).Contains(point) ? 1 : 0);
            return;
        }
    }
}

bool TRug::EvRButtonDownMulti(unsigned int, TPoint point) {
    if (!Multi) return false;
    for (int k = 0; k < 4 && colorInicial + k < Multi->TotalColores(); ++k) {
        if (ColourBand(k).Contains(point)) {
            const std::vector<uint8_t> antes = Bytes();
            Multi->CambiaColorTweed(colorInicial + k, 0, Window);
            return Bytes() != antes;
        }
    }
    return false;
}

void TRug::DatosMulti(int c, int16_t* d) {
    if (Multi) Multi->Datos(c, d);
}

int TRug::TotalColoresMulti() { return Multi ? Multi->TotalColores() : 0; }
