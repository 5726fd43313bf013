// The main window's mouse: colour clicks, the magnifier and its outline, and the picture buttons.
#include <QMouseEvent>
#include <QRegion>
#include <algorithm>

#include "app/rug_window.h"
#include "platform/printable.h"
#include "ui/color_panel.h"

namespace {

// The four sides of the outline at p with size s: top, bottom, left, right.
struct TSides {
    QRect side[4];
};
TSides OutlineSides(TPoint p, TPoint s) {
    if (s.x <= 0 || s.y <= 0) return {};
    return {{QRect(p.x, p.y, s.x, 1), QRect(p.x, p.y + s.y - 1, s.x, 1), QRect(p.x, p.y, 1, s.y),
             QRect(p.x + s.x - 1, p.y, 1, s.y)}};
}

// The pixels to show again when an outline is drawn at p with size s and, when it was on, the one
// at p0 with size s0 is erased: their four sides. A side and the same side of the other outline
// go as one rectangle when they lie a few pixels apart, as on any move of the pointer, so that
// the region stays four rectangles (one strip per side) and each is one plain copy to the screen.
QRegion OutlineRegion(TPoint p, TPoint s, const TPoint* p0 = nullptr, TPoint s0 = {}) {
    const TSides now = OutlineSides(p, s);
    const TSides before = p0 ? OutlineSides(*p0, s0) : TSides{};
    QRegion r;
    for (int i = 0; i < 4; ++i) {
        const QRect& a = now.side[i];
        const QRect& b = before.side[i];
        const QRect both = a.united(b);
        const long long spare = static_cast<long long>(both.width()) * both.height() -
                                static_cast<long long>(a.width()) * a.height() -
                                static_cast<long long>(b.width()) * b.height();
        if (spare <= 16LL * std::max(both.width(), both.height()))
            r += both;
        else
            r += QRegion(a) + b;
    }
    return r;
}

// A widget position as a client point; positions beyond the 16-bit range (a drag far outside
// the window) stay outside the client area instead of wrapping into it.
TPoint ClientPoint(const QPoint& p) {
    return TPoint(std::clamp(p.x(), -32768, 32767), std::clamp(p.y(), -32768, 32767));
}

unsigned int Keys(const QMouseEvent* e) {
    unsigned int ui = 0;
    if (e->modifiers() & Qt::ShiftModifier) ui |= 0x0004;
    if (e->modifiers() & Qt::ControlModifier) ui |= 0x0008;
    return ui;
}

}  // namespace

void TRugWindow::mousePressEvent(QMouseEvent* event) {
    const TPoint p = ClientPoint(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        EvLButtonDown(Keys(event), p);
    else if (event->button() == Qt::RightButton)
        EvRButtonDown(Keys(event), p);
    else
        return;
    // A click may change the view, the magnifier or the design: the commands follow.
    emit StateChanged();
}

void TRugWindow::mouseMoveEvent(QMouseEvent* event) {
    EvMouseMove(Keys(event), ClientPoint(event->position().toPoint()));
}

void TRugWindow::leaveEvent(QEvent* event) {
    TCanvas::leaveEvent(event);
    EvMouseMove(0, TPoint(-1, -1));
}

// The pages take the clicks on their own buttons; in the design view a click magnifies or goes
// to the colouring panel.
void TRugWindow::EvLButtonDown(unsigned int ui, TPoint point) {
    if (Pages.EvLButtonDown(point)) return;
    if (zoom == 1) {
        Fantasma();
        zoom = 2;
        Rug->Zoom(2, point);
        WindowServices->Invalidate();
    } else if (color == 1) {
        TColorPanel panel(*Rug, WindowServices.get(), &Fabrics.Library());
        TDesign before = Rug->Value();
        panel.EvLButtonDown(ui, point);
        if (Files.Record(panel.Step(), std::move(before))) WarnShelf();
        Files.IsDirty = 1;
    }
}

// A strand made plain, tweed or plaid is part of the design: only a choice that changed it
// makes the design unsaved.
void TRugWindow::EvRButtonDown(unsigned int ui, TPoint point) {
    if (color != 1) return;
    TColorPanel panel(*Rug, WindowServices.get(), &Fabrics.Library());
    TDesign before = Rug->Value();
    if (panel.EvRButtonDown(ui, point)) Files.IsDirty = 1;
    if (Files.Record(panel.Step(), std::move(before))) WarnShelf();
    ShowHint(point);
}

void TRugWindow::ShowHint(TPoint point) {
    std::string hint;
    if (color == 1 && Pages.operacion == TPages::kDesign && !PreviewShown())
        hint = TColorPanel(*Rug, WindowServices.get(), &Fabrics.Library()).Hint(point);
    const QString text = QString::fromStdString(Printable(hint));
    if (text == hint_) return;
    hint_ = text;
    emit PanelHint(text);
}

void TRugWindow::EvMouseMove(unsigned int, TPoint point) {
    ShowHint(point);
    const TSize c = WindowServices->ClientSize();
    const TRect client(0, 0, c.cx, c.cy);
    if (client.Contains(point) && (!TColorPanel::kArea.Contains(point) || color == 0)) {
        Fantasma(point);
        fantasma = 1;
    } else {
        if (fantasma == 1) Fantasma();
        fantasma = 0;
    }
}

TPoint TRugWindow::OutlineSize() const {
    const TSize c = WindowServices->ClientSize();
    const double s = static_cast<double>(Rug->Zoom()) / 0.8;
    return TPoint(static_cast<int>(s * c.cx), static_cast<int>(s * c.cy));
}

void TRugWindow::DrawOutline(TDC& dc) const { dc.Rectangle(P1.x, P1.y, P1.x + Fant.x, P1.y + Fant.y); }

// The outline inverts the pixels under its border, so drawing it again where it is removes it.
// Only an outline that is on the canvas is erased, with the size it was drawn at: erasing one
// that is not there would leave a stray rectangle behind.
// Only the sides of the two outlines are copied to the screen, so a move costs the same
// whatever is drawn under it.
void TRugWindow::Fantasma(TPoint P) {
    if (zoom != 1) return;
    const TPoint before = P1, beforeSize = Fant;
    const bool wasOn = outlineOn_;
    Draw(
        [&](TDC& dc) {
            dc.SetRop(TRop::Invert);
            dc.SelectStockBrush(TStockBrush::Hollow);
            if (outlineOn_) DrawOutline(dc);
            Fant = OutlineSize();
            P1 = P;
            DrawOutline(dc);
            outlineOn_ = true;
            dc.SetRop(TRop::CopyPen);
        },
        OutlineRegion(P, OutlineSize(), wasOn ? &before : nullptr, beforeSize));
}

void TRugWindow::Fantasma() {
    if (zoom != 1 || !outlineOn_) return;
    Draw(
        [&](TDC& dc) {
            dc.SetRop(TRop::Invert);
            dc.SelectStockBrush(TStockBrush::Hollow);
            DrawOutline(dc);
            outlineOn_ = false;
            dc.SetRop(TRop::CopyPen);
        },
        OutlineRegion(P1, Fant));
}
