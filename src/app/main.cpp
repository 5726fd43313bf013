// Starts Plexaro: the command line, the application, its frame with the main window, the offer
// of a design left by a copy that did not close properly, and the message loop.
#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "app/frame.h"
#include "app/startup.h"
#include "app/term_signal.h"
#include "platform/file_io.h"
#include "platform/standard_output.h"

namespace {

int Fail(const QString& message) {
    std::fprintf(stderr, "plexaro: %s\n", message.toLocal8Bit().constData());
    return 2;
}

int Info(TStartup::TAction action) {
    if (action == TStartup::TAction::Help)
        std::fputs(StartupUsage(), StandardOutput());
    else
        std::fprintf(StandardOutput(), "plexaro %s\n", PLEXARO_VERSION);
    const std::string error = FinishStandardOutput();
    return error.empty() ? 0 : Fail(QString::fromStdString(error));
}

}  // namespace

int main(int argc, char** argv) {
    file_io::FailWritesPastTheSizeLimit();
    if (const TStartup::TAction a = InfoRequested(argc, argv); a != TStartup::TAction::Run) return Info(a);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Plexaro"));
    QApplication::setDesktopFileName(QStringLiteral("plexaro"));
    const TStartup startup = ParseStartup(QApplication::arguments());
    if (startup.action == TStartup::TAction::Error) return Fail(startup.error);
    if (startup.action != TStartup::TAction::Run) return Info(startup.action);

    TRugFrame frame;
    // A logout or a shutdown closes the window the normal way, with its question; without an
    // answer the program is ended at last, and the recovery file stays for the next start.
    TTermSignal term([&frame] { frame.close(); });
    if (!startup.design.isEmpty()) OpenAtStart(frame, startup.design);
    frame.show();
    QTimer::singleShot(0, &frame, [&frame] { frame.OfferRecovery(); });
    return app.exec();
}
