// The views of the main window: page commands, page moves by clicks, pictures and painting.
#include "ui/pages.h"

#include <gtest/gtest.h>

#include <map>

#include "recording_dc.h"
#include "scripted_window.h"

namespace {

// Every picture file exists except those named in `missing`; each picture is 2 by 1 pixels whose
// first pixel tells which file it came from.
struct PagesTest : ::testing::Test {
    TScriptedWindow win;
    std::vector<std::string> reads;
    std::map<std::string, std::string> missing;
    std::map<std::string, uint32_t> ids;
    // Stands in for the file reader. The name is noted before the check for missing files, so
    // `reads` counts failed attempts as well as good ones.
    TPages pages{&win, [this](const std::string& name, TPicture& p, std::string& why) {
                     reads.push_back(name);
                     if (auto it = missing.find(name); it != missing.end()) {
                         why = it->second;
                         return false;
                     }
                     // The right side of an assignment is evaluated before the left, so size()
                     // does not yet count the new entry and ids run 1, 2, 3 in the order of first
                     // reading.
                     if (!ids.count(name)) ids[name] = static_cast<uint32_t>(ids.size() + 1);
                     p.width = 2;
                     p.height = 1;
                     p.pixels = {ids[name], 0};
                     return true;
                 }};
    TRug rug;

    // Empty is asked first because an empty picture has no pixel 0 to compare.
    bool Shows(const std::string& name) { return !pages.Bitmap.Empty() && pages.Bitmap.pixels[0] == ids[name]; }
    void Click(int x, int y) { pages.EvLButtonDown(TPoint(x, y)); }
    // Points inside the two page buttons. With a 640 by 480 client, client and picture points are
    // the same, so the numbers can be read straight off the picture.
    void Next() { Click(580, 450); }
    void Previous() { Click(465, 450); }
};

TEST_F(PagesTest, StartsOnTheWelcomePageAndEntersTheDesignFromItsButton) {
    pages.LoadWelcome();
    EXPECT_EQ(pages.operacion, TPages::kWelcome);
    EXPECT_TRUE(Shows("WELCOME.BMP"));
    // Three misses, to the right, to the left and below, must neither change the view nor ask for
    // a repaint; the hit that follows asks for exactly one.
    Click(615, 400);  // the right edge lies outside the button
    Click(524, 400);
    Click(530, 475);
    EXPECT_EQ(pages.operacion, TPages::kWelcome);
    EXPECT_EQ(win.invalidations, 0);
    Click(530, 400);
    EXPECT_EQ(pages.operacion, TPages::kDesign);
    EXPECT_EQ(win.invalidations, 1);
}

TEST_F(PagesTest, WelcomeButtonScalesWithTheClientArea) {
    // At half size one client pixel spans two picture points, so the button's left edge falls
    // between the neighbouring clicks 262 and 263.
    win.size = {320, 240};
    pages.LoadWelcome();
    Click(262, 196);  // picture point (524, 392): left of the button
    EXPECT_EQ(pages.operacion, TPages::kWelcome);
    Click(263, 196);  // picture point (526, 392)
    EXPECT_EQ(pages.operacion, TPages::kDesign);
}

TEST_F(PagesTest, ClicksInTheDesignViewAreNotThePages) {
    pages.operacion = TPages::kDesign;
    // False tells the caller that the click is not a page's. The picture views answer true even at
    // (10, 10), where no button lies.
    EXPECT_FALSE(pages.EvLButtonDown(TPoint(530, 400)));
    for (int view : {int(TPages::kWelcome), int(TPages::kOrder), int(TPages::kInstructions), int(TPages::kExample)}) {
        pages.operacion = view;
        EXPECT_TRUE(pages.EvLButtonDown(TPoint(10, 10))) << view;
    }
}

TEST_F(PagesTest, InstructionsTurnPagesAndStartAgainAtOne) {
    pages.CmInstructions();
    EXPECT_EQ(pages.operacion, TPages::kInstructions);
    EXPECT_EQ(pages.help, 1);
    EXPECT_TRUE(Shows("HLDE1.BMP"));
    Next();
    Next();
    EXPECT_EQ(pages.help, 3);
    EXPECT_EQ(reads.back(), "HLDE3.BMP");
    EXPECT_TRUE(Shows("HLDE3.BMP"));
    Previous();
    EXPECT_EQ(pages.help, 2);
    EXPECT_TRUE(Shows("HLDE2.BMP"));

    // The command closes the instructions from page 2; the next opening must read page 1 again and
    // not go on where it stopped.
    pages.CmInstructions();
    EXPECT_EQ(pages.operacion, TPages::kDesign);
    pages.CmInstructions();
    EXPECT_EQ(pages.help, 1);
    EXPECT_TRUE(Shows("HLDE1.BMP"));
}

TEST_F(PagesTest, NoPageBeforeTheFirstOrAfterTheLast) {
    pages.CmInstructions();
    // Opening has already read page 1, so the count starts after that read. Previous on page 1
    // must not read it a second time.
    const size_t before = reads.size();
    Previous();
    EXPECT_EQ(pages.help, 1);
    EXPECT_EQ(reads.size(), before);
    // Nine of the twelve clicks turn pages, 2 to 10; the last three find no further page and must
    // not read a file, hence before + 9.
    for (int i = 0; i < 12; ++i) Next();
    EXPECT_EQ(pages.help, 10);
    EXPECT_EQ(reads.back(), "HLDE10.BMP");
    EXPECT_EQ(reads.size(), before + 9);
    Click(539, 450);  // between the two buttons
    Click(620, 450);
    Click(580, 424);
    EXPECT_EQ(reads.size(), before + 9);
    EXPECT_EQ(pages.help, 10);
}

TEST_F(PagesTest, OrderAndExamplePagesIgnoreClicks) {
    // CmPlus is called while the order page is still open, so the second round also covers going
    // from one page straight to another.
    for (auto open : {&TPages::CmRugOrder, &TPages::CmPlus}) {
        (pages.*open)();
        const int view = pages.operacion;
        const size_t before = reads.size();
        Next();
        Previous();
        // A point inside the welcome page's button, which must have no effect in these views.
        Click(530, 400);
        EXPECT_EQ(pages.operacion, view);
        EXPECT_EQ(reads.size(), before);
    }
}

// Each page command opens its page from any view; only the page's own command closes it.
TEST_F(PagesTest, PageCommandsInAnyOrder) {
    using Cmd = void (TPages::*)();
    struct Page {
        Cmd cmd;
        int view;
        const char* file;
    } const all[] = {{&TPages::CmRugOrder, TPages::kOrder, "RUGORDER.BMP"},
                     {&TPages::CmInstructions, TPages::kInstructions, "HLDE1.BMP"},
                     {&TPages::CmPlus, TPages::kExample, "20PLUS1.BMP"}};
    // Eighteen runs: two starting views, three first commands and three second ones. The view is
    // set directly, so what an earlier run left open does not matter.
    for (int start : {int(TPages::kWelcome), int(TPages::kDesign)})
        for (const Page& a : all)
            for (const Page& b : all) {
                pages.operacion = start;
                (pages.*a.cmd)();
                EXPECT_EQ(pages.operacion, a.view);
                EXPECT_TRUE(Shows(a.file));
                // Taken after the first command, so the check below counts the second one alone:
                // closing a page and switching to another both cost one repaint.
                const int repaints = win.invalidations;
                (pages.*b.cmd)();
                EXPECT_EQ(win.invalidations, repaints + 1);
                // Both references point into the same array, so equal addresses mean the same
                // command given twice, which closes the page.
                if (&a == &b) {
                    EXPECT_EQ(pages.operacion, TPages::kDesign);
                    EXPECT_TRUE(Shows(a.file)) << "the last picture is kept";
                } else {
                    EXPECT_EQ(pages.operacion, b.view);
                    EXPECT_TRUE(Shows(b.file));
                }
            }
}

TEST_F(PagesTest, MissingPictureGivesAWhitePageAndNamesTheFile) {
    // Loads a readable picture first; otherwise an empty Bitmap later on would not prove that a
    // failed read drops the old picture.
    pages.CmRugOrder();
    ASSERT_FALSE(pages.Bitmap.Empty());
    missing["HLDE1.BMP"] = "no such file in the program's folders";
    pages.CmInstructions();
    EXPECT_EQ(pages.operacion, TPages::kInstructions);
    EXPECT_TRUE(pages.Bitmap.Empty());
    ASSERT_EQ(win.messages.size(), 1u);
    EXPECT_NE(win.messages[0].text.find("HLDE1.BMP"), std::string::npos);
    EXPECT_NE(win.messages[0].text.find("no such file"), std::string::npos);
    EXPECT_EQ(win.messages[0].buttons, TMsgButtons::Ok);

    TRecordingDC dc;
    pages.Paint(dc, rug, 0);
    EXPECT_TRUE(dc.Of(TRecordedOp::Picture).empty());
    // The white rectangle is still painted, so nothing of the previous view shows through.
    ASSERT_EQ(dc.Of(TRecordedOp::Rectangle).size(), 1u);

    missing["WELCOME.BMP"] = "";
    pages.LoadWelcome();
    EXPECT_TRUE(pages.Bitmap.Empty());
    ASSERT_EQ(win.messages.size(), 2u);
    EXPECT_NE(win.messages[1].text.find("WELCOME.BMP"), std::string::npos);
}

// With a report the problems go there instead of a message box, and a good read clears them.
TEST(PagesReport, HearsEveryReadInsteadOfAMessageBox) {
    TScriptedWindow win;
    std::vector<std::string> heard;
    TPages pages{&win,
                 [](const std::string& name, TPicture& p, std::string& why) {
                     if (name == "RUGORDER.BMP") {
                         why = "damaged";
                         return false;
                     }
                     p.width = p.height = 1;
                     p.pixels = {0};
                     return true;
                 },
                 [&heard](const std::string& problem) { heard.push_back(problem); }};
    pages.CmRugOrder();
    pages.CmPlus();
    // One report for each read: the failed one carries the file name and the reason, the good one
    // clears the line.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_NE(heard[0].find("RUGORDER.BMP"), std::string::npos);
    EXPECT_NE(heard[0].find("damaged"), std::string::npos);
    EXPECT_EQ(heard[1], "");
    EXPECT_TRUE(win.messages.empty());
}

// A message about a page's picture is taken back when the view leaves that page for the design,
// by the page's own command or by the welcome page's button; leaving a page whose picture was
// read says nothing, so that other lines in the bar stay.
TEST(PagesReport, PictureMessageGoesWhenTheViewLeavesItsPage) {
    struct Case {
        const char* name;
        const char* broken;  // the file that cannot be read, or none
        void (*open)(TPages&);
        void (*leave)(TPages&);
        // The readable page expects one entry, from its opening; a second would mean that leaving
        // it had cleared somebody else's line.
        std::vector<std::string> heard;  // after open: "!" for a message, "" for a clearing
    } cases[] = {
        {"order page", "RUGORDER.BMP", [](TPages& p) { p.CmRugOrder(); }, [](TPages& p) { p.CmRugOrder(); }, {"!", ""}},
        {"example page", "20PLUS1.BMP", [](TPages& p) { p.CmPlus(); }, [](TPages& p) { p.CmPlus(); }, {"!", ""}},
        {"instructions",
         "HLDE1.BMP",
         [](TPages& p) { p.CmInstructions(); },
         [](TPages& p) { p.CmInstructions(); },
         {"!", ""}},
        {"welcome page",
         "WELCOME.BMP",
         [](TPages& p) { p.LoadWelcome(); },
         [](TPages& p) { p.EvLButtonDown(TPoint(560, 430)); },
         {"!", ""}},
        {"readable page", nullptr, [](TPages& p) { p.CmPlus(); }, [](TPages& p) { p.CmPlus(); }, {""}},
    };
    for (const Case& c : cases) {
        TScriptedWindow win;
        std::vector<std::string> heard;
        // A std::string must not be built from a null pointer, so no broken file becomes a name
        // that no page asks for.
        const std::string broken = c.broken ? c.broken : "";
        TPages pages{&win,
                     [&broken](const std::string& name, TPicture& p, std::string& why) {
                         if (name == broken) {
                             why = "cut off";
                             return false;
                         }
                         p.width = p.height = 1;
                         p.pixels = {0};
                         // Cuts the text down to a mark, so the cases compare when something was
                         // said and not its wording.
                         return true;
                     },
                     [&heard](const std::string& problem) { heard.push_back(problem.empty() ? "" : "!"); }};
        // The welcome case is left by a click on its button, which the pages do not take in the
        // design view, so it must keep its starting view.
        if (broken != "WELCOME.BMP") pages.operacion = TPages::kDesign;
        c.open(pages);
        c.leave(pages);
        EXPECT_EQ(pages.operacion, TPages::kDesign) << c.name;
        EXPECT_EQ(heard, c.heard) << c.name;
        // Once taken back, going on in the design view says nothing more.
        pages.EvLButtonDown(TPoint(560, 430));
        EXPECT_EQ(heard, c.heard) << c.name;
    }
}

TEST_F(PagesTest, PicturePagesPaintWhiteThenTheStretchedPicture) {
    // The client's shape differs from the 2 by 1 picture's, so a picture kept in proportion would
    // not reach both corners.
    win.size = {800, 300};
    for (auto open : {&TPages::CmRugOrder, &TPages::CmPlus, &TPages::CmInstructions}) {
        (pages.*open)();
        TRecordingDC dc;
        pages.Paint(dc, rug, 0);
        ASSERT_GE(dc.ops.size(), 4u);
        // The order matters: pen and brush must be white before the rectangle, and the rectangle
        // must come before the picture, or it would cover it.
        EXPECT_EQ(dc.ops[0].kind, TRecordedOp::StockPen);
        EXPECT_EQ(dc.ops[0].value, static_cast<int>(TStockPen::White));
        EXPECT_EQ(dc.ops[1].kind, TRecordedOp::StockBrush);
        EXPECT_EQ(dc.ops[1].value, static_cast<int>(TStockBrush::White));
        EXPECT_EQ(dc.ops[2].kind, TRecordedOp::Rectangle);
        EXPECT_EQ(dc.ops[2].points, (std::vector<TPoint>{{0, 0}, {800, 300}}));
        EXPECT_EQ(dc.ops[3].kind, TRecordedOp::Picture);
        EXPECT_EQ(dc.ops[3].points, (std::vector<TPoint>{{0, 0}, {800, 300}}));
        EXPECT_TRUE(dc.Of(TRecordedOp::Text).empty());
        (pages.*open)();
    }
}

TEST_F(PagesTest, DesignViewKeepsTheLastPictureUnshown) {
    pages.CmRugOrder();
    // Printing is switched on and the order picture stays loaded, so the view alone must keep the
    // picture and the order form's text out of the painting.
    pages.imprimir = 1;
    pages.CmRugOrder();
    for (int color : {0, 1}) {
        TRecordingDC dc;
        pages.Paint(dc, rug, color);
        EXPECT_TRUE(dc.Of(TRecordedOp::Picture).empty());
        for (const auto& t : dc.Of(TRecordedOp::Text)) EXPECT_NE(t.text, "RUG DATA");
    }
    EXPECT_FALSE(pages.Bitmap.Empty());
}

TEST_F(PagesTest, DesignIsLaidOutInTheClientAreaItIsShownIn) {
    // The fitted scale follows the client area: 31 by 50 inches fit a 320 by 240 client at a
    // smaller scale than the 640 by 480 page a rug lays out on before it is shown.
    rug.Paint(nullptr, 0, TRect());
    const float page = rug.Zoom();
    win.size = {320, 240};
    pages.ShowDesign();
    TRecordingDC dc;
    pages.Paint(dc, rug, 0);
    EXPECT_EQ(rug.View().client, win.size);
    EXPECT_LT(rug.Zoom(), page);
    // Without this the test could pass on a layout that draws no rug at all.
    ASSERT_FALSE(dc.polygons.empty());
    EXPECT_EQ(dc.ops[0].kind, TRecordedOp::StockPen);
}

TEST_F(PagesTest, OrderFormTextOnlyWhilePrintingTheOrderPage) {
    pages.CmRugOrder();
    for (int imprimir : {0, 1}) {
        pages.imprimir = imprimir;
        TRecordingDC dc;
        pages.Paint(dc, rug, 0);
        const auto texts = dc.Of(TRecordedOp::Text);
        // Three lines: the heading, the design line and the single series of a new rug.
        ASSERT_EQ(texts.size(), imprimir ? 3u : 0u);
        if (imprimir) {
            EXPECT_EQ(texts[0].text, "RUG DATA");
            EXPECT_EQ(texts[0].points[0], TPoint(0, 480));
        }
    }
    // imprimir is still 1 from the loop's last round, so this shows that printing alone does not
    // bring the text onto another page.
    pages.CmPlus();
    TRecordingDC dc;
    pages.Paint(dc, rug, 0);
    EXPECT_TRUE(dc.Of(TRecordedOp::Text).empty());
}

TEST_F(PagesTest, PrintableViews) {
    struct Case {
        int view;
        bool printable;
    } cases[] = {{TPages::kDesign, true},
                 {TPages::kOrder, true},
                 {TPages::kWelcome, false},
                 {TPages::kInstructions, false},
                 {TPages::kExample, false}};
    for (const auto& c : cases) {
        pages.operacion = c.view;
        EXPECT_EQ(pages.Printable(), c.printable) << c.view;
    }
}

TEST(PagesPicturePoint, ConvertsAndTruncates) {
    struct Case {
        // Each coordinate is client * 640 / width or client * 480 / height, cut down: 639 * 640 /
        // 641 gives 638, and 1 in 1280 gives 0. A client without width and a point left of or
        // above the area both give (-1, -1), which lies on no button.
        TPoint client;
        TSize size;
        TPoint picture;
    } cases[] = {
        {{263, 196}, {320, 240}, {526, 392}}, {{530, 400}, {640, 480}, {530, 400}}, {{1, 1}, {1280, 960}, {0, 0}},
        {{639, 479}, {641, 481}, {638, 478}}, {{5, 5}, {0, 480}, {-1, -1}},         {{-3, -3}, {640, 480}, {-1, -1}},
    };
    for (const auto& c : cases) EXPECT_EQ(TPages::ToPicture(c.client, c.size), c.picture);
}

}  // namespace
