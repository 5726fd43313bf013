#include "ui/file_commands.h"

#include "platform/file_io.h"

namespace {

const char kFileError[] = "File Error";
const char kUnableToOpen[] = "Unable to open file";

// The first line is the program's own text; the second says which file and why.
std::string Reason(const std::string& path, const TFileStatus& status) {
    return std::string(kUnableToOpen) + "\n\n" + path + ": " + status.message;
}

std::string BaseName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::unique_ptr<TRug> TFileCommands::Fresh() const {
    auto rug = std::make_unique<TRug>();
    rug->ClientSize(window_->ClientSize());
    return rug;
}

void TFileCommands::Warn(const std::string& text, const std::string& caption) {
    window_->MessageBox(text, caption, TMsgButtons::Ok, TMsgIcon::Exclamation);
}

void TFileCommands::WarnOriginal() {
    Warn(
        "The original internet sale archive can not be overwriten.  Please, change the name of the archive with SAVE "
        "AS.",
        "Warning");
}

// "Yes" gives the design up only when it was saved: a cancelled or failed save keeps it.
bool TFileCommands::CanClose() {
    if (canclose || !IsDirty) return true;
    switch (window_->MessageBox("Do you want to save?", "Design has changed", TMsgButtons::YesNoCancel,
                                TMsgIcon::Question)) {
        case TMsgResult::Yes: return Save();
        case TMsgResult::No: return true;
        default: return false;
    }
}

void TFileCommands::CmFileNew() {
    if (!CanClose()) return;
    rug_ = Fresh();
    window_->Invalidate();
    IsDirty = 0;
    IsNewFile = 1;
    History.Clear();
    Kept();
}

void TFileCommands::CmFileOpen() {
    if (!CanClose()) return;
    // A new design's old name would start the dialog in a folder that has nothing to do with it.
    std::string path = IsNewFile ? std::string() : fileName;
    if (!window_->FileDialog(false, path)) return;
    OpenPath(path);
}

bool TFileCommands::OpenPath(const std::string& path) {
    auto fresh = Fresh();
    const TFileStatus status = TDesignFile::Load(fresh->Value(), path);
    if (!status.Done()) {
        Warn(Reason(path, status), kFileError);
        return false;
    }
    rug_ = std::move(fresh);
    fileName = path;
    IsDirty = 0;
    IsNewFile = 0;
    History.Clear();
    Kept();
    window_->Invalidate();
    if (OnNamed) OnNamed(path);
    if (status.code == TFileStatus::TCode::CutShort) Warn(path + ": " + status.message, "Warning");
    return true;
}

bool TFileCommands::OpenChosen(const std::string& path) { return CanClose() && OpenPath(path); }

bool TFileCommands::Restore(const std::vector<uint8_t>& design, bool hasName, const std::string& name) {
    auto fresh = Fresh();
    const TFileStatus status = TDesignFile::Read(fresh->Value(), design.data(), design.size());
    const std::string shown = hasName ? name : std::string("the design without a name");
    if (!status.Done()) {
        Warn(std::string(kUnableToOpen) + "\n\n" + shown + ": " + status.message, kFileError);
        return false;
    }
    rug_ = std::move(fresh);
    fileName = hasName ? name : std::string();
    IsNewFile = hasName ? 0 : 1;
    IsDirty = 1;
    // A design of its own, and one that was never saved as it is.
    History.Clear();
    saved_.reset();
    window_->Invalidate();
    if (status.code == TFileStatus::TCode::CutShort) Warn(shown + ": " + status.message, "Warning");
    return true;
}

void TFileCommands::CmFileSave() { Save(); }

void TFileCommands::CmFileSaveAs() { SaveAs(); }

bool TFileCommands::Save() {
    if (IsNewFile) return SaveAs();
    switch (window_->MessageBox("Do really want to overwrite?", "Design has changed", TMsgButtons::YesNoCancel,
                                TMsgIcon::Question)) {
        case TMsgResult::Yes:
            if (rug_->Value().Rug.especial == 1) {
                WarnOriginal();
                return false;
            }
            return SaveFile();
        case TMsgResult::No: return SaveAs();
        default: return false;
    }
}

bool TFileCommands::SaveAs() {
    const signed char especial = rug_->Value().Rug.especial;
    const std::string remembered = fileName;
    if (IsNewFile) fileName.clear();
    std::string path = fileName;
    if (!ChooseSaveName(path)) return false;
    if (especial == 1) {
        if (file_io::SameFile(path, remembered)) {
            WarnOriginal();
            return false;
        }
        // Written under a new name, the design is an ordinary one from then on; if the file
        // cannot be written it stays the original it was.
        rug_->Value().Rug.especial = 0;
        if (SaveChecked(path)) {
            // The steps kept lead back to designs of the same file: none of them is the
            // original any more, or an undo would bring back a design that cannot be saved.
            History.ForEachDesign([especial](TDesign& d) {
                if (d.Rug.especial == especial) d.Rug.especial = 0;
            });
            return true;
        }
        rug_->Value().Rug.especial = especial;
        return false;
    }
    return SaveChecked(path);
}

bool TFileCommands::IsOwnFile(const std::string& path) const { return !IsNewFile && file_io::SameFile(path, fileName); }

// Another file that is already there is replaced only when the user says so; "No" goes back to
// the dialog on the same name, as a save dialog does.
bool TFileCommands::ChooseSaveName(std::string& path) {
    for (;;) {
        if (!window_->FileDialog(true, path)) return false;
        if (!file_io::Exists(path) || IsOwnFile(path)) return true;
        if (window_->MessageBox(BaseName(path) + " already exists.\nDo you want to replace it?", "Save As",
                                TMsgButtons::YesNo, TMsgIcon::Exclamation) == TMsgResult::Yes)
            return true;
    }
}

bool TFileCommands::SaveFile() { return SaveChecked(fileName); }

// A read-only file is replaced only when the user says so; it stays read-only.
bool TFileCommands::SaveChecked(const std::string& path) {
    if (!file_io::ReadOnly(path)) return SavePath(path);
    if (window_->MessageBox(path + " is read-only.\n\nDo you want to replace it?", "Read-only file",
                            TMsgButtons::YesNoCancel, TMsgIcon::Question) != TMsgResult::Yes)
        return false;
    return SavePath(path, true);
}

bool TFileCommands::SavePath(const std::string& path, bool replaceReadOnly) {
    const TFileStatus status = TDesignFile::Save(rug_->Value(), path, replaceReadOnly);
    // The file holds the design, and only its folder's flush failed: the design is saved, and
    // the user hears what may still be lost.
    if (file_io::Written(status.message))
        Warn(file_io::Failure(path, status.message), kFileError);
    else if (!status.Done()) {
        Warn(Reason(path, status), kFileError);
        return false;
    }
    fileName = path;
    IsDirty = 0;
    IsNewFile = 0;
    Kept();
    if (OnNamed) OnNamed(path);
    return true;
}

bool TFileCommands::Record(const std::string& step, TDesign before) {
    return History.Record(step, std::move(before), rug_->Value());
}

void TFileCommands::CmUndo() {
    if (History.Undo(*rug_)) Restored();
}

void TFileCommands::CmRedo() {
    if (History.Redo(*rug_)) Restored();
}

void TFileCommands::Restored() {
    IsDirty = saved_ && rug_->Value() == *saved_ ? 0 : 1;
    window_->Invalidate();
}
