// The program's frame: caption, menu, tool bar and status bar around the main window.
#pragma once

#include <QMainWindow>
#include <map>
#include <memory>

#include "app/recent_designs.h"
#include "app/rug_window.h"

class QAction;
class QLabel;
class QMenu;
class QMimeData;
class QToolBar;
class TRecovery;

class TRugFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit TRugFrame(const TRugWindow::TServicesFactory& services = TRugWindow::QtServices);
    ~TRugFrame() override;

    TRugWindow& RugWindow() const { return *rugWindow_; }
    // The one action of command id, shared by the menu and the tool bar; null for an unknown one.
    QAction* Action(int id) const;
    QToolBar* ToolBar() const { return toolBar_; }

    // Sets every action's enabled and checked state from the main window.
    void UpdateActions();

    // The permanent field at the right of the status bar: the design's file name, or
    // "Untitled", and whether it has changes.
    QLabel* FileField() const { return fileField_; }
    // The status bar's field of what went wrong.
    QLabel* MessageField() const { return message_; }
    QString FileFieldText() const;
    // The File menu's submenu of the designs last opened or saved.
    QMenu* RecentMenu() const { return recentMenu_; }
    TRecentDesigns& Recent() { return recent_; }
    // Opens a design of the recent list; one that is gone is taken off it, with a message.
    void OpenRecent(const QString& path);
    TRecovery& Recovery() const { return *recovery_; }
    // At start: offers the designs of copies that did not close properly, one at a time, until
    // one is restored. Yes restores it as a changed design; No sets its file aside into old/. A
    // close while a question is open (a logout) leaves every file for the next start.
    void OfferRecovery();
    // The design file a drop carries: one local file ending in .RUG (in any case); empty otherwise.
    static QString DroppedDesign(const QMimeData* data);

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void createActions();
    void createMenus();
    void createToolBars();
    void createStatusBar();
    void fillRecentMenu();
    // The title: the design's file name, or "Untitled", marked while it has changes, then the
    // program's caption.
    void ShowDesignName();

    TRugWindow* rugWindow_;
    std::map<int, QAction*> actions_;
    QToolBar* toolBar_ = nullptr;
    QLabel* message_ = nullptr;
    QLabel* fileField_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    TRecentDesigns recent_;
    std::unique_ptr<TRecovery> recovery_;
    bool closing_ = false;  // the close question is being asked
    bool closed_ = false;   // the frame was closed: the program is ending
};
