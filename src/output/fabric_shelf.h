// The library the program has in use, and the file it lives in. A file that was refused stays
// where it is, as it is: the program never writes over it, so nothing in it is lost.
#pragma once

#include <string>

#include "model/fabrics.h"

class TFabricShelf {
public:
    // The program's own file unless a test names another.
    explicit TFabricShelf(std::string path = {});

    // Reads the file again: no file is an empty library; a damaged or foreign one is refused,
    // with the library in use kept as it was. The reason, or empty.
    std::string Load();
    // Puts library in use and writes it to the file; refused (nothing changed) while the file is
    // one that was refused, or when it cannot be written. The reason, or empty.
    std::string Keep(const TFabricLibrary& library);

    const TFabricLibrary& Library() const { return library_; }
    const std::string& Path() const { return path_; }
    // Why the file was refused at the last Load, or empty when it was read (or was not there).
    const std::string& Refusal() const { return refusal_; }

private:
    std::string path_;
    TFabricLibrary library_;
    std::string refusal_;
};
