// What a desktop user expects of the program's window: the file and its state in the status
// bar, the recent designs, a design dropped on the window, the window where it was left, the
// design given on the command line, and the offer of a design left by a copy that crashed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLockFile>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWindow>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/commands.h"
#include "app/frame.h"
#include "app/recent_designs.h"
#include "app/recovery.h"
#include "app/startup.h"
#include "design_fixtures.h"
#include "platform/file_io.h"
#include "qt_text.h"
#include "test_services.h"
#include "write_faults.h"

namespace {

using Bytes = std::vector<uint8_t>;
using R = TMsgResult;

// Lets the message loop run until done answers true, at most five seconds.
bool Eventually(const std::function<bool()>& done) { return QTest::qWaitFor(done, 5000); }

// A lock as a copy that was killed leaves it: a real lock's content with the pid of a process
// that has ended.
void LeaveDeadLock(const QString& path) {
    QProcess gone;
    gone.start(QStringLiteral("true"), {});
    ASSERT_TRUE(gone.waitForFinished(10000));
    const qint64 pid = gone.processId() ? gone.processId() : 999999;
    QByteArray content;
    {
        QLockFile lock(path);
        ASSERT_TRUE(lock.tryLock(0));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        content = f.readAll();
    }
    content = QByteArray::number(pid) + content.mid(content.indexOf('\n'));
    ASSERT_EQ(file_io::Replace(path.toStdString(), content.constData(), size_t(content.size())), "");
}

// The test services with a file dialog that answers from a queue (cancel when it is empty).
class THabitServices : public TTestServices {
public:
    using TTestServices::TTestServices;
    std::deque<std::string> files;
    // Runs once while the next message is open, as a signal that comes in then would.
    std::function<void()> whileAsked;
    TMsgResult MessageBox(const std::string& text, const std::string& caption, TMsgButtons b, TMsgIcon i) override {
        if (auto run = std::exchange(whileAsked, nullptr)) run();
        return TTestServices::MessageBox(text, caption, b, i);
    }
    bool FileDialog(bool, std::string& path) override {
        if (files.empty()) return false;
        path = files.front();
        files.pop_front();
        return true;
    }
};

// Settings and recovery files start empty for every test; the frame is made after that.
struct TCleanState {
    TCleanState() {
        PlexaroSettings()->clear();
        PlexaroSettings()->sync();
        QDir(TRecovery::DefaultFolder()).removeRecursively();
    }
};

class Habits : public ::testing::Test {
protected:
    TCleanState clean;
    THabitServices* services = nullptr;
    TRugFrame frame{[this](TCanvas& c) {
        auto s = std::make_unique<THabitServices>(c);
        services = s.get();
        return s;
    }};
    TRugWindow& w = frame.RugWindow();
    QTemporaryDir dir;

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    }
    std::string Path(const char* name) const { return dir.filePath(QString::fromUtf8(name)).toStdString(); }
    // A design file on disk whose design differs from the default one.
    std::string Design(const char* name, float width = 40.0f) const {
        TRug rug;
        rug.Value().Rug.width = width;
        const std::string path = Path(name);
        EXPECT_TRUE(TDesignFile::Save(rug.Value(), path).Done());
        return path;
    }
    // A change the user makes: a click on the colouring panel.
    void Change() {
        w.Pages.ShowDesign();
        if (w.color == 0) w.Command(cmd::Color);
        QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(100, 100));
        ASSERT_EQ(w.Files.IsDirty, 1);
    }
    std::vector<std::string> RecentTexts() const {
        std::vector<std::string> out;
        for (QAction* a : frame.RecentMenu()->actions()) out.push_back(a->isSeparator() ? "---" : S(a->text()));
        return out;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& m : services->messages) out.push_back(m.text);
        return out;
    }
};

// The field sits at the right of the bar, after the messages, and follows every change of the
// design's name and state; so does the title, before the program's caption.
TEST_F(Habits, TheStatusFieldAndTheTitleNameTheFileAndSayWhetherItChanged) {
    QLabel* field = frame.FileField();
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->isVisible());
    EXPECT_GT(field->mapTo(&frame, QPoint(0, 0)).x(), frame.width() / 2);
    struct Step {
        const char* name;
        std::function<void()> act;
        const char *field, *shown;  // shown: the title as the desktop gets it
        std::string filePath;
    };
    const Step steps[] = {
        {"new", [] {}, "Untitled", "Untitled - PLEXARO 2.0 DEMO by Orvane", ""},
        {"changed", [&] { Change(); }, "Untitled (modified)", "Untitled* - PLEXARO 2.0 DEMO by Orvane", ""},
        {"saved as",
         [&] {
             services->files = {Path("KITCHEN.RUG")};
             w.Command(cmd::FileSaveAs);
         },
         "KITCHEN.RUG", "KITCHEN.RUG - PLEXARO 2.0 DEMO by Orvane", Path("KITCHEN.RUG")},
        {"changed again", [&] { Change(); }, "KITCHEN.RUG (modified)", "KITCHEN.RUG* - PLEXARO 2.0 DEMO by Orvane",
         Path("KITCHEN.RUG")},
        {"a name with the mark in it",
         [&] {
             services->files = {Path("A[*]B.RUG")};
             w.Command(cmd::FileSaveAs);
         },
         "A[*]B.RUG", "A[*]B.RUG - PLEXARO 2.0 DEMO by Orvane", Path("A[*]B.RUG")},
        {"new again",
         [&] {
             Change();
             services->answers = {R::No};
             w.Command(cmd::FileNew);
         },
         "Untitled", "Untitled - PLEXARO 2.0 DEMO by Orvane", ""},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        EXPECT_EQ(S(field->text()), s.field);
        ASSERT_NE(frame.windowHandle(), nullptr);
        EXPECT_EQ(S(frame.windowHandle()->title()), s.shown);
        EXPECT_EQ(S(frame.windowFilePath()), s.filePath);
        EXPECT_EQ(frame.isWindowModified(), std::string(s.field).find("modified") != std::string::npos);
    }
}

TEST_F(Habits, RecentDesignsKeepTheLastEightOpenedOrSavedNewestFirst) {
    EXPECT_EQ(RecentTexts(), std::vector<std::string>{"&Clear Recent"});
    EXPECT_FALSE(frame.Action(cmd::ClearRecent)->isEnabled());
    std::vector<std::string> paths;
    for (int i = 0; i < 9; ++i) paths.push_back(Design(("R" + std::to_string(i) + ".RUG").c_str()));
    for (const std::string& p : paths) ASSERT_TRUE(w.OpenChosen(p));
    // Opened again, a design moves to the front instead of coming twice; a save counts too.
    ASSERT_TRUE(w.OpenChosen(paths[3]));
    services->files = {Path("A&B.RUG")};
    w.Command(cmd::FileSaveAs);
    const std::vector<std::string> expected = {"&1 A&&B.RUG", "&2 R3.RUG", "&3 R8.RUG", "&4 R7.RUG", "&5 R6.RUG",
                                               "&6 R5.RUG",   "&7 R4.RUG", "&8 R2.RUG", "---",       "&Clear Recent"};
    EXPECT_EQ(RecentTexts(), expected);
    EXPECT_TRUE(frame.Action(cmd::ClearRecent)->isEnabled());
    EXPECT_EQ(S(frame.RecentMenu()->actions()[1]->statusTip()), paths[3]);

    // The list is the user's, not the window's: the next start shows it as it was left.
    TRugFrame next{TTestServices::Make};
    EXPECT_EQ(S(next.RecentMenu()->actions()[1]->text()), "&2 R3.RUG");

    // A design picked from the list opens through the save question.
    Change();
    services->answers = {R::No};
    frame.RecentMenu()->actions()[4]->trigger();
    EXPECT_TRUE(
        Eventually([&] { return QString::fromStdString(w.Files.fileName) == QString::fromStdString(paths[6]); }));
    EXPECT_EQ(Texts(), std::vector<std::string>{"Do you want to save?"});
    EXPECT_EQ(w.Files.IsDirty, 0);

    frame.Action(cmd::ClearRecent)->trigger();
    EXPECT_EQ(RecentTexts(), std::vector<std::string>{"&Clear Recent"});
    EXPECT_FALSE(frame.Action(cmd::ClearRecent)->isEnabled());
    EXPECT_TRUE(frame.Recent().Paths().isEmpty());
}

// A design that is gone is taken off the list with a message, and the design shown stays.
TEST_F(Habits, ARecentDesignThatIsGoneLeavesTheList) {
    const std::string kept = Design("KEPT.RUG"), gone = Design("GONE.RUG", 30.0f);
    ASSERT_TRUE(w.OpenChosen(gone));
    ASSERT_TRUE(w.OpenChosen(kept));
    ASSERT_TRUE(QFile::remove(QString::fromStdString(gone)));
    Change();
    const Bytes design = TDesignFile::Write(w.Rug->Value());
    frame.OpenRecent(QString::fromStdString(gone));
    ASSERT_EQ(services->messages.size(), 1u);
    EXPECT_NE(services->messages[0].text.find(gone), std::string::npos);
    EXPECT_NE(services->messages[0].text.find("no longer there"), std::string::npos);
    EXPECT_EQ(services->messages[0].caption, "Recent Designs");
    EXPECT_EQ(RecentTexts(), (std::vector<std::string>{"&1 KEPT.RUG", "---", "&Clear Recent"}));
    EXPECT_EQ(TDesignFile::Write(w.Rug->Value()), design);
    EXPECT_EQ(w.Files.fileName, kept);
    EXPECT_EQ(w.Files.IsDirty, 1);
}

// What the window takes when something is dragged over it: one local design file.
TEST_F(Habits, OnlyOneLocalDesignFileIsTakenFromADrop) {
    const std::string upper = Design("DROP.RUG"), lower = Design("drop.rug");
    QFile(dir.filePath(QStringLiteral("notes.txt"))).open(QIODevice::WriteOnly);
    QDir(dir.path()).mkdir(QStringLiteral("folder.RUG"));
    auto Local = [](const std::string& p) { return QUrl::fromLocalFile(QString::fromStdString(p)); };
    struct Case {
        const char* what;
        QList<QUrl> urls;
        QString text;
        bool taken;
    };
    const Case cases[] = {
        {"a .RUG file", {Local(upper)}, {}, true},
        {"a .rug file", {Local(lower)}, {}, true},
        {"another file", {Local(Path("notes.txt"))}, {}, false},
        {"a folder named .RUG", {Local(Path("folder.RUG"))}, {}, false},
        {"a missing file", {Local(Path("missing.RUG"))}, {}, false},
        {"two designs", {Local(upper), Local(lower)}, {}, false},
        {"a web address", {QUrl(QStringLiteral("https://example.com/DROP.RUG"))}, {}, false},
        {"text", {}, QString::fromStdString(upper), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QMimeData data;
        if (!c.urls.isEmpty()) data.setUrls(c.urls);
        if (!c.text.isEmpty()) data.setText(c.text);
        QDragEnterEvent enter(QPoint(300, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&frame, &enter);
        EXPECT_EQ(enter.isAccepted(), c.taken);
        QDropEvent drop(QPointF(300, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&frame, &drop);
        EXPECT_EQ(drop.isAccepted(), c.taken);
    }
}

// A dropped design opens as Open would: after the save question, which may keep the design.
TEST_F(Habits, ADroppedDesignOpensThroughTheSaveQuestion) {
    const std::string path = Design("DROP.RUG");
    auto Drop = [this, &path] {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
        QDragEnterEvent enter(QPoint(300, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&frame, &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(300, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&frame, &drop);
        ASSERT_TRUE(drop.isAccepted());
    };
    Change();
    const Bytes changed = TDesignFile::Write(w.Rug->Value());
    services->answers = {R::Cancel};
    Drop();
    EXPECT_TRUE(Eventually([&] { return int(services->messages.size()) == 1; }));
    EXPECT_EQ(TDesignFile::Write(w.Rug->Value()), changed);
    EXPECT_EQ(w.Files.IsDirty, 1);

    services->answers = {R::No};
    Drop();
    EXPECT_TRUE(Eventually([&] { return QString::fromStdString(w.Files.fileName) == QString::fromStdString(path); }));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Do you want to save?", "Do you want to save?"}));
    EXPECT_EQ(TDesignFile::Write(w.Rug->Value()), TTempDir::ReadBytes(path));
    EXPECT_EQ(S(frame.FileField()->text()), "DROP.RUG");
}

// A closed window comes back at the place and size it was closed at.
TEST_F(Habits, TheWindowComesBackWhereItWasLeft) {
    frame.setGeometry(70, 90, 900, 700);
    EXPECT_TRUE(Eventually([&] { return frame.geometry() == QRect(70, 90, 900, 700); }));
    ASSERT_TRUE(frame.close());
    TRugFrame next{TTestServices::Make};
    next.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&next));
    EXPECT_EQ(next.geometry(), QRect(70, 90, 900, 700));
    // A close that is refused keeps what was kept.
    Change();
    frame.show();
    frame.setGeometry(10, 20, 700, 600);
    services->answers = {R::Cancel};
    EXPECT_FALSE(frame.close());
    TRugFrame third{TTestServices::Make};
    third.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&third));
    EXPECT_EQ(third.geometry(), QRect(70, 90, 900, 700));
}

TEST(Startup, TheCommandLineNamesOneDesignOrAsksForHelpOrTheVersion) {
    using A = TStartup::TAction;
    struct Case {
        QStringList args;
        A action;
        const char* design;
        const char* error;
    };
    const Case cases[] = {
        {{"plexaro"}, A::Run, "", ""},
        {{"plexaro", "RUG1.RUG"}, A::Run, "RUG1.RUG", ""},
        {{"plexaro", "--", "-odd.RUG"}, A::Run, "-odd.RUG", ""},
        {{"plexaro", "a.RUG", "--version"}, A::Version, "", ""},
        {{"plexaro", "--help", "--version"}, A::Help, "", ""},
        {{"plexaro", "-x"}, A::Error, "", "unknown option -x (--help for usage)"},
        {{"plexaro", "a.RUG", "b.RUG"}, A::Error, "", "unexpected argument \"b.RUG\": one design at a time"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(S(c.args.join(' ')));
        const TStartup s = ParseStartup(c.args);
        EXPECT_EQ(s.action, c.action);
        if (c.action == A::Run) {
            EXPECT_EQ(S(s.design), c.design);
        }
        EXPECT_EQ(S(s.error), c.error);
    }
}

// The program itself: --help and --version need no display, and a wrong option is an error.
TEST(Startup, HelpAndVersionAnswerWithoutADisplay) {
    struct Case {
        QStringList args;
        int status;
        const char* out;  // the start of stdout
        const char* err;  // the start of stderr
    };
    const Case cases[] = {
        {{"--version"}, 0, "plexaro 2.0.0\n", ""},
        {{"design.RUG", "--help"}, 0, "Usage: plexaro [DESIGN.RUG]\n", ""},
        {{"-h"}, 0, "Usage: plexaro [DESIGN.RUG]\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(S(c.args.join(' ')));
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(PLEXARO_APP), c.args);
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), c.status);
        EXPECT_TRUE(p.readAllStandardOutput().startsWith(c.out));
        EXPECT_TRUE(p.readAllStandardError().startsWith(c.err));
    }
    // A standard output that cannot be written is an error with its reason.
    for (const char* arg : {"--version", "--help"}) {
        QProcess full;
        full.setStandardOutputFile(QStringLiteral("/dev/full"));
        full.start(QStringLiteral(PLEXARO_APP), {QString::fromLatin1(arg)});
        ASSERT_TRUE(full.waitForFinished(30000));
        EXPECT_EQ(full.exitCode(), 2) << arg;
        EXPECT_EQ(full.readAllStandardError().toStdString(),
                  "plexaro: cannot write to the standard output: No space left on device\n")
            << arg;
    }
    QProcess p;
    p.start(QStringLiteral(PLEXARO_APP), {QStringLiteral("--frobnicate")});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 2);
    EXPECT_TRUE(p.readAllStandardError().contains("plexaro: unknown option --frobnicate (--help for usage)\n"));
}

// plexaro DESIGN.RUG starts in the design view of that design; a file that cannot be read is a
// message, and the program starts on its welcome page with a new design.
TEST_F(Habits, TheDesignOfTheCommandLineOpensInTheDesignView) {
    const std::string path = Design("START.RUG");
    ASSERT_TRUE(OpenAtStart(frame, QString::fromStdString(path)));
    EXPECT_EQ(w.Pages.operacion, TPages::kDesign);
    EXPECT_EQ(TDesignFile::Write(w.Rug->Value()), TTempDir::ReadBytes(path));
    EXPECT_EQ(w.Files.IsDirty, 0);
    EXPECT_EQ(S(frame.FileField()->text()), "START.RUG");
    EXPECT_TRUE(services->messages.empty());

    TRugFrame other{TTestServices::Make};
    auto* s = dynamic_cast<TTestServices*>(other.RugWindow().WindowServices.get());
    EXPECT_FALSE(OpenAtStart(other, QString::fromStdString(Path("missing.RUG"))));
    ASSERT_EQ(s->messages.size(), 1u);
    EXPECT_EQ(s->messages[0].caption, "File Error");
    EXPECT_NE(s->messages[0].text.find(Path("missing.RUG")), std::string::npos);
    EXPECT_EQ(other.RugWindow().Pages.operacion, TPages::kWelcome);
    EXPECT_EQ(S(other.FileField()->text()), "Untitled");
}

// The recovery file of this copy: written while the design has changes, with its name; gone
// after a save and at a clean exit.
TEST_F(Habits, TheRecoveryFileFollowsTheUnsavedDesign) {
    TRecovery& r = frame.Recovery();
    ASSERT_TRUE(r.Active());
    const QString own = r.OwnFile();
    EXPECT_EQ(QFileInfo(own).dir().path(), QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
                                               .filePath(QStringLiteral("recovery")));
    EXPECT_EQ(r.Interval(), 30000);
    ASSERT_TRUE(r.Keep());
    EXPECT_FALSE(QFileInfo::exists(own)) << "a design without changes is not kept";

    ASSERT_TRUE(w.OpenChosen(Design("KEPT.RUG")));
    Change();
    r.SetInterval(20);
    EXPECT_TRUE(Eventually([&] { return QFileInfo::exists(own); }));
    Bytes bytes;
    ASSERT_EQ(file_io::Read(own.toStdString(), 1 << 20, bytes), "");
    TRecoveryRecord record;
    ASSERT_EQ(recovery::Decode(bytes, record), "");
    EXPECT_EQ(record, (TRecoveryRecord{true, Path("KEPT.RUG"), TDesignFile::Write(w.Rug->Value())}));

    services->answers = {R::Yes};
    w.Command(cmd::FileSave);
    ASSERT_EQ(w.Files.IsDirty, 0);
    EXPECT_FALSE(QFileInfo::exists(own)) << "a save leaves nothing to recover";

    Change();
    EXPECT_TRUE(Eventually([&] { return QFileInfo::exists(own); }));
    services->answers = {R::No};
    ASSERT_TRUE(frame.close());
    EXPECT_FALSE(QFileInfo::exists(own)) << "a clean exit leaves nothing behind";
    EXPECT_TRUE(QDir(r.Folder()).entryList(QDir::Files).isEmpty());
}

TEST(RecoveryInterval, TheEnvironmentSetsTheIntervalInMilliseconds) {
    const QByteArray before = qgetenv("PLEXARO_RECOVERY_MS");
    const std::pair<const char*, int> cases[] = {{"250", 250}, {"", 30000}, {"0", 30000}, {"-5", 30000}, {"x", 30000}};
    for (const auto& [text, ms] : cases) {
        qputenv("PLEXARO_RECOVERY_MS", text);
        EXPECT_EQ(TRecovery::IntervalFromEnvironment(), ms) << text;
    }
    qputenv("PLEXARO_RECOVERY_MS", before);
    if (before.isEmpty()) qunsetenv("PLEXARO_RECOVERY_MS");
}

// A recovery file as a copy that crashed leaves it: no lock of a running copy beside it.
QString LeaveCrashed(const QString& folder, const QString& stem, const TRecoveryRecord& r) {
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(stem + QStringLiteral(".recovery"));
    EXPECT_EQ(file_io::Replace(path.toStdString(), recovery::Encode(r)), "");
    return path;
}

// Only the files of copies that are gone are offered: a running copy's file is its own.
TEST(RecoveryFolder, TheFileOfARunningCopyIsNeverOffered) {
    TCleanState clean;
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("recovery"));
    TRecoveryRecord design{false, "", TDesignFile::Write(TRug().Value())};
    TRecovery running([&design] { return std::optional<TRecoveryRecord>(design); }, folder);
    ASSERT_TRUE(running.Keep());
    ASSERT_TRUE(QFileInfo::exists(running.OwnFile()));
    const QString crashed = LeaveCrashed(folder, QStringLiteral("1-1"), design);
    // A copy that crashed with nothing to keep leaves only its lock: it is cleared away.
    LeaveDeadLock(QDir(folder).filePath(QStringLiteral("2-2.lock")));

    TRecovery starting([] { return std::nullopt; }, folder);
    std::vector<TRecovery::TOrphan> orphans = starting.TakeOrphans();
    ASSERT_EQ(orphans.size(), 1u);
    EXPECT_EQ(orphans[0].path, crashed);
    EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("2-2.lock"))));
    // While one copy holds the orphan, a third one starting does not offer it again.
    TRecovery third([] { return std::nullopt; }, folder);
    EXPECT_TRUE(third.TakeOrphans().empty());
    orphans.clear();
    EXPECT_EQ(third.TakeOrphans().size(), 1u);
    EXPECT_TRUE(QFileInfo::exists(running.OwnFile()));
}

// The mode of the file or folder at path, its permission bits only.
int ModeOf(const QString& path) {
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// Unsaved designs and the names of the user's files are the user's alone, whatever the mask
// says: the folder (an old one too) is 0700, the files 0600, the settings file as well.
TEST(RecoveryFolder, TheFilesAreTheUsersAlone) {
    TCleanState clean;
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("recovery"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    const mode_t mask = ::umask(022);
    const TRecoveryRecord design{false, "", TDesignFile::Write(TRug().Value())};
    TRecovery r([&design] { return std::optional<TRecoveryRecord>(design); }, folder);
    ASSERT_TRUE(r.Keep());
    TRecentDesigns().Add(dir.filePath(QStringLiteral("KEPT.RUG")));
    const QString settings = PlexaroSettings()->fileName();
    ::umask(mask);
    EXPECT_EQ(ModeOf(folder), 0700);
    EXPECT_EQ(ModeOf(r.OwnFile()), 0600);
    QString lock = r.OwnFile();
    lock.replace(QStringLiteral(".recovery"), QStringLiteral(".lock"));
    EXPECT_EQ(ModeOf(lock), 0600);
    EXPECT_EQ(ModeOf(settings), 0600);
    EXPECT_EQ(TRecentDesigns().Paths().size(), 1);
}

// A write that a kill cut short leaves a temporary file holding a copy of the design: the next
// start removes those that no running copy is writing, and nothing else.
TEST(RecoveryFolder, TemporaryFilesOfKilledWritesGoAtStart) {
    TCleanState clean;
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("recovery"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const auto put = [&folder](const char* name) {
        const QString path = QDir(folder).filePath(QString::fromUtf8(name));
        EXPECT_EQ(file_io::Replace(path.toStdString(), Bytes{1, 2, 3}), "");
        return path;
    };
    const QString stray = put(".plxAb12Cd"), other = put(".plxnotours"), notes = put("notes.txt");
    {
        // A copy in the middle of its write holds the folder: its temporary file stays.
        const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::flock(fd, LOCK_SH), 0);
        TRecovery writing([] { return std::nullopt; }, folder);
        ::close(fd);
        EXPECT_TRUE(QFileInfo::exists(stray));
    }
    QTest::qWait(2);
    TRecovery starting([] { return std::nullopt; }, folder);
    ASSERT_TRUE(starting.Active());
    EXPECT_FALSE(QFileInfo::exists(stray));
    EXPECT_TRUE(QFileInfo::exists(other));
    EXPECT_TRUE(QFileInfo::exists(notes));
}

// A folder that cannot be made is told once, with its reason; it is tried again at every
// interval, and once it can be made the work is taken up and that is told too.
TEST(RecoveryFolder, AFolderThatCannotBeMadeIsTriedAgain) {
    TCleanState clean;
    QTemporaryDir dir;
    const QString blocker = dir.filePath(QStringLiteral("data"));
    ASSERT_EQ(file_io::Replace(blocker.toStdString(), Bytes{1}), "");
    const QString folder = blocker + QStringLiteral("/recovery");
    const TRecoveryRecord design{false, "", TDesignFile::Write(TRug().Value())};
    TRecovery r([&design] { return std::optional<TRecoveryRecord>(design); }, folder);
    EXPECT_FALSE(r.Active());
    EXPECT_EQ(S(r.OffReason()), S(folder) + ": Not a directory");
    std::vector<std::string> told;
    QObject::connect(&r, &TRecovery::Off, [&told](const QString& why) { told.push_back("off " + S(why)); });
    QObject::connect(&r, &TRecovery::On, [&told] { told.push_back("on"); });
    EXPECT_FALSE(r.Keep());
    EXPECT_FALSE(r.Keep());
    EXPECT_TRUE(told.empty()) << "told once, when it was made";
    ASSERT_TRUE(QFile::remove(blocker));
    EXPECT_TRUE(r.Keep());
    EXPECT_TRUE(r.Active());
    EXPECT_TRUE(QFileInfo::exists(r.OwnFile()));
    EXPECT_EQ(told, std::vector<std::string>{"on"});
    EXPECT_EQ(S(r.OffReason()), "");
}

// Under a file-size limit smaller than anything it writes (ulimit -f 0, no trap), the program
// does not die at its first write: the write fails like any other, and SIGTERM ends the
// program normally.
TEST(SizeLimit, TheProgramOutlivesAWritePastTheLimit) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("PLEXARO_RECOVERY_MS"), QStringLiteral("20"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("sh"),
            {QStringLiteral("-c"), QStringLiteral("ulimit -f 0; exec \"$0\""), QStringLiteral(PLEXARO_APP)});
    ASSERT_TRUE(p.waitForStarted(30000));
    // The folder is made just before the lock is written, the program's first write.
    const QString folder = home.filePath(QStringLiteral("data/Plexaro/recovery"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(folder) || p.state() == QProcess::NotRunning; }, 30000));
    EXPECT_FALSE(p.waitForFinished(2000)) << "ended by the size limit: status " << p.exitCode();
    p.terminate();
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
}

class Offer : public Habits {
protected:
    QString folder = TRecovery::DefaultFolder();
    std::vector<std::string> Questions() const {
        std::vector<std::string> out;
        for (const auto& m : services->messages)
            if (m.caption == "Recovery") out.push_back(m.text);
        return out;
    }
    QStringList Old() const { return QDir(folder + QStringLiteral("/old")).entryList(QDir::Files); }
};

const char kQuestion[] = "Plexaro did not close properly. Restore the design you were working on?";

// The question about the file at path, for the design of that name, at the time it was kept
// (while it is still there).
std::string Question(const QString& path, const std::string& design) {
    return std::string(kQuestion) + "\n\n" + design + ", last kept at " +
           S(QFileInfo(path).lastModified().toString(QStringLiteral("HH:mm")));
}

// Sets when the file was last written: today at hour:minute.
void SetKept(const QString& path, int hour, int minute) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime(QDate::currentDate(), QTime(hour, minute)), QFileDevice::FileModificationTime));
}

// Yes: the design comes back as a changed one under its old name, in the design view, and lives
// on in this copy's own recovery file before the old one goes.
TEST_F(Offer, YesRestoresTheDesignAsAChangedOne) {
    TRug rug;
    rug.Value().Rug.width = 44.0f;
    const std::string name = Path("LOST.RUG");
    const QString left = LeaveCrashed(folder, QStringLiteral("7-7"), {true, name, TDesignFile::Write(rug.Value())});
    const std::string question = Question(left, "LOST.RUG");
    services->answers = {R::Yes};
    frame.OfferRecovery();
    EXPECT_EQ(Questions(), std::vector<std::string>{question});
    EXPECT_EQ(services->messages[0].caption, "Recovery");
    EXPECT_EQ(TDesignFile::Write(w.Rug->Value()), TDesignFile::Write(rug.Value()));
    EXPECT_EQ(w.Files.fileName, name);
    EXPECT_EQ(w.Files.IsNewFile, 0);
    EXPECT_EQ(w.Files.IsDirty, 1);
    EXPECT_EQ(w.Pages.operacion, TPages::kDesign);
    EXPECT_EQ(S(frame.FileField()->text()), "LOST.RUG (modified)");
    EXPECT_FALSE(QFileInfo::exists(left));
    Bytes own;
    ASSERT_EQ(file_io::Read(frame.Recovery().OwnFile().toStdString(), 1 << 20, own), "");
    EXPECT_EQ(own, recovery::Encode({true, name, TDesignFile::Write(rug.Value())}));
    EXPECT_TRUE(Old().isEmpty());
}

// No: nothing is deleted; the file goes into old/ under a time stamp, and every other file left
// is asked about in turn.
TEST_F(Offer, NoSetsTheFileAsideAndTheNextIsOffered) {
    const Bytes design = TDesignFile::Write(TRug().Value());
    const QString first = LeaveCrashed(folder, QStringLiteral("8-8"), {false, "", design});
    const QString second = LeaveCrashed(folder, QStringLiteral("9-9"), {false, "", design});
    SetKept(first, 10, 0);
    SetKept(second, 11, 0);
    const std::vector<std::string> questions{Question(second, "Untitled"), Question(first, "Untitled")};
    services->answers = {R::No, R::No};
    frame.OfferRecovery();
    EXPECT_EQ(Questions(), questions);
    EXPECT_EQ(w.Pages.operacion, TPages::kWelcome);
    EXPECT_EQ(w.Files.IsDirty, 0);
    const QStringList old = Old();
    ASSERT_EQ(old.size(), 2);
    const QRegularExpression stamped(QStringLiteral("^\\d{8}-\\d{6}-[89]-[89]\\.recovery$"));
    for (const QString& f : old) EXPECT_TRUE(stamped.match(f).hasMatch()) << S(f);
    Bytes kept;
    ASSERT_EQ(file_io::Read((folder + "/old/" + old[0]).toStdString(), 1 << 20, kept), "");
    EXPECT_EQ(kept, recovery::Encode({false, "", design}));
    EXPECT_FALSE(QFileInfo::exists(first));
    // The next start has nothing to ask.
    services->messages.clear();
    frame.OfferRecovery();
    EXPECT_TRUE(services->messages.empty());
}

// A file that is not a recovery file is named in a message and set aside, never deleted; a
// question left without an answer (Escape) keeps the design too.
TEST_F(Offer, ADamagedFileIsSetAsideWithAMessage) {
    QDir().mkpath(folder);
    const QString bad = QDir(folder).filePath(QStringLiteral("5-5.recovery"));
    ASSERT_EQ(file_io::Replace(bad.toStdString(), Bytes{'x'}), "");
    frame.OfferRecovery();
    ASSERT_EQ(services->messages.size(), 1u);
    EXPECT_NE(services->messages[0].text.find("not a recovery file"), std::string::npos);
    EXPECT_NE(services->messages[0].text.find("/old/"), std::string::npos);
    EXPECT_FALSE(QFileInfo::exists(bad));
    EXPECT_EQ(Old().size(), 1);
    EXPECT_EQ(w.Files.IsDirty, 0);
}

// Two copies that crashed ask two questions, each with its design's name (or "Untitled") and
// the time its file was last kept, newest first.
TEST_F(Offer, EachQuestionNamesItsDesignAndWhenItWasKept) {
    const Bytes design = TDesignFile::Write(TRug().Value());
    const QString named = LeaveCrashed(folder, QStringLiteral("3-3"), {true, Path("RUG1.RUG"), design});
    const QString untitled = LeaveCrashed(folder, QStringLiteral("4-4"), {false, "", design});
    SetKept(named, 14, 32);
    SetKept(untitled, 9, 5);
    services->answers = {R::No, R::No};
    frame.OfferRecovery();
    EXPECT_EQ(Questions(),
              (std::vector<std::string>{"Plexaro did not close properly. Restore the design you were working on?\n\n"
                                        "RUG1.RUG, last kept at 14:32",
                                        "Plexaro did not close properly. Restore the design you were working on?\n\n"
                                        "Untitled, last kept at 09:05"}));
}

// A name read back from a recovery file is shown as any other name: control characters escaped.
TEST_F(Offer, ARestoredNameIsShownEscaped) {
    LeaveCrashed(folder, QStringLiteral("6-6"), {true, Path("BAD\x1b[2J\x07.RUG"), TDesignFile::Write(TRug().Value())});
    services->answers = {R::Yes};
    frame.OfferRecovery();
    ASSERT_EQ(w.Files.fileName, Path("BAD\x1b[2J\x07.RUG"));
    EXPECT_EQ(S(frame.FileField()->text()), "BAD\\x1b[2J\\x07.RUG (modified)");
}

// A logout's SIGTERM closes the window while the question is open: that is no answer, and every
// file stays where it is, to be offered at the next start.
TEST_F(Offer, ASessionThatEndsDuringTheQuestionLeavesTheFiles) {
    const Bytes design = TDesignFile::Write(TRug().Value());
    const QString asked = LeaveCrashed(folder, QStringLiteral("2-2"), {false, "", design});
    const QString next = LeaveCrashed(folder, QStringLiteral("1-1"), {false, "", design});
    SetKept(asked, 12, 0);
    SetKept(next, 11, 0);
    services->whileAsked = [this] { ASSERT_TRUE(frame.close()); };
    services->answers = {R::No};  // what the question gives back when its window goes
    frame.OfferRecovery();
    EXPECT_EQ(Questions().size(), 1u);
    EXPECT_TRUE(QFileInfo::exists(asked));
    EXPECT_TRUE(QFileInfo::exists(next));
    EXPECT_TRUE(Old().isEmpty());
    TRecovery start([] { return std::nullopt; }, folder);
    EXPECT_EQ(start.TakeOrphans().size(), 2u);
}

// Recovery that cannot take its lock (here every write fails, as on a full disk) says so once,
// still offers what a crashed copy left, and takes up its work at the first interval that can
// write: the restored design's old file goes only then.
TEST_F(Offer, RecoveryThatCannotStartSaysSoAndTriesAgain) {
    TRug rug;
    rug.Value().Rug.width = 41.0f;
    const QString left = LeaveCrashed(folder, QStringLiteral("3-3"), {false, "", TDesignFile::Write(rug.Value())});
    QTest::qWait(2);  // a start time, and so a lock, of its own
    auto limit = std::make_unique<TFileSizeLimit>(0);
    THabitServices* asked = nullptr;
    TRugFrame off([&asked](TCanvas& c) {
        auto s = std::make_unique<THabitServices>(c);
        asked = s.get();
        return s;
    });
    TRecovery& r = off.Recovery();
    EXPECT_FALSE(r.Active());
    const std::string said = "Crash recovery is off: " + S(folder) + ": File too large";
    EXPECT_EQ(S(off.MessageField()->text()), said);
    asked->answers = {R::Yes};
    off.OfferRecovery();
    ASSERT_EQ(asked->messages.size(), 1u);
    EXPECT_EQ(asked->messages[0].caption, "Recovery");
    EXPECT_EQ(TDesignFile::Write(off.RugWindow().Rug->Value()), TDesignFile::Write(rug.Value()));
    EXPECT_TRUE(QFileInfo::exists(left)) << "the only copy of the design on disk";
    // Said once: the tries at every interval say nothing more.
    off.MessageField()->clear();
    r.SetInterval(10);
    QTest::qWait(60);
    EXPECT_EQ(S(off.MessageField()->text()), "");
    EXPECT_FALSE(r.Active());
    off.MessageField()->setText(QString::fromStdString(said));
    limit.reset();
    EXPECT_TRUE(Eventually([&] { return QFileInfo::exists(r.OwnFile()); }));
    EXPECT_TRUE(r.Active());
    EXPECT_EQ(S(off.MessageField()->text()), "");
    Bytes own;
    ASSERT_EQ(file_io::Read(r.OwnFile().toStdString(), 1 << 20, own), "");
    EXPECT_EQ(own, recovery::Encode({false, "", TDesignFile::Write(rug.Value())}));
    EXPECT_FALSE(QFileInfo::exists(left));
    asked->answers = {R::No};
    ASSERT_TRUE(off.close());
}

}  // namespace
