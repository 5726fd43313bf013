/*
 * Reads the program's command line and opens the design it names. InfoRequested scans the raw argv
 * and changes nothing; ParseStartup walks the argument list from left to right, returns at the
 * first option or surplus argument that settles the outcome, and reports it in a TStartup.
 * OpenAtStart takes a path, such as that result's design, into the frame's window.
 */
#include "app/startup.h"

#include <cstring>

#include "app/frame.h"

TStartup::TAction InfoRequested(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) return TStartup::TAction::Help;
    // A separate loop, so that help wins in either order: "--version --help" has already returned
    // Help above.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--version") == 0) return TStartup::TAction::Version;
    return TStartup::TAction::Run;
}

TStartup ParseStartup(const QStringList& arguments) {
    TStartup s;
    bool options = true;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        // Only the first "--" is dropped. It switches every option test off, so a second one is
        // taken as a file name.
        if (options && a == QLatin1String("--")) {
            options = false;
            continue;
        }
        if (options && a == QLatin1String("--help")) {
            s.action = TStartup::TAction::Help;
            return s;
        }
        if (options && a == QLatin1String("--version")) {
            s.action = TStartup::TAction::Version;
            return s;
        }
        // A lone "-" has size 1, passes this test and becomes the design name.
        if (options && a.size() > 1 && a.startsWith(QLatin1Char('-'))) {
            s.action = TStartup::TAction::Error;
            s.error = QStringLiteral("unknown option ") + a + QStringLiteral(" (--help for usage)");
            return s;
        }
        if (!s.design.isEmpty()) {
            s.action = TStartup::TAction::Error;
            s.error = QStringLiteral("unexpected argument \"") + a + QStringLiteral("\": one design at a time");
            return s;
        }
        s.design = a;
    }
    return s;
}

const char* StartupUsage() {
    return "Usage: plexaro [DESIGN.RUG]\n"
           "\n"
           "Starts the design program; with a design file, in the design view of that design.\n"
           "A file that cannot be opened is named in a message, and the program starts as usual.\n"
           "\n"
           "  --help       this text\n"
           "  --version    the version\n"
           "  --           what follows is a file name, even if it starts with '-'\n"
           "\n"
           "Environment:\n"
           "  PLEXARO_RECOVERY_MS   milliseconds between the writes of an unsaved design to the\n"
           "                        recovery folder, default 30000\n"
           "\n"
           "Exit status: 0 on success, 2 on an error in the command line.\n";
}

bool OpenAtStart(TRugFrame& frame, const QString& path) {
    TRugWindow& w = frame.RugWindow();
    if (!w.Files.OpenPath(path.toStdString())) return false;
    // The design page is chosen before the signal, so directly connected slots find it in place.
    // After a failed open neither happens.
    w.Pages.ShowDesign();
    emit w.StateChanged();
    return true;
}
