// Where the picture pages come from: finding a picture file and reading it.
#pragma once

#include <QIODevice>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

#include "platform/types.h"

namespace pictures {

// The directories a picture is looked for in, in order. When the environment variable
// PLEXARO_PICTURES is set, the directory it names is the only one. Otherwise: startDir (the
// directory the program was started in), the directory of the executable (a build tree keeps a
// copy of the pictures there), the data directory of an installation beside it
// (../share/plexaro), and the installed data directory.
QStringList SearchDirs(const QString& startDir);

// The path of the picture file name in the first of SearchDirs that holds it, or empty.
QString Find(const QString& name, const QString& startDir);

// Why the picture held by device cannot be shown, or empty when it can: anything but a BMP is
// refused, and a file shorter than its header says is cut off, though the image reader would
// fill the missing rows with black. The device is left where it was.
QString Damage(QIODevice& device);

// Reads the picture held by device, an open file or buffer, as a BMP whatever it holds: a
// picture of another kind given a picture's name is refused, not shown. Returns why it cannot
// be shown, or empty with image set.
QString Read(QIODevice& device, QImage& image);

// Reads the picture file of a name into picture; false with why on failure.
using TReader = std::function<bool(const std::string& name, TPicture& picture, std::string& why)>;

// The pages' picture reader: finds each picture as above and reads it; on failure it says
// which directories were searched for a file that is nowhere, or why the file found could not
// be read.
TReader Loader(const QString& startDir);

}  // namespace pictures
