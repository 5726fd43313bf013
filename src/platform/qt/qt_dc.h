// The drawing surface on a QPainter: window canvas, image, printer, PDF and SVG targets alike.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <vector>

#include "platform/tdc.h"

class TQtDC : public TDC {
public:
    // Draws through painter, which stays owned by the caller. image, when given, is the image the
    // painter paints on: it serves the pixel operations.
    explicit TQtDC(QPainter& painter, QImage* image = nullptr);
    ~TQtDC() override;

    void SelectPen(TColor c) override;
    void SelectStockPen(TStockPen p) override;
    void SelectBrush(TColor c) override;
    void SelectPatternBrush(const TBitmap& b) override;
    void SelectStockBrush(TStockBrush b) override;
    void SetRop(TRop rop) override;
    void Polygon(const TPoint* points, int count) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void SetTextColor(TColor c) override;
    void SetBkTransparent() override;
    void SetTextAlign(TTextAlign a) override;
    void TextOut(int x, int y, const std::string& text) override;
    void SelectFont(const std::string& face, int weight) override;
    void RestoreFont() override;
    void StretchPicture(const TPicture& picture, const TRect& dest) override;
    TColor GetPixel(int x, int y) override;
    void SetPixel(int x, int y, TColor c) override;

    // The font a surface starts with: a plain sans-serif face at a fixed pixel size, so that
    // text looks the same on every machine.
    static QFont DefaultFont();
    // A font by face and weight, with a close substitute when the face is missing (a bold
    // monospace face for "Fixedsys").
    static QFont MakeFont(const std::string& face, int weight);

    static QColor ToQColor(TColor c) { return QColor(c.r, c.g, c.b); }
    static QImage ToQImage(const TBitmap& b);
    static QImage ToQImage(const TPicture& p);
    static TPicture ToPicture(const QImage& image);

private:
    void ApplyPen();
    QPainter& p_;
    QImage* image_;
    QColor penColour_{Qt::black};
    bool invert_ = false;
    TTextAlign align_ = TTextAlign::LeftTop;
    QColor textColour_{Qt::black};
    std::vector<QFont> fonts_;
};
