// A picture against its reference picture, with a tolerance: the mean difference of the
// channels and the share of pixels far off. A failed comparison leaves the picture made and a
// picture of the differences beside the reference (NAME.actual.png, NAME.diff.png), to look at.
#pragma once

#include <QFileInfo>
#include <QImage>
#include <QString>
#include <algorithm>
#include <cstdlib>

namespace picture_compare {

struct TDifference {
    double mean = 0;      // of the largest channel difference per pixel, 0 to 255
    double farShare = 0;  // the share of pixels that differ by more than far
    QImage map;           // black where equal, brighter where farther; red where far off
};

inline TDifference Difference(const QImage& actual, const QImage& want, int far) {
    TDifference d;
    const QImage a = actual.convertToFormat(QImage::Format_RGB32);
    const QImage b = want.convertToFormat(QImage::Format_RGB32);
    d.map = QImage(a.size(), QImage::Format_RGB32);
    long long total = 0, farOff = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int diff =
                std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
            total += diff;
            if (diff > far) ++farOff;
            d.map.setPixel(x, y, diff > far ? qRgb(255, 0, 0) : qRgb(diff * 8 > 255 ? 255 : diff * 8, 0, 0));
        }
    const double pixels = std::max(1, a.width() * a.height());
    d.mean = total / pixels;
    d.farShare = farOff / pixels;
    return d;
}

// Leaves the picture made and the map of the differences beside the reference; returns their
// paths for the failure's message.
inline QString KeepFailure(const QString& reference, const QImage& actual, const TDifference& d) {
    const QFileInfo ref(reference);
    const QString stem = ref.path() + QLatin1Char('/') + ref.completeBaseName();
    const QString actualPath = stem + QStringLiteral(".actual.png"), diffPath = stem + QStringLiteral(".diff.png");
    actual.save(actualPath);
    d.map.save(diffPath);
    return actualPath + QStringLiteral(" and ") + diffPath;
}

}  // namespace picture_compare
