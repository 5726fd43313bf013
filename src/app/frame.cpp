#include "app/frame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

#include "app/commands.h"
#include "app/recovery.h"
#include "output/paper_font.h"
#include "platform/file_io.h"
#include "platform/printable.h"
#include "ui/recovery_offer.h"

// The tool-bar pictures are compiled into the ui library, which is static: the program must ask
// for them by name, or the linker leaves them out.
static void InitResources() { Q_INIT_RESOURCE(plexaro); }

namespace {

// The bars' font: the application's face at 10 points, neither bold nor italic.
QFont BarFont() {
    QFont f = QApplication::font();
    f.setPointSize(10);
    f.setBold(false);
    f.setItalic(false);
    return f;
}

const cmd::TCommandInfo* Info(int id) {
    for (const cmd::TCommandInfo& c : cmd::All())
        if (c.id == id) return &c;
    return nullptr;
}

const char kGeometryKey[] = "window/geometry";
// The program's own caption, after the design's name in the title.
const char kCaption[] = "PLEXARO 2.0 DEMO by Orvane";

// The files the program's recovery found left behind, for the offer.
class TFrameOrphans final : public TRecoveryOrphans {
public:
    TFrameOrphans(TRecovery& recovery, std::vector<TRecovery::TOrphan> orphans)
        : recovery_(recovery), orphans_(std::move(orphans)) {}
    std::size_t Count() const override { return orphans_.size(); }
    std::string Read(std::size_t i, TRecoveryRecord& record) override {
        return recovery::Read(QFile::encodeName(orphans_[i].path).toStdString(), record);
    }
    std::string Path(std::size_t i) const override { return orphans_[i].path.toStdString(); }
    std::string KeptAt(std::size_t i) const override {
        return QFileInfo(orphans_[i].path).lastModified().toString(QStringLiteral("HH:mm")).toStdString();
    }
    std::string DesignName(const std::string& path) const override {
        return QFileInfo(QString::fromStdString(path)).fileName().toStdString();
    }
    std::string SetAside(std::size_t i) override { return recovery_.SetAside(orphans_[i]).toStdString(); }
    void Restored(std::size_t i) override {
        if (recovery_.Keep())
            recovery_.Drop(orphans_[i]);
        else
            recovery_.Adopt(std::move(orphans_[i]));
    }

private:
    TRecovery& recovery_;
    std::vector<TRecovery::TOrphan> orphans_;
};

}  // namespace

TRugFrame::TRugFrame(const TRugWindow::TServicesFactory& services) : rugWindow_(new TRugWindow(this, services)) {
    InitResources();
    // The order form on the page is the papers' face, the one the printout sets it in.
    TPaperFont::Family();
    setCentralWidget(rugWindow_);
    createActions();
    createMenus();
    createToolBars();
    createStatusBar();
    connect(rugWindow_, &TRugWindow::StateChanged, this, &TRugFrame::UpdateActions);
    // The window comes back where it was left; the first start keeps the client area's own size.
    restoreGeometry(PlexaroSettings()->value(QLatin1String(kGeometryKey)).toByteArray());
    setAcceptDrops(true);
    recovery_ = std::make_unique<TRecovery>([this]() -> std::optional<TRecoveryRecord> {
        const TFileCommands& f = rugWindow_->Files;
        if (!f.IsDirty) return std::nullopt;
        return TRecoveryRecord{!f.IsNewFile, f.IsNewFile ? std::string() : f.fileName,
                               TDesignFile::Write(rugWindow_->Rug->Value())};
    });
    connect(recovery_.get(), &TRecovery::WriteFailed, this, [this](const QString& reason) {
        const std::string why = reason.toStdString();
        message_->setText(
            file_io::Written(why)
                ? QString::fromStdString(Printable(file_io::Failure(recovery_->OwnFile().toStdString(), why)))
                : QStringLiteral("The design could not be kept for recovery: ") + reason);
    });
    const auto off = [this](const QString& reason) {
        message_->setText(
            QString::fromStdString(Printable((QStringLiteral("Crash recovery is off: ") + reason).toStdString())));
    };
    connect(recovery_.get(), &TRecovery::Off, this, off);
    // The lock is tried first while the recovery is made, before anyone listens.
    if (!recovery_->Active()) off(recovery_->OffReason());
    connect(recovery_.get(), &TRecovery::On, this, [this] {
        if (message_->text().startsWith(QLatin1String("Crash recovery is off: "))) message_->clear();
    });
    rugWindow_->Files.OnNamed = [this](const std::string& path) {
        recent_.Add(QString::fromStdString(path));
        fillRecentMenu();
    };
    UpdateActions();
}

TRugFrame::~TRugFrame() = default;

QAction* TRugFrame::Action(int id) const {
    const auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second;
}

void TRugFrame::createActions() {
    for (const cmd::TCommandInfo& c : cmd::All()) {
        if (c.id == cmd::RecentDesigns) continue;  // a submenu, made with the menus
        auto* a = new QAction(QString::fromUtf8(c.text), this);
        a->setData(c.id);
        // Always set, also when empty: highlighting an item without a hint clears the status bar.
        a->setStatusTip(QString::fromUtf8(c.hint));
        if (c.icon) a->setIcon(QIcon(QString::fromUtf8(c.icon)));
        if (c.shortcut) a->setShortcuts(QKeySequence::listFromString(QString::fromUtf8(c.shortcut)));
        a->setCheckable(c.checkable);
        a->setEnabled(false);
        const int id = c.id;
        if (id == cmd::ClearRecent)
            connect(a, &QAction::triggered, this, [this] {
                recent_.Clear();
                fillRecentMenu();
            });
        else
            connect(a, &QAction::triggered, this, [this, id] { rugWindow_->Command(id); });
        actions_[c.id] = a;
    }
}

void TRugFrame::createMenus() {
    for (const cmd::TMenuInfo& m : cmd::Menus()) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(m.title));
        for (int id : m.items) {
            if (id == 0) {
                menu->addSeparator();
            } else if (id == cmd::RecentDesigns) {
                const cmd::TCommandInfo* c = Info(id);
                recentMenu_ = menu->addMenu(QString::fromUtf8(c->text));
                recentMenu_->menuAction()->setStatusTip(QString::fromUtf8(c->hint));
                // Another copy may have opened or saved a design since.
                connect(recentMenu_, &QMenu::aboutToShow, this, &TRugFrame::fillRecentMenu);
                fillRecentMenu();
            } else {
                menu->addAction(Action(id));
            }
        }
    }
}

// "&1 NAME.RUG" to "&8 ...", the full path as the hint; two designs of one name in different
// folders show their paths.
void TRugFrame::fillRecentMenu() {
    if (!recentMenu_) return;
    recentMenu_->clear();
    const QStringList paths = recent_.Paths();
    QStringList names;
    for (const QString& p : paths) names << QFileInfo(p).fileName();
    for (int i = 0; i < paths.size(); ++i) {
        const QString shown = names.count(names[i]) > 1 ? paths[i] : names[i];
        QString text = shown;
        text.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* a = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(text));
        a->setData(paths[i]);
        a->setStatusTip(paths[i]);
        const QString path = paths[i];
        // Queued: the menu has closed before the save question or the open's messages appear.
        connect(a, &QAction::triggered, this,
                [this, path] { QTimer::singleShot(0, this, [this, path] { OpenRecent(path); }); });
    }
    if (!paths.isEmpty()) recentMenu_->addSeparator();
    QAction* clear = Action(cmd::ClearRecent);
    clear->setEnabled(!paths.isEmpty());
    recentMenu_->addAction(clear);
}

void TRugFrame::OpenRecent(const QString& path) {
    if (!file_io::Exists(path.toStdString())) {
        recent_.Remove(path);
        fillRecentMenu();
        rugWindow_->WindowServices->MessageBox(
            path.toStdString() + "\n\nThis design is no longer there and is taken off the list of recent designs.",
            "Recent Designs", TMsgButtons::Ok, TMsgIcon::Exclamation);
        return;
    }
    rugWindow_->OpenChosen(path.toStdString());
}

void TRugFrame::createToolBars() {
    toolBar_ = addToolBar(QStringLiteral("Commands"));
    toolBar_->setObjectName(QStringLiteral("commands"));
    toolBar_->setIconSize(QSize(20, 20));
    toolBar_->setMovable(false);
    toolBar_->setFloatable(false);
    toolBar_->setFont(BarFont());
    toolBar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (int id : cmd::ToolBar()) {
        if (id == 0)
            toolBar_->addSeparator();
        else
            toolBar_->addAction(Action(id));
    }
}

void TRugFrame::createStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setFont(BarFont());
    bar->setSizeGripEnabled(true);
    // What went wrong stays in the bar; hints cover it while they are shown.
    message_ = new QLabel(rugWindow_->StatusText(), bar);
    message_->setTextFormat(Qt::PlainText);
    bar->addWidget(message_, 1);
    connect(rugWindow_, &TRugWindow::StatusMessage, message_, &QLabel::setText);
    // The panel's hint covers the bar while the pointer is over a strand, as a menu's does.
    connect(rugWindow_, &TRugWindow::PanelHint, bar, [bar](const QString& text) {
        if (text.isEmpty())
            bar->clearMessage();
        else
            bar->showMessage(text);
    });
    // The preview's render, while it runs.
    auto* progress = new QProgressBar(bar);
    progress->setObjectName(QStringLiteral("previewProgress"));
    progress->setRange(0, 100);
    progress->setMaximumWidth(160);
    progress->setFormat(QStringLiteral("Preview %p%"));
    progress->hide();
    bar->addPermanentWidget(progress);
    connect(rugWindow_, &TRugWindow::PreviewProgress, progress, [progress](int percent) {
        progress->setVisible(percent >= 0);
        if (percent >= 0) progress->setValue(percent);
    });
    fileField_ = new QLabel(bar);
    fileField_->setObjectName(QStringLiteral("fileField"));
    fileField_->setTextFormat(Qt::PlainText);
    bar->addPermanentWidget(fileField_);
}

QString TRugFrame::FileFieldText() const {
    const TFileCommands& f = rugWindow_->Files;
    QString text =
        f.IsNewFile
            ? QStringLiteral("Untitled")
            : QString::fromStdString(Printable(QFileInfo(QString::fromStdString(f.fileName)).fileName().toStdString()));
    if (f.IsDirty) text += QStringLiteral(" (modified)");
    return text;
}

void TRugFrame::ShowDesignName() {
    const TFileCommands& f = rugWindow_->Files;
    const QString path = f.IsNewFile ? QString() : QString::fromStdString(f.fileName);
    QString name = f.IsNewFile ? QStringLiteral("Untitled") : QFileInfo(path).fileName();
    // A name that holds the modified mark itself keeps it as text.
    name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    // The file path lets the desktop tie the window to its document; the title is set after it,
    // so that it is not the bare file name Qt would make of the path.
    setWindowFilePath(path);
    setWindowTitle(name + QStringLiteral("[*] - ") + QLatin1String(kCaption));
    setWindowModified(f.IsDirty != 0);
}

void TRugFrame::UpdateActions() {
    for (const auto& [id, action] : actions_) {
        if (id == cmd::ClearRecent) continue;  // follows the list
        const TCommandEnabler ce = rugWindow_->State(id);
        action->setEnabled(ce.enabled);
        if (!ce.text.isEmpty()) action->setText(ce.text);
        if (action->isCheckable()) action->setChecked(ce.checked);
    }
    fileField_->setText(FileFieldText());
    ShowDesignName();
    // A save or a New that leaves nothing unsaved: nothing to recover.
    if (recovery_) recovery_->Settled(rugWindow_->Files.IsDirty != 0);
}

// A second close while the question is open (a SIGTERM, say) waits for its answer.
void TRugFrame::closeEvent(QCloseEvent* event) {
    if (closing_) {
        event->ignore();
        return;
    }
    closing_ = true;
    const bool may = rugWindow_->CanClose();
    closing_ = false;
    if (!may) {
        event->ignore();
        return;
    }
    PlexaroSettings()->setValue(QLatin1String(kGeometryKey), saveGeometry());
    recovery_->Finish();
    closed_ = true;
    event->accept();
}

QString TRugFrame::DroppedDesign(const QMimeData* data) {
    if (!data || !data->hasUrls()) return QString();
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile()) return QString();
    const QFileInfo file(urls.first().toLocalFile());
    if (file.suffix().compare(QLatin1String("rug"), Qt::CaseInsensitive) != 0 || !file.isFile()) return QString();
    return file.absoluteFilePath();
}

void TRugFrame::dragEnterEvent(QDragEnterEvent* event) {
    if (DroppedDesign(event->mimeData()).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

void TRugFrame::dragMoveEvent(QDragMoveEvent* event) {
    if (DroppedDesign(event->mimeData()).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

// The drop is answered at once; the save question and the open follow in the message loop, so
// that the program the file came from is not kept waiting.
void TRugFrame::dropEvent(QDropEvent* event) {
    const QString path = DroppedDesign(event->mimeData());
    if (path.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    QTimer::singleShot(0, this, [this, path] { rugWindow_->OpenChosen(path.toStdString()); });
}

void TRugFrame::OfferRecovery() {
    TFrameOrphans orphans(*recovery_, recovery_->TakeOrphans());
    recovery::Offer(
        *rugWindow_->WindowServices, orphans,
        [this](const TRecoveryRecord& record) {
            return rugWindow_->Restore(record.design, record.hasName, record.name);
        },
        [this] { return closed_; });
}
