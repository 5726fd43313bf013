#include "app/frame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>
#include <QToolBar>

#include "app/commands.h"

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

}  // namespace

TRugFrame::TRugFrame(const TRugWindow::TServicesFactory& services) : rugWindow_(new TRugWindow(this, services)) {
    InitResources();
    setWindowTitle(QStringLiteral("PLEXARO 2.0 DEMO by Orvane"));
    setCentralWidget(rugWindow_);
    createActions();
    createMenus();
    createToolBars();
    createStatusBar();
    connect(rugWindow_, &TRugWindow::StateChanged, this, &TRugFrame::UpdateActions);
    UpdateActions();
}

QAction* TRugFrame::Action(int id) const {
    const auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second;
}

void TRugFrame::createActions() {
    for (const cmd::TCommandInfo& c : cmd::All()) {
        auto* a = new QAction(QString::fromUtf8(c.text), this);
        a->setData(c.id);
        // Always set, also when empty: highlighting an item without a hint clears the status bar.
        a->setStatusTip(QString::fromUtf8(c.hint));
        if (c.icon) a->setIcon(QIcon(QString::fromUtf8(c.icon)));
        if (c.shortcut) a->setShortcut(QKeySequence(QString::fromUtf8(c.shortcut)));
        a->setCheckable(c.checkable);
        a->setEnabled(false);
        const int id = c.id;
        connect(a, &QAction::triggered, this, [this, id] { rugWindow_->Command(id); });
        actions_[c.id] = a;
    }
}

void TRugFrame::createMenus() {
    for (const cmd::TMenuInfo& m : cmd::Menus()) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(m.title));
        for (int id : m.items) {
            if (id == 0)
                menu->addSeparator();
            else
                menu->addAction(Action(id));
        }
    }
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
}

void TRugFrame::UpdateActions() {
    for (const auto& [id, action] : actions_) {
        const TCommandEnabler ce = rugWindow_->State(id);
        action->setEnabled(ce.enabled);
        if (action->isCheckable()) action->setChecked(ce.checked);
    }
}

void TRugFrame::closeEvent(QCloseEvent* event) {
    if (rugWindow_->CanClose())
        event->accept();
    else
        event->ignore();
}
