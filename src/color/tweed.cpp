// Tweed and plaid strands: the kind of a strand and the painting of its pattern.
#include "color/bitmap_dc.h"
#include "color/objeto_color.h"
#include "color/tweed_masks.h"

void TObjetoColor::SetStrandKind(int yo, int n, signed char kind) {
    TObjetoColor* p = Nodo(yo);
    if (!p || n < 0 || n > 2) return;
    p->extra[n][0] = kind;
    if (kind == kPlain) {
        p->tweed[n].reset();
        p->Bmp[n].reset();
    } else {
        // Choosing tweed or plaid always starts from a black second colour, also when the strand
        // had one already.
        p->tweed[n] = TColor(0, 0, 0);
        p->ActualizaTweed(n);
    }
}

void TObjetoColor::ActualizaTweed(int n) {
    if (n < 0 || n > 2 || extra[n][0] == kPlain) return;
    // A strand that lost its second colour some other way paints its lines in black, the colour a
    // new tweed or plaid strand starts with.
    if (!tweed[n]) tweed[n] = TColor(0, 0, 0);

    // The mask is loaded afresh every time: its black pixels say where the second colour goes,
    // and a painted pattern no longer shows them.
    TBitmap bitmap = *masks::Load(extra[n][0] == kTweed ? masks::kTweed : masks::kPlaid);
    TBitmapDC dc(bitmap);
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) dc.SetPixel(x, y, dc.GetPixel(x, y) == masks::kMark ? *tweed[n] : color[n]);
    Bmp[n] = bitmap;
}
