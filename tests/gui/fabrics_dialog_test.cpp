// The Fabrics dialog through the program's own menu item: fabrics added with their photos,
// edited, removed, exported and imported, each change kept in the library's file at once; two of
// one identity refused naming both; a damaged file refused with nothing lost.
#include "dialogs/fabrics_dialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "app/commands.h"
#include "app/frame.h"
#include "dialogs/display_units.h"
#include "dialogs/fabric_editor.h"
#include "dialogs/materials_dialog.h"
#include "dialogs/plan_dialog.h"
#include "modal_driver.h"
#include "output/fabric_file.h"
#include "qt_text.h"
#include "test_services.h"

namespace {

QByteArray Bytes(const std::string& path) {
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct TFields {
    QString name, colour;
    int kind = 0;
    QString second;
    double onHand = 0;
    QString photo;
};

class FabricsDialogTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    const std::string library = ProgramFabricLibraryPath();

    // The figures are typed and read in inches and yards unless a test says otherwise.
    void SetUp() override {
        Clear();
        SetDisplayUnits(text_format::TUnits::Inches);
    }
    void TearDown() override {
        Clear();
        ForgetDisplayUnits();
    }
    void Clear() {
        QFile::remove(QString::fromStdString(library));
        QDir(QString::fromStdString(SwatchFolder(library))).removeRecursively();
    }

    // The editor filled in as a user would, then confirmed.
    static void Answer(TFabricsDialog* d, const TFields& f) {
        d->RunEditor = [f](TFabricEditor& e) {
            e.Name->setText(f.name);
            e.Colour->setText(f.colour);
            e.Kind->setCurrentIndex(f.kind);
            if (!f.second.isEmpty()) e.Second->setText(f.second);
            e.OnHand->setValue(f.onHand);
            if (!f.photo.isEmpty()) {
                e.ChoosePhoto = [f] { return f.photo; };
                e.PhotoButton->click();
            }
            return true;
        };
    }
    static std::vector<std::string> Names(const TFabricsDialog* d) {
        std::vector<std::string> out;
        for (int r = 0; r < d->List->rowCount(); ++r) out.push_back(S(d->List->item(r, 0)->text()));
        return out;
    }
    QString Photo(QRgb colour) {
        const QString path = QDir(dir.path()).filePath("navy photo.png");
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(colour);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }
};

TEST_F(FabricsDialogTest, TheMenuItemOpensTheLibraryAndEveryChangeIsKept) {
    TRugFrame frame(TTestServices::Make);
    QAction* item = frame.Action(cmd::Fabrics);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(S(item->text()), "&Fabrics...");
    const QString photo = Photo(qRgb(0, 0, 127));
    const QString exported = QDir(dir.path()).filePath("shared/exported.json");

    TModalDriver driver;
    driver.AnswerMessages();
    bool ran = false;
    driver.When<TFabricsDialog>([&](TFabricsDialog* d) {
        ran = true;
        EXPECT_EQ(S(d->windowTitle()), "Fabrics");
        EXPECT_FALSE(d->Problem->isVisible());
        EXPECT_FALSE(d->ExportButton->isEnabled());  // nothing to export yet

        Answer(d, {"Navy flannel", "00007F", 0, "", 2.0, photo});
        d->AddButton->click();
        Answer(d, {"Oatmeal tweed", "D8CCB0", 1, "3A2A1A", 0.5, ""});
        d->AddButton->click();
        EXPECT_EQ(Names(d), (std::vector<std::string>{"Navy flannel", "Oatmeal tweed"}));
        // The photo of the one selected is shown, copied in beside the library.
        d->List->selectRow(0);
        const QImage shown = d->Swatch->pixmap().toImage();
        ASSERT_FALSE(shown.isNull());
        EXPECT_EQ(shown.pixel(shown.width() / 2, shown.height() / 2) | 0xff000000u, qRgb(0, 0, 127));
        EXPECT_TRUE(QFile::exists(QDir(QString::fromStdString(SwatchFolder(library))).filePath("navy photo.png")));

        // A second navy flannel is the same fabric: refused, naming both, the library unchanged.
        Answer(d, {"Navy remnant", "#00007f", 0, "", 1.0, ""});
        d->AddButton->click();
        ASSERT_FALSE(driver.messages.empty());
        const std::string refusal = S(driver.messages.back().text);
        EXPECT_NE(refusal.find("\"Navy flannel\" and \"Navy remnant\""), std::string::npos) << refusal;
        EXPECT_EQ(Names(d).size(), 2u);

        // Edited in place: the same fabric under a new name.
        d->List->selectRow(1);
        Answer(d, {"Oatmeal and brown tweed", "D8CCB0", 1, "3A2A1A", 0.75, ""});
        d->EditButton->click();
        EXPECT_EQ(Names(d)[1], "Oatmeal and brown tweed");

        d->ChooseFile = [&](bool save) { return save ? exported : QString(); };
        d->ExportButton->click();
        d->List->selectRow(0);
        d->RemoveButton->click();
        EXPECT_EQ(Names(d), (std::vector<std::string>{"Oatmeal and brown tweed"}));
        // Importing the export clashes with the tweed that is still here: none of it comes in.
        d->ChooseFile = [&](bool save) { return save ? QString() : exported; };
        const size_t told = driver.messages.size();
        d->ImportButton->click();
        EXPECT_EQ(driver.messages.size(), told + 1);
        EXPECT_EQ(Names(d).size(), 1u);
        d->List->selectRow(0);
        d->RemoveButton->click();
        d->ImportButton->click();
        EXPECT_EQ(Names(d), (std::vector<std::string>{"Navy flannel", "Oatmeal and brown tweed"}));
        d->CloseButton->click();
    });
    item->trigger();
    ASSERT_TRUE(ran);

    // The file holds what the dialog showed; the export took its photo along.
    const TFabricRead kept = ReadFabricLibrary(library);
    ASSERT_EQ(kept.error, "");
    ASSERT_EQ(kept.library.fabrics.size(), 2u);
    EXPECT_EQ(kept.library.fabrics[0].onHandYards, 2.0);
    EXPECT_EQ(kept.library.fabrics[1].identity,
              (TFabricIdentity{TColor(0xD8, 0xCC, 0xB0), 1, TColor(0x3A, 0x2A, 0x1A)}));
    EXPECT_FALSE(kept.library.fabrics[0].swatch.empty());
    EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath("shared/swatches/navy photo.png")));
    EXPECT_EQ(frame.RugWindow().Fabrics.Library().fabrics.size(), 2u);
}

TEST_F(FabricsDialogTest, ADamagedLibraryIsRefusedWithNothingLost) {
    // At start: the file is named on the status bar, no fabric is in use, the file stays.
    QDir().mkpath(QFileInfo(QString::fromStdString(library)).path());
    const QByteArray damaged = R"({"fabrics": [{"name": "Navy flannel", "color": "00007F", "on_hand_yar)";
    {
        QFile f(QString::fromStdString(library));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(damaged);
    }
    {
        TRugFrame frame(TTestServices::Make);
        EXPECT_NE(S(frame.RugWindow().StatusText()).find(library), std::string::npos)
            << S(frame.RugWindow().StatusText());
        EXPECT_TRUE(frame.RugWindow().Fabrics.Library().fabrics.empty());
        TModalDriver driver;
        bool ran = false;
        driver.When<TFabricsDialog>([&](TFabricsDialog* d) {
            ran = true;
            EXPECT_TRUE(d->Problem->isVisible());
            EXPECT_NE(S(d->Problem->text()).find("damaged"), std::string::npos) << S(d->Problem->text());
            EXPECT_FALSE(d->AddButton->isEnabled());
            EXPECT_FALSE(d->ImportButton->isEnabled());
            d->CloseButton->click();
        });
        frame.Action(cmd::Fabrics)->trigger();
        ASSERT_TRUE(ran);
    }
    EXPECT_EQ(Bytes(library), damaged);

    // In use: a good library, then a damaged file to import is refused and the library kept.
    {
        QFile f(QString::fromStdString(library));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(R"({"fabrics": [{"name": "Navy flannel", "color": "00007F", "on_hand_yards": 1}]})");
    }
    const QByteArray good = Bytes(library);
    const QString bad = QDir(dir.path()).filePath("bad.json");
    {
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(R"({"designs": []})");
    }
    TRugFrame frame(TTestServices::Make);
    EXPECT_EQ(frame.RugWindow().Fabrics.Library().fabrics.size(), 1u);
    TModalDriver driver;
    driver.AnswerMessages();
    driver.When<TFabricsDialog>([&](TFabricsDialog* d) {
        d->ChooseFile = [&](bool) { return bad; };
        d->ImportButton->click();
        EXPECT_EQ(Names(d), (std::vector<std::string>{"Navy flannel"}));
        d->CloseButton->click();
    });
    frame.Action(cmd::Fabrics)->trigger();
    ASSERT_EQ(driver.messages.size(), 1u);
    EXPECT_NE(S(driver.messages[0].text).find("bad.json"), std::string::npos) << S(driver.messages[0].text);
    EXPECT_EQ(Bytes(library), good);
    EXPECT_EQ(Bytes(bad.toStdString()), QByteArray(R"({"designs": []})"));
    EXPECT_EQ(frame.RugWindow().Fabrics.Library().fabrics.size(), 1u);
}

// A photo given in the dialog is the texture of its fabric in the preview, at once.
TEST_F(FabricsDialogTest, APhotoGivenInTheDialogIsDrawnInThePreview) {
    TRugFrame frame(TTestServices::Make);
    frame.resize(800, 600);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    TRugWindow& w = frame.RugWindow();
    w.Pages.ShowDesign();
    // The green of the next picture the preview shows.
    auto greens = [&w] {
        const qint64 before = w.PreviewPicture().cacheKey();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return !w.Previewer().Busy() && !w.PreviewPicture().isNull() && w.PreviewPicture().cacheKey() != before;
            },
            20000));
        const QImage p = w.PreviewPicture().convertToFormat(QImage::Format_RGB32);
        long n = 0;
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x) {
                const QColor c = p.pixelColor(x, y);
                n += c.green() > 100 && c.green() > 2 * c.red() && c.green() > 2 * c.blue();
            }
        return n;
    };
    frame.Action(cmd::Preview)->trigger();
    EXPECT_EQ(greens(), 0);

    TModalDriver driver;
    driver.When<TFabricsDialog>([&](TFabricsDialog* d) {
        Answer(d, {"Red wool", "7F0000", 0, "", 1.0, Photo(qRgb(40, 200, 40))});
        d->AddButton->click();
        d->CloseButton->click();
    });
    frame.Action(cmd::Fabrics)->trigger();
    EXPECT_GT(greens(), 1000);
}

// The Materials and the Braiding Plan dialogs of the program name each fabric from the library
// with its colour beside it; the materials set it against the shelf, with its shopping list.
TEST_F(FabricsDialogTest, MaterialsAndThePlanNameTheFabricsAgainstTheShelf) {
    TFabricLibrary lib;
    for (auto [name, colour, have] :
         {std::tuple{"Red wool", TColor(127, 0, 0), 1.0}, std::tuple{"Navy, best flannel", TColor(0, 0, 127), 20.0}}) {
        TFabric f;
        f.name = name;
        f.identity = {colour, 0, {}};
        f.onHandYards = have;
        ASSERT_EQ(lib.Add(f), "");
    }
    ASSERT_EQ(WriteFabricLibrary(library, lib), "");
    TRugFrame frame(TTestServices::Make);
    const QString list = QDir(dir.path()).filePath("list.csv");

    TModalDriver driver;
    bool ran = false;
    driver.When<TMaterialsDialog>([&](TMaterialsDialog* d) {
        ran = true;
        EXPECT_EQ(S(d->Table->item(0, 0)->text()), "Red wool (#7F0000)");
        EXPECT_EQ(S(d->Table->item(1, 0)->text()), "#BFBFBF");  // a colour of no fabric
        EXPECT_EQ(S(d->Table->item(2, 0)->text()), "Navy, best flannel (#00007F)");
        const std::string shelf = S(d->Shelf->text());
        EXPECT_NE(shelf.find("Red wool: need "), std::string::npos) << shelf;
        EXPECT_NE(shelf.find("have 1.0 yd, short "), std::string::npos) << shelf;
        EXPECT_NE(shelf.find("have 20.0 yd, enough"), std::string::npos) << shelf;
        EXPECT_TRUE(d->PrintListButton->isVisibleTo(d));
        EXPECT_EQ(d->SaveShoppingList(list), QString());
        d->CloseButton->click();
    });
    frame.Action(cmd::Materials)->trigger();
    ASSERT_TRUE(ran);
    const QByteArray csv = Bytes(list.toStdString());
    EXPECT_TRUE(
        csv.startsWith("name,color,kind,second_color,need_yards,have_yards,short_yards\nRed wool,7F0000,plain,"))
        << csv.toStdString();
    EXPECT_FALSE(csv.contains("Navy")) << csv.toStdString();                    // enough of it on the shelf
    EXPECT_TRUE(csv.contains("\n#BFBFBF,BFBFBF,plain,")) << csv.toStdString();  // none of it on the shelf

    ran = false;
    driver.When<TPlanDialog>([&](TPlanDialog* d) {
        ran = true;
        EXPECT_EQ(S(d->Colours->item(0, 0)->text()), "Red wool (#7F0000)");
        EXPECT_EQ(S(d->Colours->item(2, 0)->text()), "Navy, best flannel (#00007F)");
        bool named = false;
        for (int c = 0; c < d->Model->columnCount(); ++c)
            named =
                named || S(d->Model->data(d->Model->index(0, c), Qt::DisplayRole).toString()) == "Red wool (#7F0000)";
        EXPECT_TRUE(named);
        d->CloseButton->click();
    });
    frame.Action(cmd::BraidingPlan)->trigger();
    ASSERT_TRUE(ran);
}

// In centimetres the editor shows and takes the figures in centimetres, metres and grams per
// square metre; the file keeps inches, yards and ounces, and a figure left alone is kept exactly.
TEST_F(FabricsDialogTest, InCentimetresTheFiguresAreMetric) {
    SetDisplayUnits(text_format::TUnits::Centimetres);
    TRugFrame frame(TTestServices::Make);
    TModalDriver driver;
    driver.When<TFabricsDialog>([&](TFabricsDialog* d) {
        d->RunEditor = [](TFabricEditor& e) {
            EXPECT_EQ(S(e.Width->suffix()), " cm");
            EXPECT_EQ(S(e.OnHand->suffix()), " m");
            e.Name->setText(QStringLiteral("Navy flannel"));
            e.Colour->setText(QStringLiteral("00007F"));
            e.Width->setValue(150);
            e.OnHand->setValue(2);
            e.Weight->setValue(400);
            return true;
        };
        d->AddButton->click();
        EXPECT_EQ(S(d->List->item(0, 2)->text()), "2.00 m");
        EXPECT_EQ(S(d->List->item(0, 4)->text()), "150.00 cm");
        // Opened and confirmed as it stands: nothing moves.
        d->RunEditor = [](TFabricEditor&) { return true; };
        d->EditButton->click();
        d->CloseButton->click();
    });
    frame.Action(cmd::Fabrics)->trigger();
    const TFabricRead kept = ReadFabricLibrary(library);
    ASSERT_EQ(kept.library.fabrics.size(), 1u);
    const TFabric& f = kept.library.fabrics[0];
    EXPECT_NEAR(f.widthInches, 150 / 2.54, 1e-9);
    EXPECT_NEAR(f.onHandYards, 2 / 0.9144, 1e-9);
    // 400 g on a square metre, over a yard of 150 cm: 0.9144 * 1.5 * 400 g.
    EXPECT_NEAR(f.ouncesPerYard, 0.9144 * 1.5 * 400 / 28.349523125, 1e-9);
}

}  // namespace
