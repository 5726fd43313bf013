// The program's command line: plexaro [DESIGN.RUG], --help, --version.
#pragma once

#include <QString>
#include <QStringList>

class TRugFrame;

struct TStartup {
    enum class TAction { Run, Help, Version, Error };
    TAction action = TAction::Run;
    QString design;  // the design to start with; empty for none
    QString error;   // what is wrong with the command line, for TAction::Error
};

// --help (-h) and --version win wherever they stand, as in plexaro-cli; they are looked for
// before the application exists, so that they work without a display.
TStartup::TAction InfoRequested(int argc, char** argv);
// The arguments the application leaves after taking its own options, the program's name first.
TStartup ParseStartup(const QStringList& arguments);
const char* StartupUsage();

// Opens the design given at start and shows it in the design view. A file that cannot be read
// is a message, and the program starts as usual.
bool OpenAtStart(TRugFrame& frame, const QString& path);
