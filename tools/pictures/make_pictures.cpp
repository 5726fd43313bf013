// make_pictures: draws the picture pages of the program and writes them as 24-bit BMP files.
#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <cstdio>

#include "pages.h"

namespace {

bool Write(const QDir& dir, const QString& name, const QImage& page) {
    const QString path = dir.filePath(name);
    // A page that was not drawn, or came out at another size, is turned away before a writer
    // exists, so a file already at that path stays as it was.
    if (page.isNull() || page.width() != 640 || page.height() != 480) {
        std::fprintf(stderr, "make_pictures: %s was not drawn at 640 by 480\n", qPrintable(name));
        return false;
    }
    QImageWriter writer(path, "BMP");
    // Three bytes a pixel, no colour table: what every BMP reader takes.
    if (!writer.write(page.convertToFormat(QImage::Format_RGB888))) {
        std::fprintf(stderr, "make_pictures: %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Has to come before the QGuiApplication, which loads its platform plugin when constructed;
    // offscreen lets the pages be drawn without a display. A value already in the environment
    // wins.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Counted after the QGuiApplication has taken the options Qt knows out of argc and argv.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures OUTPUT_DIRECTORY\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "make_pictures: cannot make %s\n", argv[1]);
        return 1;
    }
    bool ok = Write(dir, QStringLiteral("WELCOME.BMP"), pages::Welcome());
    // Write stands to the left of && so that it still runs after an earlier page failed: one bad
    // page turns the exit code to 1 but does not stop the rest.
    ok = Write(dir, QStringLiteral("RUGORDER.BMP"), pages::Order()) && ok;
    ok = Write(dir, QStringLiteral("20PLUS1.BMP"), pages::Example()) && ok;
    for (int n = 1; n <= pages::kInstructionPages; ++n)
        ok = Write(dir, QStringLiteral("HLDE%1.BMP").arg(n), pages::Instructions(n)) && ok;
    return ok ? 0 : 1;
}
