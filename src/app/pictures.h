// Where the picture pages come from: finding a picture file and reading it.
#pragma once

#include <QString>
#include <memory>

#include "platform/types.h"

namespace pictures {

// The path of the picture file name, or empty when it is nowhere. Looked up in order: the
// directory named by the environment variable PLEXARO_PICTURES (when set), startDir (the
// directory the program was started in), the directory of the executable, the data directory
// of an installation beside it (../share/plexaro), and the installed data directory.
QString Find(const QString& name, const QString& startDir);

// Reads the picture file name found as above. On failure returns null and error says which file
// could not be found or read.
std::unique_ptr<TPicture> Load(const QString& name, const QString& startDir, QString& error);

}  // namespace pictures
