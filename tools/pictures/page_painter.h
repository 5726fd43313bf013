// The look shared by the picture pages: a 640 by 480 page with a banner, text blocks, buttons
// and framed illustrations.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QStringList>

class TPagePainter {
public:
    static constexpr int kWidth = 640, kHeight = 480;
    static const QColor kPaper, kInk, kBanner, kAccent, kGold, kSoft;

    TPagePainter();
    ~TPagePainter();
    TPagePainter(const TPagePainter&) = delete;
    TPagePainter& operator=(const TPagePainter&) = delete;

    QPainter& P() { return p_; }
    // Ends the painting and hands out the page.
    QImage Finish();

    static QFont Sans(int pixels, bool bold = false);
    static QFont Serif(int pixels, bool bold = true);

    // The banner with the page's title, and a braid along its lower edge, drawn by the core.
    void Banner(const QString& title, const QString& kicker = QString());
    // A heading line; returns the y under it.
    int Heading(int x, int y, int width, const QString& text);
    // A wrapped paragraph; returns the y under it. Words between * are set in bold.
    int Paragraph(int x, int y, int width, const QString& text, int pixels = 13);
    // Bulleted items, each wrapped with a hanging indent; returns the y under them.
    int Bullets(int x, int y, int width, const QStringList& items, int pixels = 13);
    // Numbered steps; returns the y under them.
    int Steps(int x, int y, int width, const QStringList& items, int pixels = 13);
    // A caption centred under an illustration.
    void Caption(const QRect& r, const QString& text);
    // A soft card behind an illustration or a block of text.
    void Card(const QRect& r);

    // A push button covering the whole of r, with a label and an optional line under it.
    void Button(const QRect& r, const QString& label, const QString& small = QString(), bool primary = true);
    // The previous and next buttons of instructions page n of count.
    void PageButtons(int n, int count);
    // The small line at the foot of a page.
    void Footer(const QString& text);

private:
    int Rich(int x, int y, int width, const QString& text, const QFont& font, bool draw);
    QImage image_;
    QPainter p_;
};
