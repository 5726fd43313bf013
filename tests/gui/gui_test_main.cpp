// The main of the widget tests: GoogleTest under a QApplication (offscreen in CTest).
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

// Weak, so that a main of another test file in this folder, should there be one, takes its place
// instead of clashing with it.
__attribute__((weak)) int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests at build time happens without a display, as does CTest.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QApplication> app;
    if (!QApplication::instance()) app = std::make_unique<QApplication>(argc, argv);
    return RUN_ALL_TESTS();
}
