// The fabric library's file: JSON, {"fabrics": [...]}, with the swatch photos in a folder named
// "swatches" beside it. Shared by the program and plexaro-cli.
#pragma once

#include <string>

#include "model/fabrics.h"

// What reading a library file gave: the whole library, or why there is none (the message names
// the file). A file that is refused gives no fabric at all, never a part of them.
struct [[nodiscard]] TFabricRead {
    TFabricLibrary library;
    std::string error;
};

// Reads the library at path; a file that is not there is refused like a damaged one.
TFabricRead ReadFabricLibrary(const std::string& path);
// The library from a file's bytes; name is the file's name for the messages.
TFabricRead ParseFabricLibrary(const std::string& bytes, const std::string& name);
// The file's bytes for a library, as JSON.
std::string FabricLibraryBytes(const TFabricLibrary& library);
// Writes the library to path through the one safe writer; the reason, or empty on success.
[[nodiscard]] std::string WriteFabricLibrary(const std::string& path, const TFabricLibrary& library);

// The folder of a library file's swatch photos, and the full path of one of them (empty for a
// fabric with none).
std::string SwatchFolder(const std::string& libraryPath);
std::string SwatchPath(const std::string& libraryPath, const TFabric& fabric);
// Copies a PNG or JPEG photo into the swatch folder of the library at libraryPath, under its own
// file name or, when another photo has that name, a free one beside it. name is set to the name
// it was given; the reason, or empty on success.
[[nodiscard]] std::string ImportSwatch(const std::string& libraryPath, const std::string& photo, std::string& name);

// The program's own library: fabrics.json in the user's application data folder.
std::string ProgramFabricLibraryPath();
