#include "cli/order.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>

#include "app/pictures.h"
#include "app/printing.h"
#include "ui/pages.h"
#include "platform/fixed_window.h"

std::string WriteOrderPdf(TCliDesign& design, const std::string& path) {
    const QString target = QString::fromStdString(path);
    TFixedWindow window(design.Client());
    std::string problem;
    TPages pages(&window, pictures::Loader(QDir::currentPath()),
                 [&problem](const std::string& text) { problem = text; });
    pages.operacion = TPages::kDesign;
    pages.CmRugOrder();
    if (pages.Bitmap.Empty()) return problem;

    // The printer writes its file as it goes: print beside the target, then put it in place.
    const QFileInfo info(target);
    QTemporaryFile part(info.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX").arg(info.fileName())));
    if (!part.open()) return "cannot write " + path + ": " + part.errorString().toStdString();
    part.close();
    const TSize c = design.Client();
    const TPrinting::TResult r = TPrinting::PrintToPdf(pages, design.Rug(), 0, QSize(c.cx, c.cy), part.fileName());
    if (!r.printed) return "cannot write " + path + ": " + r.error.toStdString();
    // A temporary file is private to its owner; the page is an ordinary file.
    QFile::setPermissions(part.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                               QFileDevice::ReadOther);
    if (std::rename(QFile::encodeName(part.fileName()).constData(), QFile::encodeName(target).constData()) != 0)
        return "cannot write " + path;
    part.setAutoRemove(false);
    return {};
}
