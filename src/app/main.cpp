// Starts Plexaro: the application, its frame with the main window, and the message loop.
#include <QApplication>

#include "app/frame.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Plexaro"));
    QApplication::setDesktopFileName(QStringLiteral("plexaro"));
    TRugFrame frame;
    frame.show();
    return app.exec();
}
