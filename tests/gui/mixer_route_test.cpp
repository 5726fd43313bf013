// The multicolour table the program shows after a user's steps equals the table plexaro-cli
// prints for the invocation the guide gives for those steps: the design dialog's spread of one
// colour at 100 %, the percentages set on the panel, then presses of Color Mixer.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/commands.h"
#include "app/rug_window.h"
#include "color/random.h"
#include "dialogs/design_dialog.h"
#include "modal_driver.h"

namespace {

// The table as plexaro-cli's table command prints it: one line per row, "ROW E0 E1 E2".
std::string TableText(const TRug& r) {
    std::string out;
    for (int row = 0; row < r.Value().nMultiColor; ++row)
        out += std::to_string(row) + " " + std::to_string(r.Value().multiColor[row][0]) + " " +
               std::to_string(r.Value().multiColor[row][1]) + " " + std::to_string(r.Value().multiColor[row][2]) + "\n";
    return out;
}

// The colours as --multicolor takes them: PCT:RRGGBB separated by ';'.
std::string ColoursText(TRug& r) {
    std::string out;
    for (TObjetoColor* s = r.Value().Multi.get(); s; s = s->Siguiente()) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%s%d:%02X%02X%02X", out.empty() ? "" : ";", s->vueltas / 2, s->color[0].r,
                      s->color[0].g, s->color[0].b);
        out += buf;
    }
    return out;
}

std::string Cli(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(PLEXARO_CLI), args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << "plexaro-cli " << args.join(' ').toStdString() << ": "
                      << p.readAllStandardError().toStdString();
        return {};
    }
    return p.readAllStandardOutput().toStdString();
}

TEST(MixerRoute, TableAfterTheProgramsStepsIsTheTableOfMulticolorWithMixer) {
    struct Edit {
        int box;  // the column of the panel whose number box is clicked
        int percent;
    };
    struct Case {
        const char* name;
        std::function<void(TDialogo*)> dialog;  // the design chosen, multicolour aside
        QStringList design;                     // the same design for plexaro-cli
        std::vector<Edit> edits;
        int presses;
        const char* colours;  // the list the edits leave
    };
    const auto none = [](TDialogo*) {};
    const Case cases[] = {
        {"one colour, no press", none, {}, {}, 0, "100:7F0000"},
        {"two colours, one press", none, {}, {{0, 60}}, 1, "60:7F0000;40:7F0000"},
        {"three colours, three presses", none, {}, {{0, 60}, {1, 30}}, 3, "60:7F0000;30:7F0000;10:7F0000"},
        {"a colour taken away and given back", none, {}, {{0, 50}, {0, 100}, {0, 25}}, 2, "25:7F0000;75:7F0000"},
        {"rectangle, two presses",
         [](TDialogo* d) {
             d->Re->click();
             d->Width->setText(QStringLiteral("40"));
             d->Height->setText(QStringLiteral("60"));
         },
         {QStringLiteral("--shape"), QStringLiteral("rect"), QStringLiteral("--width"), QStringLiteral("40"),
          QStringLiteral("--length"), QStringLiteral("60")},
         {{0, 70}},
         2,
         "70:7F0000;30:7F0000"},
    };
    for (const Case& c : cases) {
        // A fresh start of the program: its random sequence starts afresh too.
        TRandom::Program().Reset();
        QWidget host;
        auto* w = new TRugWindow(&host, TRugWindow::QtServices);
        host.resize(800, 600);
        w->setGeometry(0, 0, 640, 480);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        TModalDriver driver;
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(560, 430));  // the welcome page's entry
        ASSERT_EQ(w->Pages.operacion, TPages::kDesign) << c.name;

        driver.When<TDialogo>([&c](TDialogo* d) {
            c.dialog(d);
            d->Mu->click();
            d->OkButton->click();
        });
        w->Command(cmd::Format);
        ASSERT_EQ(w->Rug->Value().Rug.coloring, 1) << c.name;
        w->Command(cmd::Color);
        for (const Edit& e : c.edits) {
            driver.When<QDialog>([&e](QDialog* d) {
                d->findChild<QLineEdit*>()->setText(QString::number(e.percent));
                d->accept();
            });
            QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(90 + 100 * e.box, 67));
        }
        ASSERT_EQ(ColoursText(*w->Rug), c.colours) << c.name;
        for (int i = 0; i < c.presses; ++i) w->Command(cmd::Remix);

        QStringList args{QStringLiteral("table")};
        args << c.design << QStringLiteral("--multicolor") << QString::fromLatin1(c.colours)
             << QStringLiteral("--mixer") << QString::number(c.presses);
        const std::string program = TableText(*w->Rug);
        ASSERT_FALSE(program.empty()) << c.name;
        EXPECT_EQ(Cli(args), program) << c.name;
    }
}

// A design opened in a freshly started program and remixed there with Color Mixer.
TEST(MixerRoute, OpenedDesignRemixedIsTheTableOfFileWithRemixes) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("mixed.RUG"));
    Cli({QStringLiteral("save"), QStringLiteral("--multicolor"), QStringLiteral("50:7F0000;30:E0C080;20:206020"),
         QStringLiteral("-o"), file});
    for (int presses : {1, 3}) {
        TRandom::Program().Reset();
        QWidget host;
        auto* w = new TRugWindow(&host, TRugWindow::QtServices);
        host.resize(800, 600);
        w->setGeometry(0, 0, 640, 480);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        ASSERT_TRUE(w->Files.OpenPath(file.toStdString()));
        w->Pages.operacion = TPages::kDesign;
        w->Repaint();
        for (int i = 0; i < presses; ++i) w->Command(cmd::Remix);
        EXPECT_EQ(Cli({QStringLiteral("table"), QStringLiteral("--file"), file, QStringLiteral("--remixes"),
                       QString::number(presses)}),
                  TableText(*w->Rug))
            << presses << " presses";
    }
}

}  // namespace
