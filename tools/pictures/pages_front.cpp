// The welcome page, the order form and the example page.
#include <QPainterPath>

#include "designs.h"
#include "page_painter.h"
#include "pages.h"
#include "platform/qt/qt_dc.h"

namespace {

// Leaves the lowest 16 pixels of r to the caption, then sets it 3 pixels under the picture as
// drawn, not under r, so a flat rug keeps its label close. The caption box is 10 pixels wider than
// r on both sides, for longer labels.
void SmallRug(TPagePainter& page, const QImage& rug, const QRect& r, const QString& label) {
    const QRectF drawn = TRugArt::DrawFit(page.P(), rug, QRectF(r.left(), r.top(), r.width(), r.height() - 16));
    page.Caption(QRect(r.left() - 10, static_cast<int>(drawn.bottom()) + 3, r.width() + 20, 16), label);
}

}  // namespace

// Paints from back to front: ground, braid, lettering, large rug, card with small rugs, button. p
// refers to the painter inside page, so the drawing has to be complete before Finish.
QImage pages::Welcome() {
    TPagePainter page;
    QPainter& p = page.P();
    QLinearGradient g(0, 0, 0, 480);
    g.setColorAt(0, QColor(252, 248, 238));
    g.setColorAt(1, QColor(240, 229, 206));
    p.fillRect(QRect(0, 0, 640, 480), g);

    static const TColor strands[3] = {TRugArt::kBurgundy, TRugArt::kGold, TRugArt::kNavy};
    const QImage braid = TRugArt::Strip(strands, 70);
    if (!braid.isNull()) {
        // Set without save, so unlike in Banner it stays on after the loop.
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        const double w = braid.width() * 14.0 / braid.height();
        for (double x = -4; x < 640; x += w - 4) p.drawImage(QRectF(x, 0, w, 14), braid);
    }

    p.setPen(TPagePainter::kAccent);
    p.setFont(TPagePainter::Serif(58));
    p.drawText(QRect(24, 22, 480, 70), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("PLEXARO"));
    // Measured with the 58-pixel font just set and with the trailing blank, so that "2.0" follows
    // the name at whatever width the font gives.
    const int titleW = QFontMetrics(p.font()).horizontalAdvance(QStringLiteral("PLEXARO "));
    p.setPen(QColor(190, 140, 40));
    p.drawText(QRect(24 + titleW, 22, 200, 70), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("2.0"));
    p.setPen(TPagePainter::kInk);
    p.setFont(TPagePainter::Sans(15));
    p.drawText(QRect(28, 92, 480, 22), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Design your own braided rug, turn by turn"));

    const QImage rug = TRugArt::Rug(designs::Record(0, 31.0f, 50.0f), designs::Welcome(), QSize(470, 330));
    TRugArt::DrawFit(p, rug, QRectF(24, 128, 470, 330));

    p.setFont(TPagePainter::Sans(11));
    p.setPen(QColor(110, 96, 84));
    p.drawText(QRect(24, 458, 480, 18), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Rugs \u00B7 Chair Pads \u00B7 Stair Treads \u00B7 Placemats   \u2014   by Orvane"));

    // The card goes first because its fill would cover the rugs. The three cells are 100 high and
    // 112 apart; the 84 in the rug sizes is the height SmallRug leaves above the caption.
    page.Card(QRect(512, 24, 116, 352));
    SmallRug(page, TRugArt::Rug(designs::Record(1, 30.0f, 30.0f), designs::RoundColours(), QSize(96, 84)),
             QRect(522, 34, 96, 100), QStringLiteral("Round"));
    SmallRug(page, TRugArt::Rug(designs::Record(2, 24.0f, 36.0f, 0), designs::RectColours(), QSize(96, 84)),
             QRect(522, 146, 96, 100), QStringLiteral("Rectangular"));
    SmallRug(page, TRugArt::Rug(designs::Record(3, 24.0f, 36.0f), designs::RoundColours(), QSize(96, 84)),
             QRect(522, 258, 96, 100), QStringLiteral("With fringes"));

    // At 84 pixels high this gets the large layout of Button.
    page.Button(QRect(525, 391, 90, 84), QStringLiteral("Enter"), QStringLiteral("Start designing"));
    return page.Finish();
}

QImage pages::Order() {
    TPagePainter page;
    page.Banner(QStringLiteral("Rug Order"), QStringLiteral("Order form"));
    QPainter& p = page.P();
    // A label and the line to write on, up to the right edge.
    auto field = [&](int x, int y, int right, const QString& label) {
        p.setPen(TPagePainter::kInk);
        p.setFont(TPagePainter::Sans(12, true));
        // An empty label makes the line start at x itself, as in the two continuation lines under
        // "Colors:". right is a position on the page, not a length.
        const int lw = label.isEmpty() ? 0 : QFontMetrics(p.font()).horizontalAdvance(label) + 6;
        p.drawText(QPoint(x, y), label);
        p.setPen(QPen(QColor(120, 104, 90), 1));
        p.drawLine(QPointF(x + lw, y + 2.5), QPointF(right, y + 2.5));
    };
    auto boxes = [&](int x, int y, const QString& label, const QStringList& options) {
        p.setPen(TPagePainter::kInk);
        p.setFont(TPagePainter::Sans(12, true));
        p.drawText(QPoint(x, y), label);
        // A fixed distance from x, so the first boxes of the three rows stand under one another. A
        // label has to be narrower than 78 pixels.
        int cx = x + 78;
        p.setFont(TPagePainter::Sans(12));
        for (const QString& o : options) {
            p.setPen(QPen(QColor(120, 104, 90), 1));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(cx + 0.5, y - 10.5, 10, 10));
            p.setPen(TPagePainter::kInk);
            p.drawText(QPoint(cx + 15, y), o);
            // 15 pixels to the text, the text itself and a gap of 14: an option 40 wide puts the
            // next box 69 further on. Rows do not wrap, so the options must fit across the card.
            cx += 15 + QFontMetrics(p.font()).horizontalAdvance(o) + 14;
        }
    };

    page.Card(QRect(16, 80, 608, 122));
    page.Heading(28, 86, 300, QStringLiteral("Customer"));
    field(28, 126, 610, QStringLiteral("Name:"));
    field(28, 150, 610, QStringLiteral("Address:"));
    // Three fields share this row with 16 pixels between them: 356 to 372 and 476 to 492.
    field(28, 174, 356, QStringLiteral("City:"));
    field(372, 174, 476, QStringLiteral("State:"));
    field(492, 174, 610, QStringLiteral("ZIP:"));
    field(28, 196, 300, QStringLiteral("Telephone:"));
    field(316, 196, 610, QStringLiteral("E-mail:"));

    page.Card(QRect(16, 210, 608, 220));
    page.Heading(28, 216, 300, QStringLiteral("Your design"));
    boxes(28, 256, QStringLiteral("Product:"),
          {QStringLiteral("Rugs"), QStringLiteral("Chair Pads"), QStringLiteral("Stair Treads"),
           QStringLiteral("Placemats")});
    boxes(28, 280, QStringLiteral("Shape:"),
          {QStringLiteral("Oval"), QStringLiteral("Round"), QStringLiteral("Rectangular"),
           QStringLiteral("Rectangular with Fringes")});
    boxes(28, 304, QStringLiteral("Material:"),
          {QStringLiteral("Wool"), QStringLiteral("Cotton"), QStringLiteral("Polyester")});
    field(28, 328, 250, QStringLiteral("Width (inches):"));
    field(268, 328, 500, QStringLiteral("Length (inches):"));
    field(28, 352, 610, QStringLiteral("Colors:"));
    field(28, 376, 610, QString());
    field(28, 400, 610, QString());
    p.setFont(TPagePainter::Sans(11));
    p.setPen(QColor(110, 96, 84));
    p.drawText(
        QRect(28, 406, 590, 20), Qt::AlignLeft | Qt::AlignVCenter,
        QStringLiteral("Print this page with \u201CPrint\u201D: the data of your design is printed under the form."));
    field(28, 458, 330, QStringLiteral("Signature:"));
    field(350, 458, 480, QStringLiteral("Date:"));
    // field has changed the pen and the font, so both are set again.
    p.setFont(TPagePainter::Sans(11, true));
    p.setPen(TPagePainter::kAccent);
    p.drawText(QRect(490, 444, 134, 20), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Send to Orvane"));
    return page.Finish();
}

// The left column holds the rug and the arithmetic, the right one the steps and a table of the
// series. The numbers in the texts are typed in, while the table reads designs::Harvest(), so a
// change to that design has to be carried into the texts by hand.
QImage pages::Example() {
    TPagePainter page;
    page.Banner(QStringLiteral("Braiding your own Rug"), QStringLiteral("Plexaro 2.0 Plus example"));
    QPainter& p = page.P();
    const QImage rug = TRugArt::Rug(designs::HarvestRecord(), designs::Harvest(), QSize(326, 300));
    page.Card(QRect(12, 80, 334, 266));
    const QRectF drawn = TRugArt::DrawFit(p, rug, QRectF(16, 84, 326, 220));
    // Follows the picture as drawn. If that fills its box down to 304, the caption runs from 314
    // to 344 and still lies inside the card, which ends at 346.
    page.Caption(QRect(18, static_cast<int>(drawn.bottom()) + 10, 322, 30),
                 QStringLiteral("\u201CHarvest\u201D: oval wool rug, 31 by 50 inches, 12 turns"));

    // 31 / 1.25 is 24.8, of which the 24 whole widths count; at two widths a turn that makes 12.
    page.Paragraph(16, 356, 326,
                   QStringLiteral("Why 12 turns: 31 inches of 1\u00BC inch braid are 24 braid widths, and every "
                                  "turn adds one braid on each side. 3 + 2 + 3 + 2 + 2 = 12."),
                   12);
    int y = page.Heading(358, 80, 270, QStringLiteral("How it was made"));
    y = page.Steps(358, y, 270,
                   {QStringLiteral("*Product, Shape and Size*: Rugs, Oval, Wool, width 31, length 50, Solid Turns."),
                    QStringLiteral("*Color*: click each series' number and type its turns: 3, 2, 3, 2, 2."),
                    QStringLiteral("Click each color band and pick the strand's color."),
                    QStringLiteral("Right-click the middle band of SERIES 2 and choose *Tweed*."),
                    QStringLiteral("*Color* again to see the rug, then *Save As*.")},
                   12);

    // The series of the design, as the coloring view lists them.
    const auto series = designs::Harvest();
    // Indexed by series below, so the design may have at most five entries.
    const char* names[] = {"CENTER", "SERIES 1", "SERIES 2", "SERIES 3", "SERIES 4"};
    // Starts at 300, or lower if the steps ran longer. Five rows of 17 take 85 pixels, so ty must
    // not pass 367 if the table is to end above the footer at 452.
    int ty = std::max(y + 2, 300);
    p.setFont(TPagePainter::Sans(11, true));
    for (size_t i = 0; i < series.size(); ++i, ty += 17) {
        // Needed again in each row, because the swatches of the row above leave their own pen.
        p.setPen(TPagePainter::kInk);
        p.drawText(QRect(360, ty, 80, 16), Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(names[i]));
        p.drawText(QRect(430, ty, 60, 16), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("%1 turns").arg(series[i].turns));
        for (int s = 0; s < 3; ++s) {
            const TColor c = series[i].strand[s];
            const QRect sw(500 + 40 * s, ty + 2, 36, 12);
            // Kind 0 is a plain strand in its one colour; other kinds are filled with a tile made
            // from both colours. The tile repeats from the page's origin, not from the swatch's
            // corner.
            if (series[i].kind[s] != 0) {
                const QImage tile = TQtDC::ToQImage(TRugArt::Pattern(series[i].kind[s], c, series[i].second[s]));
                p.setBrush(QBrush(tile));
            } else {
                p.setBrush(QColor(c.r, c.g, c.b));
            }
            p.setPen(QColor(80, 70, 60));
            p.drawRect(sw);
        }
    }
    page.Footer(QStringLiteral("Open the instructions with \u201CProgram Instructions\u201D in the Help menu."));
    return page.Finish();
}
