/*
 * Holds the library in memory beside its file, and remembers why the last load was refused.
 */
#include "output/fabric_shelf.h"

#include <utility>

#include "output/fabric_file.h"
#include "platform/file_io.h"
#include "platform/printable.h"

TFabricShelf::TFabricShelf(std::string path) : path_(path.empty() ? ProgramFabricLibraryPath() : std::move(path)) {}

std::string TFabricShelf::Load() {
    if (!file_io::Exists(path_)) {
        refusal_.clear();
        library_ = TFabricLibrary();
        return "";
    }
    TFabricRead read = ReadFabricLibrary(path_);
    refusal_ = read.error;
    // A refused file leaves the library loaded earlier in place.
    if (refusal_.empty()) library_ = std::move(read.library);
    return refusal_;
}

std::string TFabricShelf::Keep(const TFabricLibrary& library) {
    // While a refusal stands nothing is written, so a file that could not be read is not
    // overwritten.
    if (!refusal_.empty()) return refusal_;
    if (std::string e = library.Check(); !e.empty()) return e;
    if (std::string e = WriteFabricLibrary(path_, library); !e.empty())
        return "The fabric library \"" + Printable(path_) + "\" cannot be written: " + e + ".";
    library_ = library;
    return "";
}
