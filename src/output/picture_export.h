// Pictures of a design in memory, ready to be written whole: the realistic preview as a PNG or
// SVG of a size in pixels or as a PDF page, and any view drawn through the drawing surface
// scaled onto a picture of another size.
#pragma once

#include <QByteArray>
#include <QPageSize>
#include <QSize>
#include <functional>
#include <optional>
#include <string>

#include "output/realistic_renderer.h"
#include "platform/tdc.h"
#include "platform/types.h"

enum class TPictureFormat { Png, Svg, Pdf };

namespace picture {

// One row per format: the suffix of its files (lower case, no dot) and the name a dialog offers
// it by.
struct TFormatRow {
    TPictureFormat format;
    const char* suffix;
    const char* name;
};
extern const TFormatRow kFormats[3];

const TFormatRow& Row(TPictureFormat format);
// The format a file name asks for by its suffix, either case; none for any other name.
std::optional<TPictureFormat> FormatOf(const std::string& path);
// The suffixes as a message lists them: ".png, .svg or .pdf".
std::string SuffixList();

// How a design view is put on its picture.
enum class TViewFit {
    // Scaled onto a picture of the size asked for, and inside a margin on a PDF page: the
    // program's Export Picture.
    Scaled,
    // The client area's own pixels (drawn straight into the image), an SVG in the generator's own
    // resolution, from the corner of a PDF page: plexaro-cli render.
    OneToOne,
};

// Who made a picture: an SVG's description and a PDF's creator.
struct TPictureMaker {
    std::string description = "Design view drawn by Plexaro";
    std::string creator = "Plexaro";
};

// The resolution of a PDF page's preview when none is asked for.
constexpr int kDefaultDpi = 300;
// The longer side of a picture when none is asked for.
constexpr int kDefaultLonger = 1600;

// A size with longer pixels on its longer side and the proportions of width by height.
QSize Fitted(double width, double height, int longer = kDefaultLonger);
// The size of a preview picture that the design fills with the renderer's margin all round.
QSize PreviewSize(const TRealisticRenderer& renderer, int longer = kDefaultLonger);

// The preview into out: a PNG or SVG of size pixels, or one PDF page of paper, the design fitted
// with a margin and drawn at dpi. Returns the error, empty on success; "cancelled" when control
// stopped it.
[[nodiscard]] std::string Preview(const TRealisticRenderer& renderer, TPictureFormat format, QSize size,
                                  const QPageSize& paper, int dpi, const TPreviewControl& control, QByteArray& out);

// A view of a client area of the given size, as paint draws it on a surface, into out: a PNG or
// SVG of size pixels (the client size when fit is OneToOne), or one PDF page of paper (at dpi, or
// the writer's own resolution when dpi is 0), from the top-left corner with its proportions kept.
[[nodiscard]] std::string View(const std::function<void(TDC&)>& paint, TSize client, TPictureFormat format, QSize size,
                               const QPageSize& paper, int dpi, QByteArray& out, TViewFit fit = TViewFit::Scaled,
                               const TPictureMaker& maker = {});

// The whole rug as the design view draws it, fitted and centred in target with the preview's
// margin, on dc; the window's view, by contrast, lets the outer braid run off its left and top.
// Returns why the design cannot be drawn, or empty.
std::string PaintWhole(const TPreviewDesign& design, TDC& dc, const QRect& target);

// The whole rug of the design view into out: a PNG or SVG of size pixels, or one PDF page of
// paper (at dpi, or the writer's own resolution when dpi is 0), fitted and centred with the
// preview's margin. Returns the error, empty on success; "cancelled" when control stopped it.
std::string WholeView(const TPreviewDesign& design, TPictureFormat format, QSize size, const QPageSize& paper, int dpi,
                      QByteArray& out, const TPreviewControl& control = {}, const TPictureMaker& maker = {});

}  // namespace picture
