// Where the picture pages come from: finding a picture file and reading it.
#pragma once

#include <QString>

#include "model/pages.h"

namespace pictures {

// The path of the picture file name, or empty when it is nowhere. Looked up in order: the
// directory named by the environment variable PLEXARO_PICTURES (when set), startDir (the
// directory the program was started in), the directory of the executable, the data directory
// of an installation beside it (../share/plexaro), and the installed data directory.
QString Find(const QString& name, const QString& startDir);

// The pages' picture reader: finds each picture as above and reads it; on failure it says
// whether the file is nowhere or why the file found could not be read.
TPages::TLoader Loader(const QString& startDir);

}  // namespace pictures
