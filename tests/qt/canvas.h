// An image with a painter and a Qt drawing surface on it, for pixel tests of the surface.
#pragma once

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "platform/qt/qt_dc.h"

// Fonts and painters need an application object; one lives for the whole test run.
inline void EnsureQtApp() {
    if (QGuiApplication::instance()) return;
    static int argc = 1;
    static char name[] = "qt_tests";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
}

inline QRgb Rgb(TColor c) { return qRgb(c.r, c.g, c.b); }

// An image of a given size and background, painted through TQtDC. The surface writes a 32-bit
// RGB image's pixels itself and paints any other format through the painter.
class TCanvas {
public:
    TCanvas(int w, int h, QRgb background, QImage::Format format = QImage::Format_RGB32) : image(w, h, format) {
        EnsureQtApp();
        image.fill(background);
        painter = std::make_unique<QPainter>(&image);
        dc = std::make_unique<TQtDC>(*painter, &image);
    }
    ~TCanvas() { Finish(); }

    // Ends painting, so that the image holds everything drawn.
    void Finish() {
        dc.reset();
        if (painter) painter->end();
        painter.reset();
    }
    QRgb At(int x, int y) const { return image.pixel(x, y) | 0xff000000u; }

    QImage image;
    std::unique_ptr<QPainter> painter;
    std::unique_ptr<TQtDC> dc;
};

// The pixels of a part of an image as lines of characters, one per known colour ('?' for any
// other), so that a failing test shows what was drawn.
inline std::string Map(const QImage& img, QRect r, const std::map<QRgb, char>& legend) {
    std::string out = "\n";
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            auto it = legend.find(img.pixel(x, y) | 0xff000000u);
            out += it == legend.end() ? '?' : it->second;
        }
        out += '\n';
    }
    return out;
}
