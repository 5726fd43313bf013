// Printing: the page mapping, the order form under the order picture, and which views print.
#include "app/printing.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "gui_fixture.h"
#include "platform/qt/qt_dc.h"
#include "scripted_window.h"
#include "test_services.h"

namespace {

const QRgb kRed = qRgb(200, 0, 0);

struct PrintingTest : ::testing::Test {
    TScriptedWindow win;
    TPages pages{&win, [](const std::string&, TPicture& p, std::string&) {
                     p = TQtDC::ToPicture([] {
                         QImage img(64, 48, QImage::Format_RGB32);
                         img.fill(kRed);
                         return img;
                     }());
                     return true;
                 }};
    TRug rug{&win};
    QTemporaryDir dir;

    QSize Client() const { return QSize(win.size.cx, win.size.cy); }

    // The page as printing paints it, on an image of the given size.
    QImage Page(QSize page) {
        QImage img(page, QImage::Format_RGB32);
        img.fill(Qt::white);
        pages.imprimir = pages.operacion == TPages::kOrder ? 1 : 0;
        const TWindowPrintout printout(
            Client(), [&](TDC& dc) { pages.Paint(dc, rug, 0); },
            pages.imprimir ? TWindowPrintout::OrderTextPixels(win.size.cx) : 0);
        QPainter painter(&img);
        printout.PrintPage(painter, page);
        painter.end();
        pages.imprimir = 0;
        return img;
    }

public:
    static int DarkPixels(const QImage& img, int top, int bottom) {
        int n = 0;
        for (int y = std::max(0, top); y < std::min(bottom, img.height()); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qRed(img.pixel(x, y)) < 128 && qGreen(img.pixel(x, y)) < 128) ++n;
        return n;
    }
};

TEST(PrintoutMapping, ClientAreaFitsThePageFromTheTopLeftKeepingItsProportions) {
    struct Case {
        QSize client, page;
        QRect viewport;
    } cases[] = {
        {{640, 480}, {1000, 2000}, {0, 0, 1000, 750}},   // portrait page: the width fills it
        {{640, 480}, {2000, 1000}, {0, 0, 1333, 1000}},  // landscape page: the height fills it
        {{300, 900}, {1000, 1000}, {0, 0, 333, 1000}},
        {{800, 600}, {800, 600}, {0, 0, 800, 600}},
        {{640, 480}, {9917, 14033}, {0, 0, 9917, 7437}},
        {{0, 480}, {1000, 1000}, {}},
        {{640, 480}, {0, 0}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(TWindowPrintout::Viewport(c.client, c.page), c.viewport) << c.client.width();
}

TEST(PrintoutMapping, OrderTextFitsItsLinePitch) {
    struct Case {
        int w, pixels;
    } cases[] = {{640, 12}, {1000, 18}, {42, 1}, {100, 1}};
    for (const auto& c : cases) EXPECT_EQ(TWindowPrintout::OrderTextPixels(c.w), c.pixels) << c.w;
}

// A 640 by 480 client on a page 600 wide: the picture takes the top 450 rows; the order form
// lines follow one pitch (15 × 600 / 640) apart, and nothing lies below the last one.
TEST_F(PrintingTest, OrderPageHasThePictureOnTopAndTheFormUnderIt) {
    pages.CmRugOrder();
    const QImage img = Page(QSize(600, 1200));
    EXPECT_EQ(img.pixel(0, 0), kRed);
    EXPECT_EQ(img.pixel(599, 449), kRed);
    EXPECT_NE(img.pixel(599, 451), kRed);
    const double pitch = 15.0 * 600 / 640;
    for (int line = 0; line < 3; ++line) {
        const int top = 450 + static_cast<int>(line * pitch);
        EXPECT_GT(DarkPixels(img, top, top + static_cast<int>(pitch)), 20) << line;
    }
    EXPECT_EQ(DarkPixels(img, 450 + static_cast<int>(3 * pitch) + 1, 1200), 0);
}

TEST_F(PrintingTest, TallClientFillsThePageHeight) {
    win.size = {300, 900};
    pages.CmRugOrder();
    const QImage img = Page(QSize(1000, 1000));
    EXPECT_EQ(img.pixel(332, 999), kRed);
    EXPECT_NE(img.pixel(334, 500), kRed);
    EXPECT_EQ(DarkPixels(img, 0, 1000), 0) << "the form lies below the page";
}

TEST_F(PrintingTest, ScreenPaintOfTheOrderPageHasNoForm) {
    pages.CmRugOrder();
    QImage img(640, 600, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter painter(&img);
        TQtDC dc(painter, &img);
        pages.Paint(dc, rug, 0);
    }
    EXPECT_EQ(DarkPixels(img, 480, 600), 0);
}

// Which views print, and what the dialog sees: imprimir is 1 from before the dialog of the
// order page until printing ends, whatever the answer.
TEST_F(PrintingTest, PrintsOnlyTheDesignViewAndTheOrderPage) {
    struct Case {
        void (TPages::*open)();
        int view;
        bool prints;
    } cases[] = {{nullptr, TPages::kWelcome, false},
                 {&TPages::CmInstructions, TPages::kInstructions, false},
                 {&TPages::CmPlus, TPages::kExample, false},
                 {&TPages::CmRugOrder, TPages::kOrder, true},
                 {nullptr, TPages::kDesign, true}};
    for (const auto& c : cases)
        for (bool confirm : {false, true}) {
            pages.operacion = TPages::kWelcome;
            if (c.open) (pages.*c.open)();
            pages.operacion = c.view;
            const QString path = dir.filePath(QStringLiteral("p%1%2.pdf").arg(c.view).arg(confirm));
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            int asked = 0, flag = -1;
            const auto result = TPrinting::CmPrint(pages, rug, 0, Client(), printer, [&](QPrinter& p) {
                ++asked;
                flag = pages.imprimir;
                EXPECT_EQ(p.docName(), QStringLiteral("Braided Rug by Orvane"));
                return confirm;
            });
            EXPECT_EQ(asked, c.prints ? 1 : 0) << c.view;
            if (c.prints) {
                EXPECT_EQ(flag, c.view == TPages::kOrder ? 1 : 0);
            }
            EXPECT_EQ(result.printed, c.prints && confirm) << c.view;
            EXPECT_TRUE(result.error.isEmpty());
            EXPECT_EQ(QFile::exists(path), c.prints && confirm) << c.view;
            EXPECT_EQ(pages.imprimir, 0);
            EXPECT_EQ(pages.operacion, c.view);
        }
}

TEST_F(PrintingTest, PdfOfTheOrderPageHasOnePage) {
    pages.CmRugOrder();
    const QString path = dir.filePath(QStringLiteral("order.pdf"));
    const auto result = TPrinting::PrintToPdf(pages, rug, 0, Client(), path);
    ASSERT_TRUE(result.printed) << result.error.toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_TRUE(pdf.contains("/Count 1"));
    EXPECT_EQ(pages.imprimir, 0);
}

TEST_F(PrintingTest, UnwritableFileIsReportedWithTheJobTitle) {
    pages.operacion = TPages::kDesign;
    const auto result =
        TPrinting::PrintToPdf(pages, rug, 0, Client(), dir.filePath(QStringLiteral("no/such/dir/x.pdf")));
    EXPECT_FALSE(result.printed);
    EXPECT_TRUE(result.error.startsWith(QStringLiteral("'Braided Rug by Orvane' not printed.")))
        << result.error.toStdString();
}

// The main window's Print: a printer to a PDF file stands in for the print dialog.
struct WindowPrintTest : WindowTest {
    QTemporaryDir dir;
    QString path;
    int asked = 0, flagDuringDialog = -1;
    bool confirm = true;

    void SetUp() override {
        // The pictures of the source tree, also when the test runs outside CTest's environment.
        if (qEnvironmentVariableIsEmpty("PLEXARO_PICTURES"))
            qputenv("PLEXARO_PICTURES", QByteArray(QT_TESTCASE_SOURCEDIR) + "/resources/pictures");
        WindowTest::SetUp();
        path = dir.filePath(QStringLiteral("print.pdf"));
        w->PrintDialog = [this](QPrinter& p) {
            ++asked;
            flagDuringDialog = w->Pages.imprimir;
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(path);
            return confirm;
        };
    }
    TTestServices& Services() { return static_cast<TTestServices&>(*w->WindowServices); }
};

TEST_F(WindowPrintTest, PageCommandsAndPrintAreOffered) {
    for (int id : {106, 204, 223, 224}) EXPECT_TRUE(w->State(id).enabled) << id;
}

TEST_F(WindowPrintTest, PicturePagesPrintNothing) {
    w->Command(106);  // the welcome page
    w->Command(223);
    w->Command(106);
    w->Command(224);
    w->Command(106);
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(Services().messages.empty());
}

TEST_F(WindowPrintTest, OrderPagePrintsOnePageWithTheFormFlagOnlyMeanwhile) {
    w->Command(204);
    w->Command(106);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(flagDuringDialog, 1);
    EXPECT_EQ(w->Pages.imprimir, 0);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("/Count 1"));
    EXPECT_TRUE(Services().messages.empty());

    TRecordingDC dc;
    w->Paint(dc, 0, TRect());
    EXPECT_TRUE(dc.Of(TRecordedOp::Text).empty()) << "the screen shows the picture only";
}

TEST_F(WindowPrintTest, DesignViewPrintsWithoutTheForm) {
    EnterDesign();
    w->Command(106);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(flagDuringDialog, 0);
    EXPECT_TRUE(QFile::exists(path));
}

TEST_F(WindowPrintTest, CancelledDialogPrintsNothing) {
    confirm = false;
    w->Command(204);
    w->Command(106);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(w->Pages.imprimir, 0);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(Services().messages.empty());
}

TEST_F(WindowPrintTest, FailedJobIsReported) {
    path = dir.filePath(QStringLiteral("no/such/dir/print.pdf"));
    w->Command(204);
    w->Command(106);
    ASSERT_EQ(Services().messages.size(), 1u);
    EXPECT_EQ(Services().messages[0].caption, "Print Error");
    EXPECT_EQ(Services().messages[0].text.rfind("'Braided Rug by Orvane' not printed.", 0), 0u);
    EXPECT_EQ(w->Pages.imprimir, 0);
}

// The window's own paint routine on a page 600 wide: the order picture on top, the three lines
// of the default design under it.
TEST_F(WindowPrintTest, WindowPaintsTheOrderFormUnderThePicture) {
    w->Command(204);
    ASSERT_FALSE(w->Pages.Bitmap.Empty()) << w->StatusText().toStdString();
    QImage page(600, 1200, QImage::Format_RGB32);
    page.fill(Qt::white);
    w->Pages.imprimir = 1;
    const TWindowPrintout printout(
        QSize(640, 480), [this](TDC& dc) { w->Paint(dc, 0, TRect()); }, TWindowPrintout::OrderTextPixels(640));
    {
        QPainter painter(&page);
        printout.PrintPage(painter, page.size());
    }
    w->Pages.imprimir = 0;
    EXPECT_NE(page.pixel(300, 10), qRgb(255, 255, 255));
    EXPECT_GT(PrintingTest::DarkPixels(page, 450, 450 + 14), 20);
    EXPECT_GT(PrintingTest::DarkPixels(page, 450 + 28, 450 + 42), 20);
    EXPECT_EQ(PrintingTest::DarkPixels(page, 450 + 43, 1200), 0);
}

}  // namespace
