// The realistic preview with a fabric library's photos: a fabric that has one is drawn with it,
// matched by what the strand is; a fabric without one, or whose photo is gone, keeps its colours.
#include "output/fabric_swatches.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "canvas.h"
#include "output/fabric_file.h"
#include "platform/fixed_window.h"

namespace {

// Pixels that are clearly green: no colour of the default design shades into them.
long Greens(const QImage& image) {
    long n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += c.green() > 100 && c.green() > 2 * c.red() && c.green() > 2 * c.blue();
        }
    return n;
}

TEST(FabricSwatches, AFabricWithAPhotoIsDrawnWithIt) {
    EnsureQtApp();
    QTemporaryDir dir;
    const std::string path = QDir(dir.path()).filePath("fabrics.json").toStdString();
    QDir().mkpath(QString::fromStdString(SwatchFolder(path)));
    QImage photo(16, 16, QImage::Format_RGB32);
    photo.fill(qRgb(40, 200, 40));
    ASSERT_TRUE(photo.save(QDir(QString::fromStdString(SwatchFolder(path))).filePath("green.png")));

    TFixedWindow window;
    TRug rug;
    const TPreviewDesign design(rug);
    TRealisticRenderer renderer(design);
    const long plain = Greens(renderer.RenderImage(QSize(300, 200)));
    EXPECT_EQ(plain, 0);

    struct Case {
        const char* what;
        TFabricIdentity identity;
        std::string swatch;
        bool drawn;
    } cases[] = {
        {"the dark red of the design", {TColor(127, 0, 0), 0, {}}, "green.png", true},
        {"a tweed of that colour is another fabric", {TColor(127, 0, 0), 1, {}}, "green.png", false},
        {"a photo that is gone", {TColor(127, 0, 0), 0, {}}, "gone.png", false},
        {"no photo", {TColor(127, 0, 0), 0, {}}, "", false},
    };
    for (const Case& c : cases) {
        TFabricLibrary lib;
        TFabric f;
        f.name = "Red";
        f.identity = c.identity;
        f.swatch = c.swatch;
        lib.fabrics.push_back(f);
        const TLibrarySwatches swatches(lib, path);
        renderer.SetSwatches(&swatches);
        const long greens = Greens(renderer.RenderImage(QSize(300, 200)));
        if (c.drawn)
            EXPECT_GT(greens, 1000) << c.what;
        else
            EXPECT_EQ(greens, 0) << c.what;
    }
}

}  // namespace
