// The realistic preview: the loops of a design drawn as folded strips of wool lying across the
// braid, shaded and shadowed, the turns meeting, fitted and centred in any rectangle, optionally
// on a floor. It reads the same loop stream as the flat view and colours it with the same
// colourer, so every loop has the flat view's colour; the drawing itself is antialiased and has
// no pixel contract, but the same input always gives the same pixels.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "color/loop_colourer.h"
#include "color/objeto_color.h"
#include "geometry/design_record.h"
#include "model/design.h"
#include "model/rug.h"
#include "output/rug_floor.h"

// The part of a rug a preview is drawn from, copied: the record, both series lists and the
// multicolour table. A render on another thread reads only its copy, whatever the window does
// to the rug meanwhile.
class TPreviewDesign {
public:
    explicit TPreviewDesign(const TRug& rug);
    ~TPreviewDesign();
    TPreviewDesign(const TPreviewDesign&) = delete;
    TPreviewDesign& operator=(const TPreviewDesign&) = delete;

    const SRug& Record() const { return design_.Rug; }
    TColourSources Sources() const;

private:
    TDesign design_;
};

// One loop as the preview drew it: its number and turn, what the colourer gave it, its five
// points and the middle of its lobe in the painter's coordinates.
struct TPreviewLoop {
    int32_t placa = 0;
    int vuelta = 0;
    TLoopColour colour;
    QPolygonF outline;
    QPointF centre;
    bool shown = true;  // false for the braid's free end, which tapers into the turn before
};

// What a render reports to and hears from its caller. Each is called on the rendering thread.
struct TPreviewControl {
    // Set by another thread to stop the render; the picture is then incomplete.
    const std::atomic<bool>* cancel = nullptr;
    // Loops drawn so far of all the loops, now and then and once at the end.
    std::function<void(int64_t done, int64_t total)> progress;
    // Told of every loop right after it is drawn.
    std::function<void(const TPreviewLoop&)> observer;

    bool Cancelled() const { return cancel && cancel->load(std::memory_order_relaxed); }
};

// A fabric as the design names it: its colour, its kind (0 plain, 1 tweed, 2 plaid) and, for a
// tweed or a plaid, its second colour.
struct TFabricKey {
    TColor colour;
    int kind = 0;
    TColor second;
    bool operator==(const TFabricKey&) const = default;
};

// Where photos of fabrics come from. Asked once a render for each fabric the design uses, on the
// thread that renders, before any loop is drawn; a null image means no photo, and the fabric is
// drawn from its colours.
class TSwatchSource {
public:
    virtual ~TSwatchSource() = default;
    virtual QImage Swatch(const TFabricKey& fabric) const = 0;
};

struct TStoredLoop;

class TRealisticRenderer {
public:
    // The margin around the design: this share of the rectangle's shorter side on every side.
    static constexpr double kMargin = 0.04;
    // The shading's bounds: the darkest part of a loop keeps this share of its colour, the
    // lightest moves this share of the way from its colour to white.
    static constexpr double kDarkest = 0.45;
    static constexpr double kLightest = 0.10;
    // The page behind the design.
    static QColor Background() { return QColor(255, 255, 255); }

    // Lays the design out once, for its extent; nothing is drawn yet. The design must outlive
    // the renderer.
    explicit TRealisticRenderer(const TPreviewDesign& design);
    ~TRealisticRenderer();
    TRealisticRenderer(const TRealisticRenderer&) = delete;
    TRealisticRenderer& operator=(const TRealisticRenderer&) = delete;

    // The floor the rug lies on; none (white, no shadow) unless set.
    void SetFloor(const TPreviewFloor& floor) { floor_ = floor; }
    // The photos of the fabrics, or none; the source must outlive the renders.
    void SetSwatches(const TSwatchSource* swatches) { swatches_ = swatches; }

    // Why the design cannot be laid out, or empty.
    const std::string& Error() const { return error_; }
    // The loops the design has, and the extent of what shows of them, in layout units.
    int64_t Loops() const { return loops_; }
    QRectF Extent() const { return extent_; }
    // Layout units to the painter's coordinates: the design fitted into target with the margin,
    // centred, its proportions kept.
    QTransform Fit(const QRectF& target) const;

    // Clears target of image to the background and draws the design in it. Answers false when
    // the render was cancelled. The lobes are written straight into a 32-bit image's pixels; an
    // image of another format gets a copy drawn on it.
    bool Render(QImage& image, const QRectF& target, const TPreviewControl& control = {}) const;
    // The same into a new image of the given size; a null image when cancelled or when memory
    // runs out.
    QImage RenderImage(QSize size, const TPreviewControl& control = {}) const;

private:
    const TPreviewDesign& design_;
    std::string error_;
    int64_t loops_ = 0;
    QRectF extent_;
    // Every loop, laid out once, with its colour; the braid's free end tapered.
    std::vector<TStoredLoop> stored_;
    TPreviewFloor floor_;
    const TSwatchSource* swatches_ = nullptr;
};
