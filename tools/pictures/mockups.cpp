/*
 * Paints imitation window parts with plain QPainter calls and puts them together into whole
 * dialogs, an opened menu and a tilted printout. A dialog method first calls Window, then places
 * its parts by fixed offsets from the body rectangle it gets back. The painter belongs to the
 * caller; methods that set pens, brushes or fonts do so between save and restore, so the caller's
 * settings survive. Later parts paint over earlier ones, so frames come before their contents.
 */
#include "mockups.h"

#include <QFontMetrics>

#include "page_painter.h"
#include "rug_art.h"

namespace {
const QColor kFace(236, 233, 226), kShadow(150, 146, 138), kTitle(52, 78, 130);
}

QRect TMockups::Window(const QRect& r, const QString& caption) {
    p_.save();
    p_.setPen(QPen(QColor(90, 90, 90), 1));
    p_.setBrush(kFace);
    // The half pixel puts the outline on pixel centres, which keeps it sharp under antialiasing: a
    // width of 100 gives lines at 0.5 and 99.5.
    p_.drawRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
    const QRect bar(r.left() + 1, r.top() + 1, r.width() - 2, 16);
    QLinearGradient g(bar.topLeft(), bar.topRight());
    g.setColorAt(0, kTitle);
    g.setColorAt(1, QColor(110, 140, 190));
    p_.fillRect(bar, g);
    p_.setPen(Qt::white);
    p_.setFont(TPagePainter::Sans(10, true));
    p_.drawText(bar.adjusted(5, 0, -20, 0), Qt::AlignLeft | Qt::AlignVCenter, caption);
    // The close box.
    const QRect close(bar.right() - 13, bar.top() + 2, 12, 12);
    p_.setPen(QColor(60, 60, 60));
    p_.setBrush(kFace);
    p_.drawRect(close);
    p_.drawLine(close.topLeft() + QPoint(3, 3), close.bottomRight() - QPoint(3, 3));
    p_.drawLine(close.topRight() + QPoint(-3, 3), close.bottomLeft() + QPoint(3, -3));
    p_.restore();
    // QRect::bottom() is the last row inside, hence the extra 1. For r at 0, 0 and 100 by 80, the
    // bar ends at row 16 and the body starts at 1, 17 and is 98 by 62, which leaves row 79 to the
    // border.
    return QRect(r.left() + 1, bar.bottom() + 1, r.width() - 2, r.bottom() - bar.bottom() - 1);
}

void TMockups::GroupBox(const QRect& r, const QString& title) {
    p_.save();
    p_.setFont(TPagePainter::Sans(9));
    const QFontMetrics fm(p_.font());
    // The frame's top edge runs through the middle of the title, so contents have to start below
    // the title, not at r.top().
    const int ty = r.top() + fm.height() / 2;
    p_.setPen(kShadow);
    p_.setBrush(Qt::NoBrush);
    p_.drawRect(QRectF(r.left() + 0.5, ty + 0.5, r.width() - 1, r.bottom() - ty - 1));
    const int tw = fm.horizontalAdvance(title) + 6;
    // Wipes out the frame line behind the title, so it comes after the frame and before the text.
    // It matches the body colour set by Window; on another ground the patch would show.
    p_.fillRect(QRect(r.left() + 6, r.top(), tw, fm.height()), kFace);
    p_.setPen(Qt::black);
    p_.drawText(QRect(r.left() + 8, r.top(), tw, fm.height()), Qt::AlignLeft | Qt::AlignVCenter, title);
    p_.restore();
}

// x and y are the top left of the 9-pixel circle. Nothing links radios to one another: the caller
// decides which one of a group is checked.
void TMockups::Radio(int x, int y, const QString& text, bool checked) {
    p_.save();
    p_.setPen(QColor(80, 80, 80));
    p_.setBrush(Qt::white);
    p_.drawEllipse(QRectF(x, y, 9, 9));
    if (checked) {
        p_.setPen(Qt::NoPen);
        p_.setBrush(Qt::black);
        p_.drawEllipse(QRectF(x + 2.5, y + 2.5, 4, 4));
    }
    p_.setPen(Qt::black);
    p_.setFont(TPagePainter::Sans(10));
    p_.drawText(QPointF(x + 13, y + 8.5), text);
    p_.restore();
}

void TMockups::Edit(const QRect& r, const QString& text) {
    p_.save();
    p_.setPen(kShadow);
    p_.setBrush(Qt::white);
    p_.drawRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
    p_.setPen(Qt::black);
    p_.setFont(TPagePainter::Sans(10));
    p_.drawText(r.adjusted(3, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
    p_.restore();
}

void TMockups::PushButton(const QRect& r, const QString& text, bool isDefault) {
    p_.save();
    p_.setPen(QPen(isDefault ? Qt::black : kShadow, isDefault ? 1.5 : 1));
    p_.setBrush(QColor(246, 244, 240));
    p_.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    p_.setPen(Qt::black);
    p_.setFont(TPagePainter::Sans(10));
    p_.drawText(r, Qt::AlignCenter, text);
    p_.restore();
}

// Here y is the text baseline, not the top as in Radio.
void TMockups::Label(int x, int y, const QString& text, int pixels) {
    p_.save();
    p_.setPen(Qt::black);
    p_.setFont(TPagePainter::Sans(pixels));
    p_.drawText(QPointF(x, y), text);
    p_.restore();
}

// The offsets do not adapt to r: the parts reach 271 pixels right of r.left() and 168 below
// r.top(), so r has to be larger than that.
void TMockups::FormatDialog(const QRect& r) {
    const QRect b = Window(r, QStringLiteral("Determine MATERIAL, SHAPE and SIZE"));
    const int x = b.left() + 4, y = b.top() + 4;
    GroupBox(QRect(x, y, 80, 124), QStringLiteral("Shape"));
    const char* shapes[] = {"Oval", "Round", "Rectangular", "Rectangular"};
    for (int i = 0; i < 4; ++i) Radio(x + 6, y + 18 + 20 * i, QString::fromLatin1(shapes[i]), i == 0);
    // Second line of the fourth shape: x + 19 is where Radio puts its text (6 + 13), and the
    // baseline is at 100 against 86.5 for the line above.
    Label(x + 19, y + 100, QStringLiteral("with Fringes"), 10);
    GroupBox(QRect(x + 84, y, 78, 58), QStringLiteral("Material"));
    const char* materials[] = {"Wool", "Cotton", "Polyester"};
    for (int i = 0; i < 3; ++i) Radio(x + 90, y + 16 + 13 * i, QString::fromLatin1(materials[i]), i == 0);
    GroupBox(QRect(x + 84, y + 60, 78, 64), QStringLiteral("Size (inches)"));
    Label(x + 90, y + 82, QStringLiteral("Width:"), 9);
    Edit(QRect(x + 122, y + 73, 36, 13), QStringLiteral("31.00"));
    Label(x + 90, y + 104, QStringLiteral("Length:"), 9);
    Edit(QRect(x + 122, y + 95, 36, 13), QStringLiteral("50.00"));
    GroupBox(QRect(x + 166, y, 100, 46), QStringLiteral("Coloring"));
    Radio(x + 172, y + 16, QStringLiteral("Solid Turns"), true);
    Radio(x + 172, y + 30, QStringLiteral("Multicolor"), false);
    GroupBox(QRect(x + 166, y + 50, 100, 74), QStringLiteral("Product to design:"));
    const char* products[] = {"Rugs", "Chair Pads", "Stair Treads", "Placemats"};
    for (int i = 0; i < 4; ++i) Radio(x + 172, y + 66 + 14 * i, QString::fromLatin1(products[i]), i == 0);
    PushButton(QRect(x + 56, y + 129, 56, 18), QStringLiteral("OK"), true);
    PushButton(QRect(x + 150, y + 129, 56, 18), QStringLiteral("Cancel"));
}

// Takes just the left, top and width from r; the opened box gets its size from the items and may
// reach below r.
void TMockups::Menu(const QRect& r, const QStringList& bar, int open, const QStringList& items, int highlighted) {
    p_.save();
    p_.setFont(TPagePainter::Sans(11));
    const QFontMetrics fm(p_.font());
    const QRect barRect(r.left(), r.top(), r.width(), 20);
    p_.setPen(kShadow);
    p_.setBrush(kFace);
    p_.drawRect(QRectF(barRect).adjusted(0.5, 0.5, -0.5, -0.5));
    int x = r.left() + 6, openX = x;
    for (int i = 0; i < bar.size(); ++i) {
        const int w = fm.horizontalAdvance(bar[i]) + 14;
        if (i == open) {
            openX = x;
            p_.fillRect(QRect(x, barRect.top() + 2, w, 16), kTitle);
            p_.setPen(Qt::white);
        } else {
            p_.setPen(Qt::black);
        }
        p_.drawText(QRect(x, barRect.top(), w, 20), Qt::AlignCenter, bar[i]);
        x += w;
    }
    int width = 0;
    for (const QString& s : items) width = std::max(width, fm.horizontalAdvance(s));
    width += 34;
    int h = 4;
    // The drawing loop below moves y by the same 7 and 19, so the numbers must change together.
    // Three items and a separator give 4 + 57 + 7 = 68.
    for (const QString& s : items) h += s.isEmpty() ? 7 : 19;
    const QRect box(openX, barRect.bottom() + 1, width, h);
    p_.setPen(QColor(90, 90, 90));
    p_.setBrush(QColor(250, 249, 246));
    p_.drawRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5));
    int y = box.top() + 2;
    for (int i = 0; i < items.size(); ++i) {
        if (items[i].isEmpty()) {
            p_.setPen(kShadow);
            p_.drawLine(box.left() + 4, y + 3, box.right() - 4, y + 3);
            y += 7;
            continue;
        }
        const QRect item(box.left() + 2, y, box.width() - 4, 19);
        // i counts separators too, so highlighted is an index into items as passed, not into the
        // visible entries.
        if (i == highlighted) {
            p_.fillRect(item, kTitle);
            p_.setPen(Qt::white);
        } else {
            p_.setPen(Qt::black);
        }
        p_.drawText(item.adjusted(16, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, items[i]);
        y += 19;
    }
    p_.restore();
}

void TMockups::TurnsDialog(const QRect& r, const QString& prompt, const QString& value) {
    const QRect b = Window(r, QStringLiteral("Coloring your Rug"));
    Label(b.left() + 10, b.top() + 18, prompt);
    Edit(QRect(b.left() + 10, b.top() + 24, b.width() - 20, 16), value);
    PushButton(QRect(b.right() - 124, b.bottom() - 24, 54, 18), QStringLiteral("OK"), true);
    PushButton(QRect(b.right() - 64, b.bottom() - 24, 54, 18), QStringLiteral("Cancel"));
}

void TMockups::SpecialDialog(const QRect& r, int chosen) {
    const QRect b = Window(r, QStringLiteral("Special"));
    GroupBox(QRect(b.left() + 8, b.top() + 6, 70, 66), QStringLiteral("Select:"));
    const char* kinds[] = {"None", "Tweed", "Plaids"};
    // A chosen outside 0 to 2 leaves the three radios empty.
    for (int i = 0; i < 3; ++i) Radio(b.left() + 16, b.top() + 24 + 15 * i, QString::fromLatin1(kinds[i]), i == chosen);
    PushButton(QRect(b.left() + 88, b.top() + 14, 56, 18), QStringLiteral("OK"), true);
    PushButton(QRect(b.left() + 88, b.top() + 42, 56, 18), QStringLiteral("Cancel"));
}

void TMockups::Sheet(const QRect& r, const QImage& image, int textLines) {
    p_.save();
    // Moves the origin to the middle of r, so that the sheet turns about its own centre. The
    // negative angle turns it counter-clockwise, and its corners reach slightly outside r.
    p_.translate(r.center());
    p_.rotate(-3);
    const QRectF sheet(-r.width() / 2.0, -r.height() / 2.0, r.width(), r.height());
    p_.setPen(Qt::NoPen);
    p_.setBrush(QColor(0, 0, 0, 40));
    p_.drawRect(sheet.translated(4, 4));
    p_.setPen(QPen(QColor(190, 184, 170), 1));
    p_.setBrush(Qt::white);
    p_.drawRect(sheet);
    // As a printout: the window across the paper's width from its top-left corner.
    const double m = r.width() * 0.08;
    const double iw = sheet.width() - 2 * m;
    // Keeps the image's proportions: on a sheet 200 wide, m is 16 and iw 168, so a 640 by 480
    // image becomes 126 high. A null image gives 0, which avoids dividing by its zero width and
    // lets the text lines start at the top.
    const double ih = image.isNull() ? 0 : iw * image.height() / image.width();
    p_.setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (!image.isNull()) p_.drawImage(QRectF(sheet.left() + m, sheet.top() + m, iw, ih), image);
    p_.setPen(QPen(QColor(60, 60, 60), 1.4));
    double y = sheet.top() + m + ih + 8;
    for (int i = 0; i < textLines && y < sheet.bottom() - m; ++i, y += 7) {
        // Fractions of the usable width: 0.3, 0.7, then 0.65, 0.85 and 0.75 in turn, so the lines
        // end unevenly like real text.
        const double len = (i == 0 ? 0.3 : i == 1 ? 0.7 : 0.85 - 0.1 * (i % 3)) * (sheet.width() - 2 * m);
        p_.drawLine(QPointF(sheet.left() + m, y), QPointF(sheet.left() + m + len, y));
    }
    p_.restore();
}
