// Printing: the page mapping, the order form under the order picture, and which views print.
#include "app/printing.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <filesystem>

#include "dialogs/save_place.h"
#include "gui_fixture.h"
#include "modal_driver.h"
#include "platform/qt/qt_dc.h"
#include "scripted_window.h"
#include "test_services.h"
#include "write_faults.h"

namespace {

// The red channel of 200 keeps the picture out of the DarkPixels count, which needs both red and
// green below 128. Text can therefore be counted on a page that also holds the picture.
const QRgb kRed = qRgb(200, 0, 0);

// Drives the pages without a real window or picture files: the loader ignores the name it is given
// and succeeds with a small solid red picture. win is declared before pages because pages is built
// with its address.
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
    TRug rug;
    QTemporaryDir dir;

    QSize Client() const { return QSize(win.size.cx, win.size.cy); }

    // The page as printing paints it, on an image of the given size.
    QImage Page(QSize page) {
        QImage img(page, QImage::Format_RGB32);
        img.fill(Qt::white);
        // Set by hand, because this helper paints through TWindowPrintout directly and not through
        // TPrinting::CmPrint. It has to come before the printout is built: the order text size
        // passed below depends on it, and it is 0 for a view without the form.
        pages.imprimir = pages.operacion == TPages::kOrder ? 1 : 0;
        const TWindowPrintout printout(
            Client(), [&](TDC& dc) { pages.Paint(dc, rug, 0); },
            pages.imprimir ? TWindowPrintout::OrderTextPixels(win.size.cx) : 0);
        QPainter painter(&img);
        printout.PrintPage(painter, page);
        painter.end();
        // Back to 0, so that a later Paint on the same pages is a screen paint again.
        pages.imprimir = 0;
        return img;
    }

public:
    // Counts the dark pixels in rows top up to but not including bottom, with the range cut to the
    // image, so a band that runs past an edge is allowed. Blue is ignored. It is static because
    // the window tests below use it from another fixture.
    static int DarkPixels(const QImage& img, int top, int bottom) {
        int n = 0;
        for (int y = std::max(0, top); y < std::min(bottom, img.height()); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qRed(img.pixel(x, y)) < 128 && qGreen(img.pixel(x, y)) < 128) ++n;
        return n;
    }
};

// The smaller of the two scales decides, and fractions are cut off, not rounded. A 640 by 480
// client on a 2000 by 1000 page is limited by the height: 640 × 1000 / 480 = 1333.3, so 1333. On a
// page 9917 wide the height is 480 × 9917 / 640 = 7437.75, so 7437. A client or page without area
// gives an empty rectangle.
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

// The text has to stay lower than the distance between lines: 12 pixels where the pitch is 15, at
// a width of 640. The widths 42 and 100 check that a narrow client still gets a size of 1 and not
// 0.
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
    // The picture is 480 × 600 / 640 = 450 rows high, so row 449 is its last. Row 450 is left
    // unchecked, and 451 must be clear of it.
    EXPECT_EQ(img.pixel(599, 449), kRed);
    EXPECT_NE(img.pixel(599, 451), kRed);
    // The pitch is 14.06, so the bands start at rows 450, 464 and 478 and are 14 rows high each.
    // The blank part is checked from 450 + 42 + 1 = 493.
    const double pitch = 15.0 * 600 / 640;
    for (int line = 0; line < 3; ++line) {
        const int top = 450 + static_cast<int>(line * pitch);
        EXPECT_GT(DarkPixels(img, top, top + static_cast<int>(pitch)), 20) << line;
    }
    EXPECT_EQ(DarkPixels(img, 450 + static_cast<int>(3 * pitch) + 1, 1200), 0);
}

// With 300 by 900 on a square page the height decides, and the picture is 300 × 1000 / 900 = 333
// columns wide. Column 332 is inside it and 334 outside. No row is left under the picture, so the
// form falls off the page and no dark pixel may appear anywhere.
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
    // The image is 120 rows higher than the client, to give a form painted by mistake somewhere to
    // show. imprimir is not set here, as on the screen.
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
        // The command that opens the view, or null where the test just sets operacion.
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
            // Every round starts from the same view, so that what the previous round left open
            // cannot change what the command does.
            pages.operacion = TPages::kWelcome;
            if (c.open) (pages.*c.open)();
            pages.operacion = c.view;
            // A path for each view and answer, so that the check for the file cannot be met by one
            // from an earlier round.
            const QString path = dir.filePath(QStringLiteral("p%1%2.pdf").arg(c.view).arg(confirm));
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            // The -1 tells a callback that never ran from one that saw the flag at 0.
            int asked = 0, flag = -1;
            const auto result = TPrinting::CmPrint(pages, rug, 0, Client(), printer, [&](QPrinter& p) {
                ++asked;
                flag = pages.imprimir;
                EXPECT_EQ(p.docName(), QStringLiteral("Braided Rug by Orvane"));
                return confirm;
            });
            // A view that does not print is turned away before the dialog, so the callback must
            // not run at all, and no error is returned either.
            EXPECT_EQ(asked, c.prints ? 1 : 0) << c.view;
            if (c.prints) {
                EXPECT_EQ(flag, c.view == TPages::kOrder ? 1 : 0);
            }
            EXPECT_EQ(result.printed, c.prints && confirm) << c.view;
            EXPECT_TRUE(result.error.isEmpty());
            EXPECT_EQ(QFile::exists(path), c.prints && confirm) << c.view;
            EXPECT_EQ(pages.imprimir, 0);
            // Printing must leave the user on the view that was open.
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
    // The page tree of a PDF holds the number of pages under /Count, here readable in the raw
    // bytes.
    EXPECT_TRUE(pdf.contains("/Count 1"));
    EXPECT_EQ(pages.imprimir, 0);
}

// The page drawn in memory without a printer (what plexaro-cli writes) is the file Print to File
// makes, byte for byte but for the moment it was made, on either paper and for either view.
TEST_F(PrintingTest, PdfBytesAreThoseOfPrintToAFile) {
    // Empties the 14-digit creation time, the one part that may differ between two runs. Latin-1
    // turns each byte into one character and loses none, so comparing the strings still compares
    // the binary parts of the files.
    const auto undated = [](QByteArray pdf) {
        static const QRegularExpression date(QStringLiteral("/CreationDate \\(D:[0-9]{14}Z\\)"));
        return QString::fromLatin1(pdf).replace(date, QStringLiteral("/CreationDate ()"));
    };
    for (QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::Letter})
        for (bool order : {false, true}) {
            SCOPED_TRACE(testing::Message() << "paper " << paper << (order ? ", order page" : ", design"));
            // The round before may have left the order page open, so the design view is set again
            // before the command.
            pages.operacion = TPages::kDesign;
            if (order) pages.CmRugOrder();
            const QString path = dir.filePath(QStringLiteral("printed.pdf"));
            const auto result = TPrinting::PrintToPdf(pages, rug, 0, Client(), path, QPageSize(paper));
            ASSERT_TRUE(result.printed) << result.error.toStdString();
            const QByteArray bytes = TWindowPrintout::PdfBytes(pages, rug, 0, Client(), QPageSize(paper));
            EXPECT_EQ(pages.imprimir, 0);
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QByteArray printed = f.readAll();
            // Makes sure that there is a date to take out. Without it the comparison would no
            // longer show that undated does its work.
            ASSERT_TRUE(printed.contains("/CreationDate (D:"));
            EXPECT_EQ(undated(bytes), undated(printed));
        }
}

// Every text that Print to File puts on a page, the colouring panel's titles and the order form
// alike, is in the face the program carries, not in a face of the machine's.
TEST_F(PrintingTest, PrintedTextIsInTheProgramsOwnFace) {
    struct Case {
        const char* view;
        bool order;
        int color;
    } cases[] = {{"the colouring view", false, 1}, {"the order page", true, 0}};
    for (const Case& c : cases) {
        pages.operacion = TPages::kDesign;
        if (c.order) pages.CmRugOrder();
        const QString path = dir.filePath(QStringLiteral("printed.pdf"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(TWindowPrintout::PdfBytes(pages, rug, c.color, Client()));
        f.close();
        QProcess fonts;
        // pdffonts is a separate program that must be installed; if it cannot be started, the wait
        // fails and so does the test.
        fonts.start(QStringLiteral("pdffonts"), {path});
        ASSERT_TRUE(fonts.waitForFinished(30000));
        QStringList names;
        // The output has two heading lines, dropped by mid(2), then a line for each font with its
        // name in the first column.
        for (const QString& line : QString::fromLatin1(fonts.readAllStandardOutput()).split(QLatin1Char('\n')).mid(2))
            if (!line.isEmpty()) names << line.section(QLatin1Char(' '), 0, 0);
        // Without this check a page with no text would pass, as the loop below would have nothing
        // to look at.
        EXPECT_FALSE(names.isEmpty()) << c.view;
        for (const QString& name : names)
            EXPECT_TRUE(name == QLatin1String("DejaVuSans") || name == QLatin1String("DejaVuSans-Bold"))
                << c.view << ": " << name.toStdString();
    }
}

// The directories in the path do not exist, so the file cannot be created. The error comes back in
// the result instead of a message box, and only its beginning is compared.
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

    // The variable is set before the base class sets up, so that it is in place when the window
    // looks for its pictures. The dialog is replaced afterwards, because w has to exist by then.
    void SetUp() override {
        // The pictures of the source tree, also when the test runs outside CTest's environment.
        if (qEnvironmentVariableIsEmpty("PLEXARO_PICTURES"))
            qputenv("PLEXARO_PICTURES", QByteArray(QT_TESTCASE_SOURCEDIR) + "/resources/pictures");
        WindowTest::SetUp();
        path = dir.filePath(QStringLiteral("print.pdf"));
        // The callback reads path and confirm when Print runs, not when it is installed, so a test
        // can change either one before it sends the command.
        w->PrintDialog = [this](QPrinter& p) {
            ++asked;
            flagDuringDialog = w->Pages.imprimir;
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(path);
            return confirm;
        };
    }
    // The cast is not checked at run time. It holds as long as the fixture builds its window with
    // TTestServices.
    TTestServices& Services() { return static_cast<TTestServices&>(*w->WindowServices); }
};

TEST_F(WindowPrintTest, PageCommandsAndPrintAreOffered) {
    for (int id : {106, 204, 223, 224}) EXPECT_TRUE(w->State(id).enabled) << id;
}

// Print is sent three times, each time on another page. The dialog must not open, and no message
// box may appear either.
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

    // Painting the same window after the job shows that the flag was really dropped: with the form
    // still on, text operations would be recorded.
    TRecordingDC dc;
    w->Paint(dc, 0, TRect());
    EXPECT_TRUE(dc.Of(TRecordedOp::Text).empty()) << "the screen shows the picture only";
}

TEST_F(WindowPrintTest, DesignViewPrintsWithoutTheForm) {
    EnterDesign();
    w->Command(106);
    EXPECT_EQ(asked, 1);
    // The value 0, not the initial -1, shows that the dialog ran and saw the form switched off.
    EXPECT_EQ(flagDuringDialog, 0);
    EXPECT_TRUE(QFile::exists(path));
}

// The callback names an output file before it refuses, so this also shows that naming the file
// does not create it.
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
    // The callback picks up this new path, whose directories do not exist.
    path = dir.filePath(QStringLiteral("no/such/dir/print.pdf"));
    w->Command(204);
    w->Command(106);
    ASSERT_EQ(Services().messages.size(), 1u);
    EXPECT_EQ(Services().messages[0].caption, "Print Error");
    // rfind with position 0 can match at the very start alone, so this is a test for the prefix.
    EXPECT_EQ(Services().messages[0].text.rfind("'Braided Rug by Orvane' not printed.", 0), 0u);
    EXPECT_EQ(w->Pages.imprimir, 0);
}

// A print to a file that is cut short on the way to the disk: the user is told why, and the old
// file stays byte for byte, with its mode, and nothing is left beside it.
TEST_F(WindowPrintTest, PrintToAFileCutShortKeepsTheOldFile) {
    TSmallDisk disk;
    QTemporaryDir devices;
    struct Case {
        const char* name;
        QString dir;
        const char* reason;
    };
    std::vector<Case> cases = {{"size limit", dir.path(), "File too large"}};
    // Where the small disk cannot be set up, this case is left out and the size limit is still
    // tested.
    if (disk.Ok()) cases.push_back({"full disk", QString::fromStdString(disk.Dir()), "No space left on device"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        path = QDir(c.dir).filePath(QStringLiteral("old.pdf"));
        const QByteArray old(3000, 'o');
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(old);
        }
        // Mode 0600 is narrower than what a new file usually gets, so a replacement that does not
        // carry the mode over would be noticed.
        ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0600), 0);
        // Filled after the old file is written, since that file needs room on the same disk.
        if (disk.Ok() && c.dir == QString::fromStdString(disk.Dir())) disk.Fill(4096);
        // Both cases share one window, so the message of the first must not be counted in the
        // second.
        Services().messages.clear();
        w->Command(204);
        {
            // The limit applies to the process, so it lives in a scope of its own around the
            // command and is gone before the results are read. The other case passes
            // RLIM_INFINITY, which leaves the file size free and lets the disk be the cause.
            TFileSizeLimit limit(std::string(c.name) == "size limit" ? 4096 : RLIM_INFINITY);
            w->Command(106);
        }
        ASSERT_EQ(Services().messages.size(), 1u);
        EXPECT_EQ(Services().messages[0].caption, "Print Error");
        EXPECT_EQ(Services().messages[0].text, "'Braided Rug by Orvane' not printed. The file " + path.toStdString() +
                                                   " could not be written: " + c.reason + ".");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), old);
        struct stat st;
        ASSERT_EQ(stat(QFile::encodeName(path).constData(), &st), 0);
        // The mask drops the file type bits and keeps the permissions with the set-id and sticky
        // bits.
        EXPECT_EQ(st.st_mode & 07777, 0600u);
        // Hidden entries are listed too, as a temporary file left behind could have a name that
        // starts with a dot.
        QStringList entries = QDir(c.dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        entries.removeAll(QStringLiteral("filler"));
        EXPECT_EQ(entries, QStringList{QStringLiteral("old.pdf")});
    }
}

// The plan's and the materials' Print to File: the pages drawn in memory and written whole, so
// that a write cut short leaves the old file as it was and nothing beside it; printed, the file
// holds every page.
TEST(PrintPages, PrintToAFileIsWrittenWholeOrNotAtAll) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("RUG1 plan.pdf"));
    // Three pages of noise, which no compression makes small.
    auto draw = [](QPagedPaintDevice& device) {
        QPainter painter(&device);
        QImage noise(300, 300, QImage::Format_RGB32);
        // A fixed seed gives the same noise on each run. It must not be 0, since the shifts and
        // exclusive ors below would then give 0 for ever.
        uint32_t x = 2463534242u;
        for (int y = 0; y < noise.height(); ++y)
            for (int i = 0; i < noise.width(); ++i) {
                x ^= x << 13, x ^= x >> 17, x ^= x << 5;
                noise.setPixel(i, y, x | 0xFF000000u);
            }
        for (int page = 0; page < 3; ++page) {
            // The device begins on its first page, so newPage is called between pages: twice for
            // three pages. A call before the first would add an empty page.
            if (page > 0) device.newPage();
            painter.drawImage(QRect(0, 0, 2000, 2000), noise);
        }
    };
    const QByteArray old(3000, 'o');
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    {
        // The noise image alone is 300 × 300 × 3 = 270,000 bytes before compression, well over
        // these 65,536.
        TFileSizeLimit limit(64 * 1024);
        const QString error = PrintPages(printer, QStringLiteral("Braiding plan"), draw);
        EXPECT_TRUE(error.contains(QStringLiteral("File too large"))) << error.toStdString();
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), old);
    f.close();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("RUG1 plan.pdf")});

    // The same printer and drawing function again, now without the limit. An empty string means
    // success, and the old file may be replaced this time.
    EXPECT_EQ(PrintPages(printer, QStringLiteral("Braiding plan"), draw), QString());
    QProcess info;
    // pdfinfo is a separate program as well, and must be installed for the page count to be read.
    info.start(QStringLiteral("pdfinfo"), {path});
    ASSERT_TRUE(info.waitForFinished(30000));
    EXPECT_TRUE(
        QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression(QStringLiteral("Pages:\\s+3"))));
}

// The printout and its PDF are on the paper of the system's locale.
TEST(PrintoutPaper, PrintToAFileUsesThePaperOfTheLocale) {
    // The boxes are in points, 72 to the inch. Letter is 8.5 × 72 = 612 by 11 × 72 = 792; A4 is
    // 210 by 297 mm, which comes to 595 by 842 once rounded.
    struct Case {
        const char* paper;
        const char* box;
    } cases[] = {{"en_US.UTF-8", "/MediaBox [0 0 612.000000 792.000000]"},
                 {"de_DE.UTF-8", "/MediaBox [0 0 595.000000 842.000000]"}};
    const QByteArray lcAll = qgetenv("LC_ALL"), lcPaper = qgetenv("LC_PAPER");
    // LC_ALL overrides LC_PAPER, so it has to go for the cases to have an effect. Both values are
    // kept above and put back at the end for the tests that follow in this process.
    qunsetenv("LC_ALL");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paper);
        qputenv("LC_PAPER", c.paper);
        QTemporaryDir dir;
        QWidget host;
        auto* w = new TRugWindow(&host, TTestServices::Make);
        w->setGeometry(0, 0, 640, 480);
        const QString path = dir.filePath(QStringLiteral("paper.pdf"));
        w->PrintDialog = [&](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(path);
            return true;
        };
        // The view is set directly, because the welcome page would print nothing and leave no file
        // to read.
        w->Pages.operacion = TPages::kDesign;
        w->Command(106);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll().contains(c.box));
    }
    // A null array means that the variable was not set, which is not the same as set to an empty
    // value, so each state is restored as it was.
    if (lcAll.isNull())
        qunsetenv("LC_ALL");
    else
        qputenv("LC_ALL", lcAll);
    if (lcPaper.isNull())
        qunsetenv("LC_PAPER");
    else
        qputenv("LC_PAPER", lcPaper);
}

// A message that names a file shows the name as it is spelt: its control characters escaped,
// never taken for markup.
TEST(ProgramMessages, AFileNameIsShownEscapedAndAsPlainText) {
    QTemporaryDir dir;
    QWidget host;
    // Built with the program's own services and not the recording ones, so that a real message box
    // opens for the driver to read.
    auto* w = new TRugWindow(&host, TRugWindow::QtServices);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    QString text;
    // Starts at a value other than the expected one, so that PlainText can come from the box
    // alone.
    Qt::TextFormat format = Qt::AutoText;
    TModalDriver driver;
    // Registered before OpenPath, which does not return while the modal box is open. The click on
    // OK closes it and lets the call go on.
    driver.When<QMessageBox>([&](QMessageBox* box) {
        text = box->text();
        format = box->textFormat();
        box->button(QMessageBox::Ok)->click();
    });
    // A hex escape in C++ takes in every hex digit that follows, so each one here is followed by a
    // character that is not one. Keep to that when changing the name.
    const std::string name = dir.path().toStdString() + "/no\x1b]0;owned\x07<b>bold</b>\x0b.RUG";
    EXPECT_FALSE(w->Files.OpenPath(name));
    EXPECT_EQ(text.toStdString(), "Unable to open file\n\n" + dir.path().toStdString() +
                                      "/no\\x1b]0;owned\\x07<b>bold</b>\\x0b.RUG: No such file or directory");
    EXPECT_EQ(format, Qt::PlainText);
}

// The window's own paint routine on a page 600 wide: the order picture on top, the three lines
// of the default design under it.
TEST_F(WindowPrintTest, WindowPaintsTheOrderFormUnderThePicture) {
    w->Command(204);
    // Without a loaded picture the check near the top of the page would fail for the wrong reason;
    // the status text is printed to help find out why.
    ASSERT_FALSE(w->Pages.Bitmap.Empty()) << w->StatusText().toStdString();
    QImage page(600, 1200, QImage::Format_RGB32);
    page.fill(Qt::white);
    // Set by hand, as the page is painted here without the Print command. It must be on while
    // PrintPage runs and off again afterwards.
    w->Pages.imprimir = 1;
    const TWindowPrintout printout(
        QSize(640, 480), [this](TDC& dc) { w->Paint(dc, 0, TRect()); }, TWindowPrintout::OrderTextPixels(640));
    {
        // The scope ends the painter before the pixels are read.
        QPainter painter(&page);
        printout.PrintPage(painter, page.size());
    }
    w->Pages.imprimir = 0;
    EXPECT_NE(page.pixel(300, 10), qRgb(255, 255, 255));
    // With a pitch of 15 × 600 / 640 = 14.06 the first line lies in rows 450 to 463 and the third
    // in rows 478 to 491. From row 493 on the page must be blank, so a fourth line would be
    // caught.
    EXPECT_GT(PrintingTest::DarkPixels(page, 450, 450 + 14), 20);
    EXPECT_GT(PrintingTest::DarkPixels(page, 450 + 28, 450 + 42), 20);
    EXPECT_EQ(PrintingTest::DarkPixels(page, 450 + 43, 1200), 0);
}

}  // namespace
