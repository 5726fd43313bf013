/*
 * Keeps one page image with a painter open on it from the constructor until Finish, and offers the
 * blocks that pages are built from. Heading, Paragraph, Bullets and Steps take the y of their top
 * and return the y for the next block, so a page is laid out by passing y along. Paragraphs,
 * bullets and steps wrap their text through Rich, which draws with the pen they have set. Card and
 * Button restore the painter; the other blocks leave pen, font or brush changed, so code drawing
 * through P() sets its own.
 */
#include "page_painter.h"

#include <QFontMetrics>
#include <QPainterPath>
#include <QTextLayout>

#include "rug_art.h"

const QColor TPagePainter::kPaper(250, 245, 234);
const QColor TPagePainter::kInk(43, 38, 34);
const QColor TPagePainter::kBanner(112, 30, 44);
const QColor TPagePainter::kAccent(128, 28, 44);
const QColor TPagePainter::kGold(222, 176, 74);
const QColor TPagePainter::kSoft(240, 230, 210);

TPagePainter::TPagePainter() : image_(kWidth, kHeight, QImage::Format_RGB32) {
    image_.fill(kPaper);
    p_.begin(&image_);
    p_.setRenderHint(QPainter::Antialiasing, true);
    p_.setRenderHint(QPainter::TextAntialiasing, true);
}

TPagePainter::~TPagePainter() {
    if (p_.isActive()) p_.end();
}

// Drawing must be over by now: after end() the painter behind P() has no image to paint on. A
// second call just returns the same picture.
QImage TPagePainter::Finish() {
    if (p_.isActive()) p_.end();
    return image_;
}

QFont TPagePainter::Sans(int pixels, bool bold) {
    QFont f(QStringLiteral("DejaVu Sans"));
    // Pixels, not points, so that the fixed layout does not shift with the screen's resolution.
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

QFont TPagePainter::Serif(int pixels, bool bold) {
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

void TPagePainter::Banner(const QString& title, const QString& kicker) {
    p_.fillRect(QRect(0, 0, kWidth, 62), kBanner);
    // Filled on the first call, not at program start, when the TRugArt colours from another source
    // file might not be initialised yet.
    static const TColor strands[3] = {TRugArt::kGold, TRugArt::kCream, TRugArt::kNavy};
    const QImage braid = TRugArt::Strip(strands, 60);
    if (!braid.isNull()) {
        // A braid 12 pixels high along the banner's lower edge, repeated to the page's width.
        const double s = 12.0 / braid.height();
        const double w = braid.width() * s;
        p_.save();
        p_.setRenderHint(QPainter::SmoothPixmapTransform, true);
        // Copies overlap by 4 pixels, so the joins leave no gap: a strip of 90 by 30 would become
        // 36 by 12 and repeat every 32 pixels. The loop ends as long as the scaled strip is wider
        // than 4 pixels. The braid reaches down to y 70, so page contents start below that.
        for (double x = -4; x < kWidth; x += w - 4) p_.drawImage(QRectF(x, 58, w, 12), braid);
        p_.restore();
    }
    p_.setPen(kPaper);
    p_.setFont(Serif(26));
    p_.drawText(QRect(18, 8, 460, 44), Qt::AlignLeft | Qt::AlignVCenter, title);
    p_.setPen(kGold);
    p_.setFont(Sans(12, true));
    p_.drawText(QRect(440, 6, 186, 22), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("PLEXARO 2.0"));
    if (!kicker.isEmpty()) {
        p_.setFont(Sans(11));
        p_.setPen(kSoft);
        p_.drawText(QRect(400, 30, 226, 22), Qt::AlignRight | Qt::AlignVCenter, kicker);
    }
}

int TPagePainter::Heading(int x, int y, int width, const QString& text) {
    p_.setFont(Serif(16));
    p_.setPen(kAccent);
    const QFontMetrics fm(p_.font());
    p_.drawText(QRect(x, y, width, fm.height()), Qt::AlignLeft | Qt::AlignTop, text);
    return y + fm.height() + 4;
}

// Lays text out in lines of at most width pixels, switching to bold between * marks. Returns
// the y under the last line.
int TPagePainter::Rich(int x, int y, int width, const QString& text, const QFont& font, bool draw) {
    QFont bold = font;
    bold.setBold(true);
    // Line height, baseline and blanks come from the regular font, for bold words too, which keeps
    // the lines evenly spaced.
    const QFontMetrics fm(font), fb(bold);
    // A word keeps whether a blank came before it, so that "*Shape*:" sets the colon close.
    struct Word {
        QString s;
        bool b, spaced;
    };
    std::vector<Word> words;
    bool inBold = false, spaced = false;
    QString cur;
    auto flush = [&] {
        if (!cur.isEmpty()) words.push_back({cur, inBold, spaced});
        cur.clear();
        spaced = false;
    };
    for (QChar c : text) {
        if (c == '*') {
            // In "choose *Tweed*" the blank comes before the mark while cur is empty; flush would
            // forget it, so it is carried over to the bold word. In "*Shape*:" cur still holds the
            // word at the second mark, so the colon starts without a blank.
            const bool keep = cur.isEmpty() && spaced;
            flush();
            spaced = keep;
            inBold = !inBold;
        } else if (c == ' ') {
            flush();
            spaced = true;
        } else if (c == '\n') {
            flush();
            words.push_back({QStringLiteral("\n"), false, false});
        } else {
            cur += c;
        }
    }
    flush();
    const int lineH = fm.height() + 1;
    int cx = 0, cy = y;
    const int space = fm.horizontalAdvance(' ');
    for (size_t i = 0; i < words.size(); ++i) {
        const Word& w = words[i];
        if (w.s == QLatin1String("\n")) {
            cx = 0;
            cy += lineH;
            continue;
        }
        // A word and the marks glued to it move to the next line together.
        int adv = (w.b ? fb : fm).horizontalAdvance(w.s);
        int glued = adv;
        // Looks ahead over the pieces with no blank before them. At cx 55 with a blank of 4 and a
        // width of 100, a word of 40 would end at 99 and fit, but a colon of 4 glued to it would
        // end at 103, so both wrap.
        for (size_t j = i + 1; j < words.size() && !words[j].spaced && words[j].s != QLatin1String("\n"); ++j)
            glued += (words[j].b ? fb : fm).horizontalAdvance(words[j].s);
        const int gap = (cx > 0 && w.spaced) ? space : 0;
        // A break needs a blank before the word and something already on the line. A word wider
        // than width therefore stays where it is and sticks out, without an empty line above it.
        if (cx > 0 && w.spaced && cx + gap + glued > width) {
            cx = 0;
            cy += lineH;
        } else {
            cx += gap;
        }
        if (draw) {
            p_.setFont(w.b ? bold : font);
            p_.drawText(x + cx, cy + fm.ascent(), w.s);
        }
        cx += adv;
    }
    // Counts the last line even if nothing is on it, so an empty text takes up one line.
    return cy + lineH;
}

int TPagePainter::Paragraph(int x, int y, int width, const QString& text, int pixels) {
    p_.setPen(kInk);
    return Rich(x, y, width, text, Sans(pixels), true) + 5;
}

int TPagePainter::Bullets(int x, int y, int width, const QStringList& items, int pixels) {
    for (const QString& item : items) {
        p_.setPen(kAccent);
        p_.setBrush(kAccent);
        const QFontMetrics fm(Sans(pixels));
        p_.drawEllipse(QPointF(x + 4, y + fm.ascent() - fm.xHeight() / 2.0), 2.6, 2.6);
        // Rich paints with the current pen, which is still the colour of the dot here.
        p_.setPen(kInk);
        y = Rich(x + 14, y, width - 14, item, Sans(pixels), true) + 3;
    }
    return y + 2;
}

int TPagePainter::Steps(int x, int y, int width, const QStringList& items, int pixels) {
    int n = 1;
    for (const QString& item : items) {
        const QFontMetrics fm(Sans(pixels));
        // Centred on the item's first line: with a font 15 pixels high the disc starts 1 pixel
        // above y.
        const QRectF disc(x, y + (fm.height() - 17) / 2.0, 17, 17);
        p_.setPen(Qt::NoPen);
        p_.setBrush(kAccent);
        p_.drawEllipse(disc);
        p_.setPen(kPaper);
        p_.setFont(Sans(11, true));
        p_.drawText(disc, Qt::AlignCenter, QString::number(n++));
        p_.setPen(kInk);
        y = Rich(x + 24, y, width - 24, item, Sans(pixels), true) + 4;
    }
    return y + 2;
}

void TPagePainter::Caption(const QRect& r, const QString& text) {
    p_.setFont(Sans(11));
    p_.setPen(QColor(110, 96, 84));
    p_.drawText(r, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text);
}

void TPagePainter::Card(const QRect& r) {
    p_.save();
    p_.setPen(QPen(QColor(214, 198, 170), 1));
    p_.setBrush(QColor(255, 252, 245));
    p_.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    p_.restore();
}

void TPagePainter::Button(const QRect& r, const QString& label, const QString& small, bool primary) {
    p_.save();
    const QRectF box = QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    if (primary) {
        g.setColorAt(0, QColor(72, 132, 76));
        g.setColorAt(1, QColor(38, 92, 50));
    } else {
        g.setColorAt(0, QColor(160, 52, 66));
        g.setColorAt(1, QColor(108, 26, 40));
    }
    p_.setPen(QPen(QColor(30, 40, 30), 1.2));
    p_.setBrush(g);
    p_.drawRoundedRect(box, 9, 9);
    p_.setPen(QPen(QColor(255, 255, 255, 90), 1));
    p_.setBrush(Qt::NoBrush);
    p_.drawRoundedRect(box.adjusted(2, 2, -2, -2), 7, 7);
    p_.setPen(Qt::white);
    if (small.isEmpty()) {
        p_.setFont(Sans(15, true));
        p_.drawText(box, Qt::AlignCenter, label);
    } else {
        p_.setFont(Sans(r.height() > 60 ? 20 : 15, true));
        const QRectF top(box.left(), box.top(), box.width(), box.height() * 0.62);
        p_.drawText(top, Qt::AlignHCenter | Qt::AlignBottom, label);
        p_.setFont(Sans(r.height() > 60 ? 11 : 12, r.height() <= 60));
        p_.setPen(r.height() > 60 ? kSoft : QColor(Qt::white));
        const QRectF bottom(box.left() + 4, top.bottom() + 2, box.width() - 8, box.height() * 0.38 - 4);
        p_.drawText(bottom, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, small);
    }
    p_.restore();
}

void TPagePainter::PageButtons(int n, int count) {
    // The first page gets no Previous and the last no Next; the remaining button keeps its place.
    if (n > 1) Button(QRect(425, 425, 80, 50), QStringLiteral("\u25C0"), QStringLiteral("Previous"), false);
    if (n < count) Button(QRect(540, 425, 80, 50), QStringLiteral("\u25B6"), QStringLiteral("Next"), true);
    p_.setFont(Sans(11));
    p_.setPen(QColor(110, 96, 84));
    p_.drawText(QRect(20, 446, 380, 20), Qt::AlignLeft | Qt::AlignVCenter,
                QStringLiteral("Program Instructions \u2014 page %1 of %2").arg(n).arg(count));
}

// Overlaps the page number line of PageButtons, so a page has room for one of the two.
void TPagePainter::Footer(const QString& text) {
    p_.setFont(Sans(11));
    p_.setPen(QColor(110, 96, 84));
    p_.drawText(QRect(20, 452, 480, 20), Qt::AlignLeft | Qt::AlignVCenter, text);
}
