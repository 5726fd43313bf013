// Starts Plexaro: the application, its frame and the main window.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow frame;
    frame.setWindowTitle(QStringLiteral("PLEXARO 2.0 DEMO by Orvane"));
    frame.resize(800, 600);
    frame.show();
    return app.exec();
}
