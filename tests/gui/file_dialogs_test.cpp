// The file commands through Qt's own file dialog and message boxes: where the dialogs start, and
// the question before Save As replaces another file. The files made from the design (plan,
// materials, pictures, pages printed to a file) are offered beside it, after its name.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <optional>
#include <type_traits>

#include "app/commands.h"
#include "app/rug_window.h"
#include "design_fixtures.h"
#include "dialogs/materials_dialog.h"
#include "dialogs/plan_dialog.h"
#include "modal_driver.h"

namespace {

// A home folder of the test's own, so that the user's documents are a folder it controls.
class THome {
public:
    explicit THome(const std::string& home)
        : home_(qgetenv("HOME")),
          config_(qgetenv("XDG_CONFIG_HOME")),
          hadConfig_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) {
        qputenv("HOME", QByteArray::fromStdString(home));
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(home + "/.config"));
    }
    ~THome() {
        qputenv("HOME", home_);
        if (hadConfig_)
            qputenv("XDG_CONFIG_HOME", config_);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }

private:
    QByteArray home_, config_;
    bool hadConfig_;
};

class FileDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.Ok());
        host.resize(800, 600);
        w->setGeometry(0, 0, 640, 480);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        w->Pages.operacion = 0;
    }

    // Runs command and, on the file dialog it opens, notes the folder and the name it shows, then
    // cancels it.
    struct TSeen {
        std::string folder, name;
    };
    std::optional<TSeen> DialogOf(int command) {
        std::optional<TSeen> seen;
        TModalDriver driver;
        driver.When<QFileDialog>([&seen](QFileDialog* d) {
            const QStringList files = d->selectedFiles();
            const QString chosen = files.isEmpty() ? QString() : files.first();
            const QFileInfo info(chosen);
            seen =
                TSeen{d->directory().absolutePath().toStdString(), info.isDir() ? "" : info.fileName().toStdString()};
            d->reject();
        });
        w->Command(command);
        return seen;
    }

    TTempDir dir;
    QWidget host;
    TRugWindow* w = new TRugWindow(&host, TRugWindow::QtServices);
};

TEST_F(FileDialogs, OpenAndSaveAsStartInTheDesignsFolderOrTheDocuments) {
    const std::string home = dir.Path("home");
    std::filesystem::create_directories(home + "/Documents");
    std::filesystem::create_directories(dir.Path("designs"));
    const THome user(home);
    const std::string documents = home + "/Documents";
    const std::string designs = dir.Path("designs");
    const std::string file = dir.Path("designs/mine.RUG");
    ASSERT_TRUE(TDesignFile::Save(TRug().Value(), file).Done());

    struct Step {
        const char* name;
        std::function<void()> before;
        int command;
        std::string folder, fileName;
    };
    const Step steps[] = {
        {"open, new design", [] {}, 102, documents, ""},
        {"save as, new design", [] {}, 104, documents, ""},
        {"open, a design read from a file", [&] { ASSERT_TRUE(w->Files.OpenPath(file)); }, 102, designs, "mine.RUG"},
        {"save as, a design read from a file", [] {}, 104, designs, "mine.RUG"},
        {"open, after New", [&] { w->Command(101); }, 102, documents, ""},
        {"open, no documents folder", [&] { std::filesystem::remove(home + "/Documents"); }, 102, home, ""},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.before();
        const auto seen = DialogOf(s.command);
        ASSERT_TRUE(seen) << "no file dialog";
        EXPECT_EQ(seen->folder, s.folder);
        EXPECT_EQ(seen->name, s.fileName);
    }
}

// Save As onto another design file: the real dialog takes the name, the question names the
// file; No goes back to the dialog and, cancelled there, the file is as it was. Yes replaces it.
TEST_F(FileDialogs, SaveAsOntoAnotherFileAsksFirst) {
    const std::string other = dir.Path("other.RUG");
    const std::vector<uint8_t> old = Hex("01 02 03");
    for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        SCOPED_TRACE(answer == QMessageBox::No ? "no" : "yes");
        TTempDir::WriteBytes(other, old);
        w->Files.IsDirty = 1;
        TModalDriver driver;
        QString question, caption;
        int dialogs = 0;
        driver.When<QFileDialog>([&](QFileDialog* d) {
            ++dialogs;
            d->selectFile(QString::fromStdString(other));
            driver.When<QMessageBox>([&](QMessageBox* m) {
                question = m->text();
                caption = m->windowTitle();
                if (answer == QMessageBox::No)
                    driver.When<QFileDialog>([&](QFileDialog* again) {
                        ++dialogs;
                        again->reject();
                    });
                m->button(answer)->click();
            });
            static_cast<QDialog*>(d)->accept();  // the Save button
        });
        w->Command(104);
        EXPECT_EQ(question, "other.RUG already exists.\nDo you want to replace it?");
        EXPECT_EQ(caption, "Save As");
        if (answer == QMessageBox::No) {
            EXPECT_EQ(dialogs, 2);
            EXPECT_EQ(TTempDir::ReadBytes(other), old);
            EXPECT_EQ(w->Files.IsDirty, 1);
        } else {
            EXPECT_EQ(dialogs, 1);
            EXPECT_EQ(TTempDir::ReadBytes(other), TDesignFile::Write(w->Rug->Value()));
            EXPECT_EQ(w->Files.IsDirty, 0);
            EXPECT_EQ(w->Files.fileName, other);
        }
    }
}

// Every dialog that saves a file made from the design, reached as the user reaches it: the
// folder it starts in and the name it offers, for a design read from a file and for a new one.
TEST_F(FileDialogs, FilesMadeFromTheDesignAreOfferedBesideItAfterItsName) {
    const std::string home = dir.Path("home");
    std::filesystem::create_directories(home + "/Documents");
    std::filesystem::create_directories(dir.Path("designs"));
    const THome user(home);
    const std::string documents = home + "/Documents";
    const std::string designs = dir.Path("designs");
    const std::string file = dir.Path("designs/RUG1.RUG");
    ASSERT_TRUE(TDesignFile::Save(TRug().Value(), file).Done());

    // What a file or print dialog offers; it is cancelled.
    auto note = [](QWidget* d, TSeen& seen) {
        QString offered;
        if (auto* files = qobject_cast<QFileDialog*>(d)) {
            offered = files->selectedFiles().value(0);
        } else {
            auto* name = d->findChild<QLineEdit*>(QStringLiteral("filename"));
            ASSERT_NE(name, nullptr);
            offered = name->text();
        }
        const QFileInfo info(offered);
        seen = TSeen{info.absolutePath().toStdString(), info.fileName().toStdString()};
        static_cast<QDialog*>(d)->reject();
    };
    // Runs command; on the dialog it opens, steps leads to the file or print dialog.
    auto offered = [&](int command, const std::function<void(TModalDriver&, TSeen&)>& steps) {
        TSeen seen;
        TModalDriver driver;
        steps(driver, seen);
        w->Command(command);
        return seen;
    };
    auto direct = [&](int command) {
        return offered(command, [&](TModalDriver& driver, TSeen& seen) {
            driver.When<QDialog>([&](QDialog* d) { note(d, seen); });
        });
    };
    // Through a button of a Tools dialog; the dialog is closed after.
    auto through = [&](int command, auto* typeTag, auto button) {
        using TDialog = std::remove_pointer_t<decltype(typeTag)>;
        return offered(command, [&, button](TModalDriver& driver, TSeen& seen) {
            driver.When<TDialog>([&, button](TDialog* tools) {
                driver.When<QDialog>([&, tools](QDialog* d) {
                    note(d, seen);
                    QTimer::singleShot(0, tools, &QDialog::reject);
                });
                (tools->*button)->click();
            });
        });
    };
    auto exportPicture = [&] {
        return offered(cmd::ExportPicture, [&](TModalDriver& driver, TSeen& seen) {
            driver.When<QDialog>([&](QDialog* ask) {
                driver.When<QFileDialog>([&](QFileDialog* d) { note(d, seen); });
                ask->accept();
            });
        });
    };
    TPlanDialog* plan = nullptr;
    TMaterialsDialog* materials = nullptr;
    struct Case {
        const char* name;
        std::function<TSeen()> run;
        const char *ofFile, *ofNew;
    };
    const Case cases[] = {
        {"plan, save", [&] { return through(cmd::BraidingPlan, plan, &TPlanDialog::SaveButton); }, "RUG1 plan.pdf",
         "Untitled plan.pdf"},
        {"plan, print to file", [&] { return through(cmd::BraidingPlan, plan, &TPlanDialog::PrintButton); },
         "RUG1 plan.pdf", "Untitled plan.pdf"},
        {"materials, save", [&] { return through(cmd::Materials, materials, &TMaterialsDialog::SaveButton); },
         "RUG1 materials.csv", "Untitled materials.csv"},
        {"materials, print to file", [&] { return through(cmd::Materials, materials, &TMaterialsDialog::PrintButton); },
         "RUG1 materials.pdf", "Untitled materials.pdf"},
        {"export picture", exportPicture, "RUG1.png", "Untitled.png"},
        {"print to file", [&] { return direct(cmd::Print); }, "RUG1.pdf", "Untitled.pdf"},
    };
    for (const bool fromFile : {true, false}) {
        if (fromFile)
            ASSERT_TRUE(w->Files.OpenPath(file));
        else
            w->Command(cmd::FileNew);
        w->Pages.operacion = 0;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (fromFile ? ", design read from a file" : ", new design"));
            const TSeen seen = c.run();
            EXPECT_EQ(seen.folder, fromFile ? designs : documents);
            EXPECT_EQ(seen.name, fromFile ? c.ofFile : c.ofNew);
        }
    }
}

// Choosing the other kind of file in the save dialog changes the offered name's ending with it,
// and a name typed without an ending takes the kind chosen.
TEST_F(FileDialogs, AnotherKindOfFileChangesTheEnding) {
    const TSavePlace place(QString::fromStdString(dir.Path("RUG1.RUG")));
    const std::vector<TFileKind> kinds = {{QStringLiteral("CSV files (*.csv)"), QStringLiteral("csv")},
                                          {QStringLiteral("PDF files (*.pdf)"), QStringLiteral("pdf")}};
    struct Case {
        const char* typed;  // null: the name offered
        const char *shown, *chosen;
    } cases[] = {{nullptr, "RUG1 materials.pdf", "RUG1 materials.pdf"}, {"mine", "mine.pdf", "mine.pdf"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed ? c.typed : "offered");
        std::string shown;
        TModalDriver driver;
        driver.When<QFileDialog>([&](QFileDialog* d) {
            if (c.typed) d->selectFile(QString::fromLatin1(c.typed));
            auto* combo = d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            ASSERT_NE(combo, nullptr);
            QTest::keyClick(combo, Qt::Key_Down);
            ASSERT_EQ(combo->currentIndex(), 1);
            shown = QFileInfo(d->selectedFiles().value(0)).fileName().toStdString();
            static_cast<QDialog*>(d)->accept();  // the Save button
        });
        const QString path = AskSavePath(nullptr, QStringLiteral("Save"), place, QStringLiteral(" materials"), kinds);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(QFileInfo(path).fileName().toStdString(), c.chosen);
        EXPECT_EQ(QFileInfo(path).absolutePath().toStdString(), dir.Dir());
    }
}

}  // namespace
