// The Qt drawing surface on vector targets: SVG, PDF and printer pages.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <functional>

#include "canvas.h"

namespace {

const TColor kRed(200, 0, 0);

TBitmap Tile() {
    TBitmap b;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) b.SetPixel(x, y, (x < 4) == (y < 4) ? TColor(0, 0, 160) : TColor(250, 250, 0));
    return b;
}

// Qt's warnings while a target is drawn on: a feature the target lacks shows up here.
std::vector<std::string>& Warnings() {
    static std::vector<std::string> w;
    return w;
}
void Collect(QtMsgType type, const QMessageLogContext&, const QString& msg) {
    if (type != QtDebugMsg && type != QtInfoMsg) Warnings().push_back(msg.toStdString());
}

// The scene every target gets: the view cleared to white, a loop in a pattern, a solid loop, and
// an inverting outline, which only the window canvas can draw.
void Scene(TDC& dc) {
    dc.SelectStockPen(TStockPen::White);
    dc.SelectStockBrush(TStockBrush::White);
    dc.Rectangle(0, 0, 64, 48);
    const TPoint a[5] = {TPoint(2, 40), TPoint(40, 40), TPoint(50, 25), TPoint(30, 4), TPoint(6, 20)};
    dc.SelectPen(kRed);
    dc.SelectPatternBrush(Tile());
    dc.Polygon(a, 5);
    const TPoint b[4] = {TPoint(50, 30), TPoint(62, 30), TPoint(62, 46), TPoint(50, 46)};
    dc.SelectBrush(kRed);
    dc.Polygon(b, 4);
    dc.SetRop(TRop::Invert);
    dc.SelectStockBrush(TStockBrush::Hollow);
    dc.Rectangle(44, 2, 62, 20);
    dc.SetRop(TRop::CopyPen);
    dc.SetTextColor(TColor(0, 0, 0));
    dc.SetBkTransparent();
    dc.SelectFont("Fixedsys", 700);
    dc.TextOut(2, 2, "RUG");
    dc.RestoreFont();
}

// A drawn SVG, read back and rendered, shows the pattern aligned to the origin, the solid fill,
// and no trace of the inverting outline.
TEST(SvgTarget, PatternFillsAndNoRasterOperation) {
    EnsureQtApp();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(64, 48));
    svg.setViewBox(QRect(0, 0, 64, 48));
    Warnings().clear();
    const QtMessageHandler old = qInstallMessageHandler(Collect);
    {
        QPainter painter(&svg);
        TQtDC dc(painter);
        Scene(dc);
    }
    qInstallMessageHandler(old);
    EXPECT_TRUE(Warnings().empty()) << Warnings().front();

    QSvgRenderer renderer(buffer.data());
    ASSERT_TRUE(renderer.isValid());
    QImage img(64, 48, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        renderer.render(&p, QRectF(0, 0, 64, 48));
    }
    const TBitmap tile = Tile();
    for (int y = 20; y < 36; ++y)
        for (int x = 12; x < 34; ++x) ASSERT_EQ(img.pixel(x, y), Rgb(tile.Pixel(x & 7, y & 7))) << x << "," << y;
    EXPECT_EQ(img.pixel(56, 38), Rgb(kRed));
    for (int x = 44; x < 62; ++x) EXPECT_EQ(img.pixel(x, 2), 0xffffffffu) << x;
}

struct PageCase {
    const char* name;
    std::function<std::unique_ptr<QPagedPaintDevice>(QIODevice&, const QString&)> make;
};

void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

class PageTest : public ::testing::TestWithParam<PageCase> {};

// Printer pages take the same drawing scaled onto the page, without complaint about features
// the target lacks, and the inverting outline leaves the painter as it was.
TEST_P(PageTest, DrawsTheSceneScaledOntoThePage) {
    EnsureQtApp();
    QTemporaryDir dir;
    const QString file = dir.filePath("page.pdf");
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    std::unique_ptr<QPagedPaintDevice> device = GetParam().make(buffer, file);
    Warnings().clear();
    const QtMessageHandler old = qInstallMessageHandler(Collect);
    {
        QPainter painter(device.get());
        ASSERT_TRUE(painter.isActive());
        painter.setViewport(0, 0, painter.device()->width(), painter.device()->width() * 48 / 64);
        painter.setWindow(0, 0, 64, 48);
        TQtDC dc(painter);
        Scene(dc);
        dc.SetRop(TRop::Invert);
        EXPECT_EQ(painter.compositionMode(), QPainter::CompositionMode_SourceOver);
    }
    qInstallMessageHandler(old);
    EXPECT_TRUE(Warnings().empty()) << Warnings().front();
    QByteArray bytes = buffer.data();
    if (bytes.isEmpty()) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        bytes = f.readAll();
    }
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_GT(bytes.size(), 1000);
}

INSTANTIATE_TEST_SUITE_P(Surface, PageTest,
                         ::testing::Values(PageCase{"pdf_writer",
                                                    [](QIODevice& out, const QString&) {
                                                        return std::unique_ptr<QPagedPaintDevice>(new QPdfWriter(&out));
                                                    }},
                                           PageCase{"printer",
                                                    [](QIODevice&, const QString& file) {
                                                        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
                                                        p->setOutputFormat(QPrinter::PdfFormat);
                                                        p->setOutputFileName(file);
                                                        return std::unique_ptr<QPagedPaintDevice>(std::move(p));
                                                    }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
