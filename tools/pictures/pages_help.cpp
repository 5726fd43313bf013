// The ten pages of instructions for designing a rug with the program.
#include <QPainterPath>
#include <algorithm>

#include "designs.h"
#include "mockups.h"
#include "page_painter.h"
#include "pages.h"
#include "platform/qt/qt_dc.h"

namespace {

// The text column ends at x 342, ten pixels before the illustrations that start at 352. A page
// puts its first block at kTop and starts the next at the y the one before returned, so a longer
// text pushes down what follows it in the column.
constexpr int kTextX = 20, kTextW = 322, kTop = 82;
const QRect kArt(352, 80, 276, 334);

using designs::Record;

// The text flows down the left column by the returned y, while the dialog and the four rugs stand
// at fixed places on the right, so a longer text moves no picture. The things to be seen on the
// page must be drawn before Finish, which ends the painting.
QImage Page1() {
    TPagePainter page;
    page.Banner(QStringLiteral("1. Product, shape and size"), QStringLiteral("Program Instructions"));
    int y = page.Paragraph(kTextX, kTop, kTextW,
                           QStringLiteral("Start every design by saying what to braid. Choose *Product, Shape and "
                                          "Size* in the *Tools* menu, or press the tool-bar button with the oval "
                                          "rug and its arrows."));
    y = page.Bullets(kTextX, y, kTextW,
                     {QStringLiteral("*Shape*: Oval, Round, Rectangular, or Rectangular with Fringes."),
                      QStringLiteral("*Material*: Wool, Cotton or Polyester."),
                      QStringLiteral("*Size (inches)*: type the finished Width and Length."),
                      QStringLiteral("*Coloring*: Solid Turns, or Multicolor (page 6)."),
                      QStringLiteral("*Product to design*: Rugs, Chair Pads, Stair Treads or Placemats.")});
    y = page.Paragraph(kTextX, y, kTextW,
                       QStringLiteral("Press *OK*: the design is drawn to scale, loop by loop, with the braid of "
                                      "the product."));
    page.Paragraph(kTextX, y, kTextW,
                   QStringLiteral("A round design takes its length from its width; an oval with equal sides "
                                  "becomes round; a rug 30 inches or less across either side becomes Stair Treads."),
                   12);
    TMockups m(page.P());
    m.FormatDialog(QRect(352, 82, 276, 172));
    // One row for each thumbnail: the shape number and the two sides that Record takes, then the
    // caption. The names are plain Latin-1 literals, as fromLatin1 below expects, so a letter
    // outside that set would come out wrong.
    const struct {
        int shape;
        float w, l;
        const char* name;
    } shapes[] = {{0, 20.0f, 32.0f, "Oval"},
                  {1, 20.0f, 20.0f, "Round"},
                  {2, 20.0f, 30.0f, "Rectangular"},
                  {3, 16.0f, 30.0f, "With Fringes"}};
    for (int i = 0; i < 4; ++i) {
        // The four cells form two columns and two rows: i % 2 picks the column and i / 2 the row.
        // For i = 3 the cell starts at 352 + 140 = 492 and 264 + 76 = 340. With cells of 136 by
        // 74, four pixels stay free between columns and two between rows.
        const QRect r(352 + 140 * (i % 2), 264 + 76 * (i / 2), 136, 74);
        // The rug is drawn for the top 56 pixels of the cell, and the remaining 18 hold the
        // caption: a gap of 2 and a line of 16.
        const QImage rug = TRugArt::Rug(Record(shapes[i].shape, shapes[i].w, shapes[i].l), designs::RectColours(),
                                        QSize(r.width(), 56));
        // DrawFit returns the place the rug really took, centred in its box. A flat rug ends above
        // the bottom of the box, and the caption follows d.bottom() so that it stays close under
        // the picture.
        const QRectF d = TRugArt::DrawFit(page.P(), rug, QRectF(r.left(), r.top(), r.width(), 56));
        page.Caption(QRect(r.left(), static_cast<int>(d.bottom()) + 2, r.width(), 16),
                     QString::fromLatin1(shapes[i].name));
    }
    page.PageButtons(1, pages::kInstructionPages);
    return page.Finish();
}

// Here the text takes 600 pixels, nearly the whole page width, because the panel below is too wide
// for the right column. The same series vector feeds the panel and the small rug, which keeps the
// two pictures in agreement.
QImage Page2() {
    TPagePainter page;
    page.Banner(QStringLiteral("2. The coloring view"), QStringLiteral("Program Instructions"));
    const int w = 600;
    int y = page.Paragraph(kTextX, kTop, w,
                           QStringLiteral("Choose *Color* in the *Tools* menu (the prism button). The window shows "
                                          "COLORING YOUR RUG: the series of your design, four at a time."));
    y = page.Bullets(kTextX, y, w,
                     {QStringLiteral("A *series* is a run of turns braided with the same three strands. The first, "
                                     "CENTER, starts in the middle; SERIES 1, 2, \u2026 follow outward."),
                      QStringLiteral("The number under the title is the series' number of turns; the three bands "
                                     "are the colors of its three strands."),
                      QStringLiteral("The blue arrows show the series before and after."),
                      QStringLiteral("Choose *Color* again to see the rug drawn with its new colors.")});
    const auto series = designs::Harvest();
    // Panel returns a cut of 460 by 180 pixels. The card below is sized for it: 468 by 186 leaves
    // 4 pixels at the sides and 3 above and below. A change to the cut in TRugArt::Panel needs the
    // same change here.
    const QImage panel = TRugArt::Panel(designs::HarvestRecord(), series);
    // The panel at its own size, as the window shows it.
    const int top = std::max(y + 4, 236);
    page.Card(QRect(12, top, 468, 186));
    page.P().drawImage(QPoint(16, top + 3), panel);
    page.Caption(QRect(12, top + 188, 468, 16), QStringLiteral("The coloring view of the example rug"));
    const QImage rug = TRugArt::Rug(designs::HarvestRecord(), series, QSize(140, 140));
    // The box starts 8 pixels right of the card, which ends at 480, and keeps the right margin at
    // 628. The 20 pixels added to top set the rug lower than the panel's upper edge.
    const QRectF d = TRugArt::DrawFit(page.P(), rug, QRectF(488, top + 20, 140, 140));
    page.Caption(QRect(484, static_cast<int>(d.bottom()) + 4, 148, 30), QStringLiteral("The same rug drawn"));
    page.PageButtons(2, pages::kInstructionPages);
    return page.Finish();
}

// The picture shows the result of typing turns: a round rug with three series whose counts are
// repeated in the caption as words. The counts in the vector and the caption have to be changed
// together.
QImage Page3() {
    TPagePainter page;
    page.Banner(QStringLiteral("3. Turns"), QStringLiteral("Program Instructions"));
    int y = page.Paragraph(kTextX, kTop, kTextW,
                           QStringLiteral("In the coloring view, click the *number* of a series to give it another "
                                          "number of turns. Type the number and press *OK*."));
    y = page.Bullets(kTextX, y, kTextW,
                     {QStringLiteral("The turns always add up to the width of the design: a 31 inch rug of "
                                     "1\u00BC inch braid has 12 turns."),
                      QStringLiteral("More turns for a series are taken from the outer series, the last first."),
                      QStringLiteral("Fewer turns go to the last series. If it was the last, a new series "
                                     "follows in dark red, grey and dark blue."),
                      QStringLiteral("A series left with no turns is removed.")});
    page.Paragraph(kTextX, y, kTextW,
                   QStringLiteral("Set the turns from the center outward: first CENTER, then SERIES 1, and so on."),
                   12);
    TMockups m(page.P());
    m.TurnsDialog(QRect(380, 86, 220, 86), QStringLiteral("Number of Turns:"), QStringLiteral("4"));
    using A = TRugArt;
    // The numbers are 4 + 3 + 5 = 12 turns, the count the text names in its example.
    // TRugArt::Apply treats them as shares of the design's width, so their proportions decide the
    // drawing. The first entry is the center and the others follow outward.
    const std::vector<TRugArt::TSeries> s{{4, {A::kNavy, A::kGold, A::kNavy}},
                                          {3, {A::kCream, A::kSlate, A::kCream}},
                                          {5, {A::kBurgundy, A::kNavy, A::kBurgundy}}};
    const QImage rug = TRugArt::Rug(Record(1, 30.0f, 30.0f), s, QSize(180, 180));
    const QRectF d = TRugArt::DrawFit(page.P(), rug, QRectF(400, 186, 180, 180));
    page.Caption(QRect(352, static_cast<int>(d.bottom()) + 4, 276, 30),
                 QStringLiteral("CENTER 4 turns, SERIES 1 3 turns,\nSERIES 2 5 turns"));
    page.PageButtons(3, pages::kInstructionPages);
    return page.Finish();
}

// Two strips that differ in one strand show what a click on a band changes, with an arrow from the
// upper to the lower. Below them the example rug fills the rest of the column.
QImage Page4() {
    TPagePainter page;
    page.Banner(QStringLiteral("4. Colors"), QStringLiteral("Program Instructions"));
    int y = page.Paragraph(kTextX, kTop, kTextW,
                           QStringLiteral("In the coloring view, click a *color band* to choose the color of that "
                                          "strand. The color dialog opens on the strand's color."));
    y = page.Bullets(kTextX, y, kTextW,
                     {QStringLiteral("Pick a basic color, or define one and add it to the *Custom Colors*."),
                      QStringLiteral("Press *OK*: the band shows the new color."),
                      QStringLiteral("The 16 custom colors stay for every color you choose until the program "
                                     "ends: keep the colors of your yarn there."),
                      QStringLiteral("Each strand of each series has its own color: three bands per series.")});
    page.Paragraph(kTextX, y, kTextW, QStringLiteral("Choose *Color* again to see the whole rug in its colors."));
    using A = TRugArt;
    // The two arrays must differ in the first strand and nowhere else, since the caption under
    // them says that the first strand went from red to green.
    const TColor before[3] = {A::kBurgundy, A::kCream, A::kNavy};
    const TColor after[3] = {A::kForest, A::kCream, A::kNavy};
    QPainter& p = page.P();
    page.Card(QRect(352, 84, 276, 170));
    // Both strips use 5 loops and a zoom of 0.8, so they come out alike and the colour is the one
    // difference to see. The returned rectangles b and a give the ends of the arrow.
    const QRectF b = TRugArt::DrawFit(p, TRugArt::Strip(before, 5, 0.8f), QRectF(364, 94, 252, 50));
    const QRectF a = TRugArt::DrawFit(p, TRugArt::Strip(after, 5, 0.8f), QRectF(364, 176, 252, 50));
    p.setPen(QPen(TPagePainter::kAccent, 2));
    // This is the middle of the card, 352 + 276 / 2, and also of both strip boxes, 364 + 252 / 2.
    // Moving the card or the boxes means moving this number too.
    const double cx = 490;
    // The shaft leaves 6 pixels free at both strips. The two lines after it form the head: they
    // start 6 pixels above the tip and 5 to either side of it, so the arrow points down at the
    // changed strip.
    p.drawLine(QPointF(cx, b.bottom() + 6), QPointF(cx, a.top() - 6));
    p.drawLine(QPointF(cx - 5, a.top() - 12), QPointF(cx, a.top() - 6));
    p.drawLine(QPointF(cx + 5, a.top() - 12), QPointF(cx, a.top() - 6));
    page.Caption(QRect(352, static_cast<int>(a.bottom()) + 4, 276, 16),
                 QStringLiteral("The first strand changed from red to green"));
    const QImage rug = TRugArt::Rug(designs::HarvestRecord(), designs::Harvest(), QSize(276, 140));
    // The rug is drawn for a height of 140 but has 134 on the page. If its trimmed picture is
    // higher than 134, DrawFit makes it smaller; otherwise it keeps its pixels.
    const QRectF d = TRugArt::DrawFit(p, rug, QRectF(352, 262, 276, 134));
    page.Caption(QRect(352, static_cast<int>(d.bottom()) + 2, 276, 16), QStringLiteral("Three bands for every series"));
    page.PageButtons(4, pages::kInstructionPages);
    return page.Finish();
}

// The column goes from the dialog and two flat swatches to a close-up of the braid and then a
// whole rug, so the reader sees the same patterns at several sizes.
QImage Page5() {
    TPagePainter page;
    page.Banner(QStringLiteral("5. Tweed and plaid"), QStringLiteral("Program Instructions"));
    int y = page.Paragraph(kTextX, kTop, kTextW,
                           QStringLiteral("A strand can be more than one flat color. *Right-click* its color band: "
                                          "the *Special* dialog offers None, Tweed and Plaids."));
    y = page.Bullets(kTextX, y, kTextW,
                     {QStringLiteral("*Tweed*: the strand's color and a second color in small squares."),
                      QStringLiteral("*Plaids*: the strand's color crossed by thin lines of the second color."),
                      QStringLiteral("The second color starts black. Click the small square at the right end of "
                                     "the band to choose it."),
                      QStringLiteral("*None* makes the strand plain again."),
                      QStringLiteral("Multicolor colors can be tweed or plaid too.")});
    TMockups m(page.P());
    m.SpecialDialog(QRect(356, 84, 154, 96), 1);
    using A = TRugArt;
    QPainter& p = page.P();
    // The kind is the number that TRugArt::Pattern stores for the strand: 1 gives the tweed and 2
    // the plaid. Colour a is the strand's own and b the second one.
    const struct {
        signed char kind;
        TColor a, b;
        const char* name;
    } swatches[] = {{1, A::kRust, A::kBlack, "Tweed"}, {2, A::kCream, A::kNavy, "Plaids"}};
    for (int i = 0; i < 2; ++i) {
        // The second swatch lies 46 pixels lower: 26 for the swatch, the caption's 16 with a small
        // gap above it, and a little space before the next.
        const QRect sw(526, 88 + 46 * i, 96, 26);
        QImage tile = TQtDC::ToQImage(TRugArt::Pattern(swatches[i].kind, swatches[i].a, swatches[i].b));
        // The pattern measures 8 by 8 pixels, so 16 by 16 doubles it. QImage::scaled does not
        // smooth unless told to, which keeps the small squares and lines sharp. As a brush the
        // tile repeats over the whole swatch.
        tile = tile.scaled(16, 16);  // each pixel of the pattern shown twice its size
        p.setBrush(QBrush(tile));
        p.setPen(QColor(80, 70, 60));
        p.drawRect(sw);
        page.Caption(QRect(sw.left(), sw.bottom() + 2, sw.width(), 16), QString::fromLatin1(swatches[i].name));
    }
    // After the turns come three strand colours, three kinds and three second colours, matched by
    // position: rust tweed with black, cream plaid with navy, plain forest. The last second colour
    // can stay empty because a strand of kind 0 does not use it. The single turn has no effect on
    // the strip, as a lone series takes the full count.
    const TRugArt::TSeries close{1, {A::kRust, A::kCream, A::kForest}, {1, 2, 0}, {A::kBlack, A::kNavy, {}}};
    const QRectF c = TRugArt::DrawFit(p, TRugArt::Strip(close, 5, 0.8f), QRectF(364, 190, 252, 50));
    page.Caption(QRect(352, static_cast<int>(c.bottom()) + 2, 276, 16),
                 QStringLiteral("Close up: a tweed strand and a plaid strand"));
    const QImage rug = TRugArt::Rug(Record(0, 25.0f, 38.0f), designs::TweedColours(), QSize(260, 130));
    const QRectF d = TRugArt::DrawFit(page.P(), rug, QRectF(360, 262, 260, 130));
    page.Caption(QRect(352, static_cast<int>(d.bottom()) + 4, 276, 16),
                 QStringLiteral("Tweed and plaid strands in a rug"));
    page.PageButtons(5, pages::kInstructionPages);
    return page.Finish();
}

// The rug is drawn from designs::MultiColours, and so are the boxes under it, with their colours
// and percentages. The caption between them is typed by hand and has to follow a change of that
// list.
QImage Page6() {
    TPagePainter page;
    page.Banner(QStringLiteral("6. Multicolor and Color Mixer"), QStringLiteral("Program Instructions"));
    int y = page.Paragraph(kTextX, kTop, kTextW,
                           QStringLiteral("In *Product, Shape and Size* choose *Multicolor*. Instead of turns you "
                                          "give a list of colors, each with its share of the braid."));
    y = page.Bullets(kTextX, y, kTextW,
                     {QStringLiteral("In the coloring view each box is one color; its number is the percentage."),
                      QStringLiteral("Click the number to change the percentage: the total stays 100%."),
                      QStringLiteral("Click the band to change the color; right-click it for tweed or plaid."),
                      QStringLiteral("Then choose *Color Mixer*: the program scatters the colors over the braid at "
                                     "random, in those shares.")});
    page.Paragraph(kTextX, y, kTextW,
                   QStringLiteral("*Color Mixer* in the *Tools* menu (the rainbow and magic wand) mixes the colors "
                                  "anew each time. A new percentage shows on the rug after the next mix. It is "
                                  "offered only for multicolor designs."));
    const QImage rug = TRugArt::Multicolor(Record(0, 31.0f, 50.0f), designs::MultiColours(), QSize(256, 200));
    page.Card(QRect(352, 84, 276, 220));
    // The box lies 10 pixels inside the card on all four sides: 352 + 10, 84 + 10, 276 - 20 and
    // 220 - 20.
    const QRectF d = TRugArt::DrawFit(page.P(), rug, QRectF(362, 94, 256, 200));
    page.Caption(QRect(352, static_cast<int>(d.bottom()) + 12, 276, 16),
                 QStringLiteral("Navy 30%, cream 30%, red 25%, gold 15%"));
    const auto colours = designs::MultiColours();
    QPainter& p = page.P();
    // Boxes of 54 pixels at steps of 64 leave 10 between them. Four colours run from 366 to 366 +
    // 3 * 64 + 54 = 612, inside the column's end at 628; a fifth would run past it.
    int x = 366;
    p.setFont(TPagePainter::Sans(11, true));
    for (const auto& c : colours) {
        // The pen is set twice in a round, brown for the outline and ink for the number, because
        // both drawRect and drawText use the current pen.
        p.setPen(QColor(80, 70, 60));
        // A colour of a multicolour list is read from its first strand, and its share from turns,
        // which here means a percentage and not a number of turns.
        p.setBrush(QColor(c.strand[0].r, c.strand[0].g, c.strand[0].b));
        p.drawRect(QRect(x, 350, 54, 20));
        p.setPen(TPagePainter::kInk);
        // In the pattern %1 is replaced by the number and the last percent sign stays as text, so
        // 30 becomes 30%.
        p.drawText(QRect(x, 372, 54, 16), Qt::AlignCenter, QStringLiteral("%1%").arg(c.turns));
        x += 64;
    }
    page.PageButtons(6, pages::kInstructionPages);
    return page.Finish();
}

// The page draws one small window twice with the same record, series and size, first fitted and
// then zoomed at a point. These three must stay equal in both calls, or the frame in the upper
// picture would not mark the part that the lower one shows.
QImage Page7() {
    TPagePainter page;
    page.Banner(QStringLiteral("7. Zoom"), QStringLiteral("Program Instructions"));
    int y = page.Paragraph(kTextX, kTop, kTextW,
                           QStringLiteral("To look at the braid closely, choose *Zoom* in the *Tools* menu (the "
                                          "magnifying glass)."));
    y = page.Steps(kTextX, y, kTextW,
                   {QStringLiteral("A frame follows the mouse over the design."),
                    QStringLiteral("Click where the part you want to see begins: that point comes to the top "
                                   "left corner, magnified."),
                    QStringLiteral("Choose *Zoom* again to see the whole design.")});
    page.Paragraph(kTextX, y, kTextW,
                   QStringLiteral("Zoom works in the drawing of the design; in the coloring view the frame keeps "
                                  "away from the panel."),
                   12);
    // One window of 274 by 140 pixels, before and after the click; the frame has the size the
    // program gives it, the fitted scale / 0.8 of the window.
    const QSize client(274, 140);
    const auto series = designs::Welcome();
    const SRug rec = Record(0, 31.0f, 50.0f);
    // View replaces this start value with the scale at which the whole design fits the window; the
    // frame's size is worked out from it below.
    float s = 0.3f;
    const QImage fitted = TRugArt::View(rec, series, client, nullptr, &s);
    // The click, in pixels from the window's own top left corner. View takes it in that form, and
    // the frame is placed by adding it to top, at 353 + 52 = 405 and 86 + 36 = 122.
    const QPoint at(52, 36);
    const QImage zoomed = TRugArt::View(rec, series, client, &at);
    QPainter& p = page.P();
    const QPoint top(353, 86), bottom(353, 250);
    p.setPen(QPen(QColor(120, 104, 90), 1));
    // Without this a brush left in the painter would fill the rectangles below and cover the
    // pictures they surround.
    p.setBrush(Qt::NoBrush);
    p.drawImage(top, fitted);
    // A one-pixel outline covers one pixel more than the rectangle's width and height. Starting
    // one pixel outside and adding one to the size puts the lines just around the picture: it
    // fills x 353 to 626, and the lines fall on 352 and 627.
    p.drawRect(QRect(top - QPoint(1, 1), client + QSize(1, 1)));
    p.drawImage(bottom, zoomed);
    p.drawRect(QRect(bottom - QPoint(1, 1), client + QSize(1, 1)));
    // The frame covers the part of the window that fills it once magnified. With s = 0.3 the
    // factor is 0.375, so 274 by 140 gives 102 by 52 after the cast drops the fractions. A smaller
    // fitted scale gives a smaller frame.
    const QSize frame(static_cast<int>(s / 0.8 * client.width()), static_cast<int>(s / 0.8 * client.height()));
    const QRect f(top + at, frame);
    // The program inverts the pixels under the frame; on paper a white and black frame reads
    // the same on every colour.
    p.setPen(QPen(Qt::white, 3));
    p.drawRect(f);
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(f);
    // The two guide lines join the frame's lower corners to the upper corners of the magnified
    // picture. They are drawn first in a wide, partly transparent white and then in thin dashes,
    // so that the dashes stay readable over the rug.
    for (const QPen& pen : {QPen(QColor(255, 255, 255, 200), 3), QPen(TPagePainter::kAccent, 1, Qt::DashLine)}) {
        p.setPen(pen);
        p.drawLine(f.bottomLeft(), bottom);
        p.drawLine(f.bottomRight(), bottom + QPoint(client.width(), 0));
    }
    // These captions stand at fixed heights because the pictures are not trimmed: the upper one
    // ends at 86 + 140 = 226 and the lower one at 250 + 140 = 390.
    page.Caption(QRect(352, 228, 276, 16), QStringLiteral("The frame at the click"));
    page.Caption(QRect(352, 394, 276, 16), QStringLiteral("Magnified"));
    page.PageButtons(7, pages::kInstructionPages);
    return page.Finish();
}

// The open File menu is shown above a sheet with a folded-off corner that stands for a saved
// design. The menu's items are typed here and have to follow the program's menu by hand.
QImage Page8() {
    TPagePainter page;
    page.Banner(QStringLiteral("8. Saving your design"), QStringLiteral("Program Instructions"));
    int y = page.Paragraph(kTextX, kTop, kTextW,
                           QStringLiteral("Designs are kept in files ending in *.RUG*. The *File* menu has:"));
    y = page.Bullets(kTextX, y, kTextW,
                     {QStringLiteral("*Save As*: keep the design under a new name."),
                      QStringLiteral("*Save*: keep it again under its name; you are asked \u201CDo really want "
                                     "to overwrite?\u201D."),
                      QStringLiteral("*Open*: read a design saved before."),
                      QStringLiteral("*New*: start again with an oval wool rug of 31 by 50 inches.")});
    page.Paragraph(kTextX, y, kTextW,
                   QStringLiteral("Before New, Open or leaving the program you are asked whether to save a changed "
                                  "design. Original designs you bought cannot be overwritten: save them with "
                                  "*Save As* under another name."),
                   12);
    TMockups m(page.P());
    // The 0 opens File, the first title of the bar, and the 3 highlights Save As, counting from 0.
    // An item added before Save As shifts that number.
    m.Menu(QRect(356, 84, 268, 200), {QStringLiteral("File"), QStringLiteral("Tools"), QStringLiteral("Help")}, 0,
           {QStringLiteral("New"), QStringLiteral("Open"), QStringLiteral("Save"), QStringLiteral("Save As"),
            QStringLiteral("Rug Order"), QString(), QStringLiteral("Print"), QString(), QStringLiteral("Exit")},
           3);
    QPainter& p = page.P();
    // The sheet is inset 20 pixels from the left and right of this rectangle, so the rug and the
    // name, which are centred in the rectangle, are centred on the sheet as well.
    const QRect file(466, 292, 150, 104);
    p.setPen(QPen(QColor(120, 104, 90), 1.2));
    p.setBrush(Qt::white);
    QPainterPath doc;
    doc.moveTo(file.left() + 20, file.top());
    // The outline runs clockwise from the top left. It stops 40 pixels before the rectangle's
    // right side and slants down to 20, which cuts a corner of 20 by 20. Closing the path draws
    // the left edge.
    doc.lineTo(file.right() - 40, file.top());
    doc.lineTo(file.right() - 20, file.top() + 20);
    doc.lineTo(file.right() - 20, file.bottom());
    doc.lineTo(file.left() + 20, file.bottom());
    doc.closeSubpath();
    p.drawPath(doc);
    // The rug takes 40 pixels starting 24 below the top, under the cut corner, and ends at 356.
    // The name starts at 373, so the two do not touch.
    TRugArt::DrawFit(p, TRugArt::Rug(designs::HarvestRecord(), designs::Harvest(), QSize(58, 40)),
                     QRectF(file.left() + 26, file.top() + 24, file.width() - 52, 40));
    p.setFont(TPagePainter::Sans(11, true));
    p.setPen(TPagePainter::kInk);
    p.drawText(QRect(file.left(), file.bottom() - 22, file.width(), 18), Qt::AlignCenter,
               QStringLiteral("HARVEST.RUG"));
    page.PageButtons(8, pages::kInstructionPages);
    return page.Finish();
}

// The picture shows paper with a window printed on it. The text names page 10 for the order form,
// a number to correct by hand if the pages are put in another order.
QImage Page9() {
    TPagePainter page;
    page.Banner(QStringLiteral("9. Printing"), QStringLiteral("Program Instructions"));
    int y = page.Paragraph(kTextX, kTop, kTextW,
                           QStringLiteral("*Print* in the *File* menu (the printer button) prints what the window "
                                          "shows, on one page, in the window's proportions:"));
    y = page.Bullets(
        kTextX, y, kTextW,
        {QStringLiteral("the drawing of your design;"), QStringLiteral("the coloring view, while *Color* is on;"),
         QStringLiteral("the order form with your design's data, on the order page (page 10).")});
    page.Paragraph(kTextX, y, kTextW,
                   QStringLiteral("Choose the printer in the print dialog and press *Print*. The window is "
                                  "printed across the width of the paper from its top left corner. The welcome "
                                  "page, these instructions and the example page are not printed."),
                   12);
    TMockups m(page.P());
    // View is used and not Rug because the print holds the window as it is, white borders
    // included, while Rug trims them away. The 0 leaves out the text lines that Sheet can put
    // under the image.
    m.Sheet(QRect(396, 92, 190, 250),
            TRugArt::View(designs::HarvestRecord(), designs::Harvest(), QSize(640, 400), nullptr), 0);
    page.Caption(QRect(352, 360, 276, 16), QStringLiteral("\u201CBraided Rug by Orvane\u201D on paper"));
    page.PageButtons(9, pages::kInstructionPages);
    return page.Finish();
}

// The steps fill the left column, and the sheet stands at the same place and size as on page 9, so
// the two pages match.
QImage Page10() {
    TPagePainter page;
    page.Banner(QStringLiteral("10. Ordering your rug"), QStringLiteral("Program Instructions"));
    int y = page.Steps(kTextX, kTop, kTextW,
                       {QStringLiteral("Choose *Rug Order* in the *File* menu (the parcel button): the order form "
                                       "appears."),
                        QStringLiteral("Choose *Print*. Under the form the printer writes RUG DATA: the size and "
                                       "kind of your design and one line for each series with its colors and "
                                       "turns."),
                        QStringLiteral("Fill in your name, address and telephone on the printed form."),
                        QStringLiteral("Send the form to Orvane, who braids the rug just as you designed it."),
                        QStringLiteral("Choose *Rug Order* again to return to your design.")});
    page.Paragraph(kTextX, y, kTextW,
                   QStringLiteral("Save your design as well (page 8), so that you can change it and order it "
                                  "again."),
                   12);
    TMockups m(page.P());
    // The form is the program's own order page, so a change to pages::Order shows here as well.
    // The five lines under it stand for the RUG DATA that the printer adds.
    m.Sheet(QRect(396, 92, 190, 250), pages::Order(), 5);
    page.Caption(QRect(352, 360, 276, 16), QStringLiteral("The printed order form"));
    page.PageButtons(10, pages::kInstructionPages);
    return page.Finish();
}

}  // namespace

// Draws the page anew at each call. A number outside 1 to 10 gives a null image, which a caller
// can tell by isNull. A further page needs its function, a case here and a higher
// kInstructionPages, which also goes to the page buttons; page numbers inside the texts are
// changed by hand.
QImage pages::Instructions(int n) {
    switch (n) {
        case 1: return Page1();
        case 2: return Page2();
        case 3: return Page3();
        case 4: return Page4();
        case 5: return Page5();
        case 6: return Page6();
        case 7: return Page7();
        case 8: return Page8();
        case 9: return Page9();
        case 10: return Page10();
        default: return QImage();
    }
}
