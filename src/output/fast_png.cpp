#include "output/fast_png.h"

#include <zlib.h>

#include <QtEndian>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace fast_png {

namespace {

// Chunks are kept well below the format's 2^31 limit so that any image fits.
constexpr std::size_t kMaxChunk = std::size_t(1) << 20;
// Rows are handed to zlib a band at a time: fewer calls, the band still small enough for the cache.
constexpr int kBandBytes = 256 * 1024;

void Put32(QByteArray& out, uint32_t v) {
    const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    out.append(b, 4);
}

void Chunk(QByteArray& out, const char type[4], const unsigned char* data, std::size_t size) {
    Put32(out, static_cast<uint32_t>(size));
    const qsizetype start = out.size();
    out.append(type, 4);
    if (size > 0) out.append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(out.constData() + start), static_cast<uInt>(size + 4));
    Put32(out, static_cast<uint32_t>(crc));
}

// One row of 0xAARRGGBB pixels as the file's bytes after its filter byte.
void Row(const QRgb* px, int width, bool alpha, TRowFilter filter, unsigned char* to) {
    *to++ = filter == TRowFilter::Sub ? 1 : 0;
    const int n = alpha ? 4 : 3;
    if (filter == TRowFilter::None) {
        for (int x = 0; x < width; ++x, to += n) {
            const QRgb p = px[x];
            to[0] = static_cast<unsigned char>(qRed(p));
            to[1] = static_cast<unsigned char>(qGreen(p));
            to[2] = static_cast<unsigned char>(qBlue(p));
            if (alpha) to[3] = static_cast<unsigned char>(qAlpha(p));
        }
        return;
    }
    // Each byte less the same channel of the pixel before it, the first pixel against zero.
    QRgb prev = 0;
    for (int x = 0; x < width; ++x, to += n) {
        const QRgb p = px[x];
        to[0] = static_cast<unsigned char>(qRed(p) - qRed(prev));
        to[1] = static_cast<unsigned char>(qGreen(p) - qGreen(prev));
        to[2] = static_cast<unsigned char>(qBlue(p) - qBlue(prev));
        if (alpha) to[3] = static_cast<unsigned char>(qAlpha(p) - qAlpha(prev));
        prev = p;
    }
}

}  // namespace

bool Write(const QImage& source, QByteArray& out, TRowFilter filter) {
    if (source.isNull()) return false;
    const bool alpha = source.hasAlphaChannel();
    const QImage::Format want = alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    const QImage image = source.format() == want ? source : source.convertToFormat(want);
    const int width = image.width();
    const int height = image.height();
    const std::size_t rowBytes = 1 + std::size_t(width) * (alpha ? 4 : 3);

    z_stream z{};
    // Runs of equal bytes only: after the Sub filter a shaded picture is mostly small differences,
    // which the Huffman codes pack as well as a search for longer matches would, in two thirds
    // of the time.
    if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK) return false;
    const int bandRows = std::max<int>(1, static_cast<int>(kBandBytes / rowBytes));
    std::vector<unsigned char> band(rowBytes * std::size_t(bandRows));
    std::vector<unsigned char> packed;
    packed.reserve(rowBytes * std::size_t(height) / 4 + 1024);
    std::vector<unsigned char> buffer(kBandBytes);
    bool ok = true;
    for (int y = 0; ok && y < height; y += bandRows) {
        const int rows = std::min(bandRows, height - y);
        for (int r = 0; r < rows; ++r)
            Row(reinterpret_cast<const QRgb*>(image.constScanLine(y + r)), width, alpha, filter,
                band.data() + std::size_t(r) * rowBytes);
        z.next_in = band.data();
        z.avail_in = static_cast<uInt>(std::size_t(rows) * rowBytes);
        const bool last = y + rows >= height;
        int rc;
        do {
            z.next_out = buffer.data();
            z.avail_out = static_cast<uInt>(buffer.size());
            rc = deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            if (rc == Z_STREAM_ERROR) {
                ok = false;
                break;
            }
            packed.insert(packed.end(), buffer.data(), buffer.data() + (buffer.size() - z.avail_out));
        } while (z.avail_out == 0 || (last && rc != Z_STREAM_END));
    }
    deflateEnd(&z);
    if (!ok) return false;

    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    out.reserve(out.size() + qsizetype(packed.size() + packed.size() / kMaxChunk * 12 + 64));
    out.append(reinterpret_cast<const char*>(kSignature), 8);
    unsigned char header[13];
    qToBigEndian<uint32_t>(static_cast<uint32_t>(width), header);
    qToBigEndian<uint32_t>(static_cast<uint32_t>(height), header + 4);
    header[8] = 8;                             // bits per channel
    header[9] = alpha ? 6 : 2;                 // RGBA or RGB
    header[10] = header[11] = header[12] = 0;  // deflate, adaptive filters, not interlaced
    Chunk(out, "IHDR", header, sizeof header);
    for (std::size_t at = 0; at < packed.size(); at += kMaxChunk)
        Chunk(out, "IDAT", packed.data() + at, std::min(kMaxChunk, packed.size() - at));
    Chunk(out, "IEND", nullptr, 0);
    return true;
}

}  // namespace fast_png
