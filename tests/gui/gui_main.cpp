// The entry point of the Qt tests: one application object for every test, then GoogleTest.
#include <gtest/gtest.h>

#include <QApplication>

// Weak, so that a suite which brings its own entry point keeps it; the fixtures create the
// application themselves when none exists.
__attribute__((weak)) int main(int argc, char** argv) {
    // Listing the tests runs this too, without the test environment: never ask for a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
