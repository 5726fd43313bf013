/*
 * Writes three kinds of picture: the design view, the whole rug and the realistic preview. Each is
 * drawn into bytes in memory first, and then the bytes and any drawing error go through one shared
 * step that replaces the file.
 */
#include "cli/picture.h"

#include <QByteArray>

#include "output/realistic_renderer.h"
#include "platform/file_io.h"

namespace {

// A drawing error skips the replacement, so the file at path is left alone. Errors of drawing and
// of writing both pass through Failure, which gives them the same form.
std::string Write(const std::string& path, std::string error, const QByteArray& bytes) {
    if (error.empty()) error = file_io::Replace(path, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (!error.empty()) return file_io::Failure(path, error);
    return {};
}

}  // namespace

std::string WritePicture(TCliDesign& design, TPictureFormat format, const QPageSize& paper, const std::string& path,
                         int dpi) {
    const picture::TPictureMaker maker{"Design view drawn by plexaro-cli", "plexaro-cli " PLEXARO_VERSION};
    QByteArray bytes;
    const std::string error = picture::View([&design](TDC& dc) { design.PaintView(dc); }, design.Client(), format,
                                            QSize(), paper, dpi, bytes, picture::TViewFit::OneToOne, maker);
    return Write(path, error, bytes);
}

std::string WriteWhole(TCliDesign& design, TPictureFormat format, TSize size, const std::string& path) {
    const picture::TPictureMaker maker{"Design view drawn by plexaro-cli", "plexaro-cli " PLEXARO_VERSION};
    const TPreviewDesign copy(design.Rug());
    QByteArray bytes;
    // The default paper and the 0 for dpi only fill their places, as this picture is a PNG or SVG
    // measured in pixels.
    const std::string error =
        picture::WholeView(copy, format, QSize(size.cx, size.cy), QPageSize(), 0, bytes, {}, maker);
    return Write(path, error, bytes);
}

std::string WriteRealistic(TCliDesign& design, TPictureFormat format, const QPageSize& paper,
                           const std::optional<TSize>& size, const std::optional<int>& dpi, const std::string& path,
                           const TSwatchSource* swatches, const TPreviewFloor& floor) {
    const TPreviewDesign copy(design.Rug());
    TRealisticRenderer renderer(copy);
    renderer.SetSwatches(swatches);
    renderer.SetFloor(floor);
    // Read before any drawing: a renderer that reports an error is not asked for a size or a
    // picture, and its message goes to Write with no bytes.
    std::string error = renderer.Error();
    QByteArray bytes;
    if (error.empty()) {
        const QSize pixels = size ? QSize(size->cx, size->cy) : picture::PreviewSize(renderer);
        error = picture::Preview(renderer, format, pixels, paper, dpi.value_or(picture::kDefaultDpi), {}, bytes);
    }
    return Write(path, error, bytes);
}
