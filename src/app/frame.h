// The program's frame: caption, menu, tool bar and status bar around the main window.
#pragma once

#include <QMainWindow>
#include <map>

#include "app/rug_window.h"

class QAction;
class QLabel;
class QToolBar;

class TRugFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit TRugFrame(const TRugWindow::TServicesFactory& services = TRugWindow::QtServices);

    TRugWindow& RugWindow() const { return *rugWindow_; }
    // The one action of command id, shared by the menu and the tool bar; null for an unknown one.
    QAction* Action(int id) const;
    QToolBar* ToolBar() const { return toolBar_; }

    // Sets every action's enabled and checked state from the main window.
    void UpdateActions();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createActions();
    void createMenus();
    void createToolBars();
    void createStatusBar();

    TRugWindow* rugWindow_;
    std::map<int, QAction*> actions_;
    QToolBar* toolBar_ = nullptr;
    QLabel* message_ = nullptr;
};
