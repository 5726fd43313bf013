// The file commands of the main window: New, Open, Save, Save As and the unsaved-changes question.
#pragma once

#include <memory>
#include <string>

#include "model/rug.h"
#include "platform/window.h"

class TFileCommands {
public:
    // window answers the questions and file dialogs; rug is the main window's design, which New
    // and Open replace.
    TFileCommands(TWindow* window, std::unique_ptr<TRug>& rug) : window_(window), rug_(rug) {}

    int IsDirty = 0;    // the design changed since it was created, opened or saved
    int IsNewFile = 1;  // the design has no file name yet
    int canclose = 0;   // the design may be given up without asking
    std::string fileName;

    bool CanClose();
    void CmFileNew();
    void CmFileOpen();
    void CmFileSave();
    void CmFileSaveAs();
    bool SaveFile();
    bool OpenFile();

private:
    TWindow* window_;
    std::unique_ptr<TRug>& rug_;
};
