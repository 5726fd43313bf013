// Fuzzes the pages' picture reader from memory. Any input must be shown or refused with a
// reason, never crash; only a BMP is shown, and what is shown becomes a picture of its size.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QtGlobal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/qt/pictures.h"
#include "platform/qt/qt_dc.h"

namespace {

// The reader's warnings about a header that makes no sense are expected here by the million.
void Quiet(QtMsgType type, const QMessageLogContext&, const QString& msg) {
    if (type == QtFatalMsg) {
        std::fputs(msg.toLocal8Bit().constData(), stderr);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        qInstallMessageHandler(Quiet);
        // Here pictures far larger than a page's 640 by 480 are refused by their size before they
        // are decoded; the bound keeps each run to the header checks and a decoder's work on a
        // picture of a realistic size, instead of clearing hundreds of megabytes.
        QImageReader::setAllocationLimit(16);
        return true;
    }();
    (void)quiet;
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer device(&bytes);
    if (!device.open(QIODevice::ReadOnly)) std::abort();
    QImage image;
    const QString why = pictures::Read(device, image);
    if (!why.isEmpty()) {
        if (!image.isNull()) std::abort();
        return 0;
    }
    if (image.isNull() || !bytes.startsWith("BM")) std::abort();
    const TPicture picture = TQtDC::ToPicture(image);
    if (picture.width != image.width() || picture.height != image.height()) std::abort();
    if (picture.pixels.size() != static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height)) std::abort();
    return 0;
}
