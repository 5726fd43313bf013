// The file commands of the main window: New, Open, Save, Save As and the unsaved-changes question,
// with Undo and Redo, which measure the design against the one last opened or saved.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/rug.h"
#include "platform/window.h"
#include "ui/history.h"

class TFileCommands {
public:
    // window answers the questions and file dialogs and repaints; rug is the main window's
    // design, which New and Open replace.
    TFileCommands(TWindow* window, std::unique_ptr<TRug>& rug)
        : window_(window), rug_(rug), saved_(rug ? rug->Value() : TDesign()) {}

    int IsDirty = 0;       // the design changed since it was created, opened or saved
    int IsNewFile = 1;     // the design has no file name yet
    int canclose = 0;      // the design may be given up without asking
    std::string fileName;  // the design's file, full path; unused while IsNewFile is 1
    // Called with the design's file each time an open or a save has given the design that name.
    std::function<void(const std::string&)> OnNamed;

    // Whether the design may be given up: unchanged, or saved, or the user says so.
    bool CanClose();
    void CmFileNew();
    void CmFileOpen();
    void CmFileSave();
    void CmFileSaveAs();
    // Writes the file named in fileName; true when it was written.
    bool SaveFile();

    // Reads path into a fresh design that replaces the current one only when the file was read.
    // On success path becomes the design's name; on failure the user is told and nothing changes.
    bool OpenPath(const std::string& path);
    // Open of a file already chosen (a dropped file, a recent one): asks about the unsaved
    // design first, as Open does; true when the file became the design.
    bool OpenChosen(const std::string& path);
    // Puts the design of a design file's bytes in place of the current one, as a changed design:
    // under name when hasName, otherwise as a design without a file. On failure the user is
    // told and nothing changes.
    bool Restore(const std::vector<uint8_t>& design, bool hasName, const std::string& name);
    // Writes the design to path. On success path becomes the design's name and the design is
    // clean; on failure the user is told and nothing changes. A read-only file is refused
    // unless replaceReadOnly.
    bool SavePath(const std::string& path, bool replaceReadOnly = false);
    // SavePath, after asking whether a read-only file at path may be replaced.
    bool SaveChecked(const std::string& path);

    // The design's steps since it was created or opened; New and a successful Open clear it.
    TUndoHistory History;
    // Records the change named step that took the design from before to what it is now.
    // Returns whether the design changed.
    bool Record(const std::string& step, TDesign before);
    // Undo and Redo: the design as it was on the other side of the step, repainted; the design
    // is unsaved unless it is the one last created, opened or saved.
    void CmUndo();
    void CmRedo();

private:
    // The commands, answering whether the design was written.
    bool Save();
    bool SaveAs();
    // Runs the save dialog on path until the user chooses a name that may be written or cancels.
    bool ChooseSaveName(std::string& path);
    // Whether path is the file the design was read from or last written to.
    bool IsOwnFile(const std::string& path) const;
    // A new design, laid out in the window's client area.
    std::unique_ptr<TRug> Fresh() const;
    void Warn(const std::string& text, const std::string& caption);
    void WarnOriginal();

    // After New, Open or Save: the design as it is now is the one on disk.
    void Kept() { saved_ = rug_->Value(); }
    void Restored();

    TWindow* window_;
    std::unique_ptr<TRug>& rug_;
    std::optional<TDesign> saved_;  // the design as last created, opened or saved; none for a restored one
};
