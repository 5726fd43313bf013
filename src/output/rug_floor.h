// What lies around the rug in the realistic preview: which pixels the background reaches from
// the picture's border, the rug's centre made whole where its loops leave a gap, and an optional
// floor under it with the rug's soft shadow.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The floor under the preview. Without one the rug lies on white and casts no shadow.
struct TPreviewFloor {
    enum class Kind { None, White, Wood, Colour };
    Kind kind = Kind::None;
    QColor colour{255, 255, 255};  // of a plain floor

    // "white", "floor" (the wooden one) or a colour as RRGGBB; nothing for anything else.
    static std::optional<TPreviewFloor> Parse(const std::string& text);
    bool operator==(const TPreviewFloor&) const = default;
};

namespace rug_floor {

// One byte a pixel of box, row by row: 1 where a pixel of colour background is reached from the
// box's border through pixels of that colour.
std::vector<uint8_t> Outside(const QImage& image, const QRect& box, QRgb background);

// Every pixel of box in colour background that the background does not reach takes a deep shade
// of the rug beside it in its row: no gap in the rug shows the page through.
void FillHoles(QImage& image, const QRect& box, const std::vector<uint8_t>& outside, QRgb background);
// The same within rows top to bottom of the picture alone.
void FillHoles(QImage& image, const QRect& box, const std::vector<uint8_t>& outside, QRgb background, int top,
               int bottom);

// The floor on every pixel of target outside the rug (beyond box, or set in outside), darkened
// by the rug's soft shadow, blurred over about blur pixels and cast down and to the right.
void Lay(QImage& image, const QRect& target, const QRect& box, const std::vector<uint8_t>& outside,
         const TPreviewFloor& floor, double blur);

}  // namespace rug_floor
