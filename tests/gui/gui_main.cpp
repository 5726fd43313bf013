// Runs the tests of the program's windows with one application object for all of them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    // CTest runs the tests offscreen; it lists them without the test environment, so a listing
    // is made offscreen whatever platform the caller's environment names.
    bool listing = false;
    for (int i = 1; i < argc; ++i) listing = listing || std::strcmp(argv[i], "--gtest_list_tests") == 0;
    if (listing || qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The windows keep settings, recent designs and recovery files: each test process has a home
    // of its own, so that the user's are never touched and no test sees another's.
    std::string home = QDir::tempPath().toStdString() + "/plexaro-gui-XXXXXX";
    if (!::mkdtemp(home.data())) return 1;
    qputenv("HOME", QByteArray::fromStdString(home));
    for (const char* v : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qputenv(v, QByteArray::fromStdString(home + "/" + v));
    int status = 0;
    {
        QApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        status = RUN_ALL_TESTS();
    }
    QDir(QString::fromStdString(home)).removeRecursively();
    return status;
}
