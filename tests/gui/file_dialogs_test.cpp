// The file commands through Qt's own file dialog and message boxes: where the dialogs start, and
// the question before Save As replaces another file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QTest>
#include <filesystem>
#include <optional>

#include "app/rug_window.h"
#include "design_fixtures.h"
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
    ASSERT_TRUE(TRug(nullptr).Write(file).Done());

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
            EXPECT_EQ(TTempDir::ReadBytes(other), w->Rug->Bytes());
            EXPECT_EQ(w->Files.IsDirty, 0);
            EXPECT_EQ(w->Files.fileName, other);
        }
    }
}

}  // namespace
