#include "cli/qt_session.h"

#include <clocale>

#include "output/paper_font.h"
#include "platform/qt/page_size.h"

int TCliQtSession::Prepare(QtMessageHandler quiet) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quiet);
    return 1;
}

TCliQtSession::TCliQtSession(char* program, QtMessageHandler quiet)
    : argc_(Prepare(quiet)), argv_{program, nullptr}, app_(argc_, argv_) {
    std::setlocale(LC_NUMERIC, "C");
    // Text on the pages and pictures drawn here is set in the program's own face.
    TPaperFont::Family();
}

QPageSize TCliQtSession::Paper(const std::string& page) {
    return page.empty() ? DefaultPageSize() : PageSizeNamed(QString::fromStdString(page));
}
