// Fuzzes what the program does with a design it opens: the design view fitted and magnified
// through the rasteriser, the colouring panel with left and right clicks whose dialogs are
// answered from the input, the materials census and estimate, the order form, Color Mixer, and
// saving the design and opening it again.
//
// An input is the design file's bytes, then a script, then one byte that gives the script's
// length (cut to what the input holds). The script is read as: the magnified point (two bytes),
// one byte with the number of Color Mixer presses (bits 0 and 1) and whether the design is
// painted again at the end (bit 2), then clicks of three to ten bytes each.
// A script that runs out reads as zeros.
//
// Any input must be read or refused with a message, never crash; a supported design must lay
// out without leaving the 16-bit range; what is saved must open again, whole, as a design that
// saves to the very same bytes.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "color/custom_colors.h"
#include "color/objeto_color.h"
#include "color/random.h"
#include "geometry/braid.h"
#include "geometry/layout_units.h"
#include "model/design_file.h"
#include "model/materials.h"
#include "model/order_form.h"
#include "model/rug.h"
#include "model/rug_limits.h"
#include "raster_dc.h"
#include "scripted_window.h"
#include "ui/color_panel.h"
#include "ui/pages.h"
#include "ui/rug_warnings.h"

namespace {

// The client area the design is fitted to: an eighth of the usual 640 by 480 each way, because
// under the sanitizers clearing and filling a 160 by 120 area took half of every run. The
// colouring panel's fixed layout reaches past it and is clipped by the rasteriser, which still
// takes every shape.
constexpr int kClientW = 80, kClientH = 60;

// Designs whose braid counts across or along exceed this are opened, clicked and saved, but not
// laid out (no painting of the design, no census, no Color Mixer): the largest rugs have about
// 670,000 loops and would make each run last a tenth of a second or more; even the 1,808 loops of
// the default rug take about 5 ms under the sanitizers, ten times all the rest of a run. Up to 24
// braid widths across and along there are rugs up to about 31 by 30 inches, chair pads of 12 by
// 12, stair treads of 25 by 24 and placemats of 9 by 9.
constexpr int kMaxLaidOutCount = 24;

void Check(bool ok) {
    if (!ok) std::abort();
}

class TScript {
public:
    TScript(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool Empty() const { return pos_ >= size_; }
    uint8_t Next() { return pos_ < size_ ? data_[pos_++] : 0; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

// Where a click lands: on each box, band and second-colour swatch of the four columns of both
// panels, on the two arrow buttons, or anywhere in the client area.
TPoint ClickPoint(TScript& s) {
    const int target = s.Next();
    const int k = target & 3;
    switch ((target >> 2) % 8) {
        case 0: return TPoint(90 + 100 * k, 67);                         // number box
        case 1: return TPoint(60 + 100 * k, 87 + 17 * (s.Next() % 3));   // solid band
        case 2: return TPoint(120 + 100 * k, 87 + 17 * (s.Next() % 3));  // its second colour
        case 3: return TPoint(60 + 100 * k, 100);                        // multicolour band
        case 4: return TPoint(120 + 100 * k, 120);                       // its second colour
        case 5: return TPoint(130, 162);                                 // left arrow
        case 6: return TPoint(280, 162);                                 // right arrow
        default: {
            const int x = s.Next() * 3 - 64;
            const int y = s.Next() * 2 - 32;
            return TPoint(x, y);
        }
    }
}

// One answer for each dialog a click may open, taken from the script.
void QueueAnswers(TScript& s, TScriptedWindow& w) {
    w.messageAnswers.clear();
    w.inputAnswers.clear();
    w.colourAnswers.clear();
    w.tweedAnswers.clear();
    const uint8_t a = s.Next();
    static constexpr TMsgResult kResults[] = {TMsgResult::Ok, TMsgResult::Yes, TMsgResult::No, TMsgResult::Cancel};
    w.messageAnswers.push_back(kResults[a & 3]);
    // The count of a series: cancelled, a number from -40 to 215, or three raw characters.
    switch ((a >> 2) & 3) {
        case 0: w.inputAnswers.push_back(std::nullopt); break;
        case 3: {
            std::string raw;
            for (int i = 0; i < 3; ++i) raw += static_cast<char>(s.Next());
            w.inputAnswers.push_back(raw);
            break;
        }
        default: w.inputAnswers.push_back(std::to_string(static_cast<int>(s.Next()) - 40)); break;
    }
    if (a & 0x10)
        w.colourAnswers.push_back(TColor(s.Next(), s.Next(), s.Next()));
    else
        w.colourAnswers.push_back(std::nullopt);
    if (a & 0x20)
        w.tweedAnswers.push_back(static_cast<signed char>(s.Next() % 4));
    else
        w.tweedAnswers.push_back(std::nullopt);
}

bool LaidOut(const SRug& r) {
    if (!rug_limits::Unsupported(r).empty()) return false;
    const int w = braid::CountW(r.width, r.design);
    const int h = r.shape == 1 ? braid::CountHRound(r.height, r.design) : braid::CountH(r.height, r.design);
    return w <= kMaxLaidOutCount && h <= kMaxLaidOutCount;
}

// The window: dialogs answered from the script, and one image of the client area that both the
// repaints and the drawing outside the paint cycle (the panel's arrows) draw on, as on the canvas.
class TFuzzWindow : public TScriptedWindow {
public:
    TRasterDC image{kClientW, kClientH};
    TFuzzWindow() { size = {kClientW, kClientH}; }
    void WithClientDC(const std::function<void(TDC&)>& fn) override { fn(image); }
};

// The whole client area repainted as the canvas does.
void Repaint(TFuzzWindow& window, TPages& pages, TRug& rug, int color, bool layout) {
    TDC& dc = window.image;
    if (layout || color == 1 || pages.operacion != TPages::kDesign) pages.Paint(dc, rug, color);
    // A design that may be drawn keeps every layout value in 16 bits.
    if (layout && color == 0 && pages.operacion == TPages::kDesign) Check(rug.Engine().Range().Ok());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Every run starts as the program does.
    TRandom::Program().Reset();
    TCustomColors::Program().Reset();
    TSeriesWalk::Program().Reset();

    size_t scriptSize = size > 0 ? data[size - 1] : 0;
    if (size > 0 && scriptSize > size - 1) scriptSize = size - 1;
    const size_t designSize = size > 0 ? size - 1 - scriptSize : 0;
    TScript script(data + designSize, scriptSize);

    TFuzzWindow window;
    TRug rug;
    rug.ClientSize(window.ClientSize());
    const TFileStatus status = TDesignFile::Read(rug.Value(), data, designSize);
    if (!status.Done()) {
        Check(!status.message.empty());
        return 0;
    }
    if (status.code == TFileStatus::TCode::CutShort) Check(!status.message.empty());
    const bool layout = LaidOut(rug.Value().Rug);

    TPages pages(
        &window,
        [](const std::string&, TPicture&, std::string& why) {
            why = "no pictures here";
            return false;
        },
        [](const std::string&) {});
    pages.operacion = TPages::kDesign;

    // The design fitted, then magnified about a point of the client area.
    Repaint(window, pages, rug, 0, layout);
    const uint8_t mx = script.Next(), my = script.Next();
    const uint8_t ending = script.Next();
    const int remixes = ending & 3;
    rug.Zoom(2, TPoint(mx * kClientW / 256, my * kClientH / 256));
    Repaint(window, pages, rug, 0, layout);
    rug.Zoom(0, TPoint(0, 0));

    // The colouring panel, clicked as the window passes clicks on.
    rug.PrimerMulti(0);
    Repaint(window, pages, rug, 1, layout);
    for (int i = 0; i < 24 && !script.Empty(); ++i) {
        const uint8_t how = script.Next();
        const TPoint p = ClickPoint(script);
        QueueAnswers(script, window);
        TColorPanel panel(rug, &window);
        if (how & 1)
            panel.EvRButtonDown(0, p);
        else
            panel.EvLButtonDown(0, p);
        if (how & 2) Repaint(window, pages, rug, 1, layout);
    }
    Repaint(window, pages, rug, 1, layout);
    rug.PrimerMulti(0);

    // Color Mixer, which a multicolour design offers; counting the loops lays the design out.
    if (rug.Value().Rug.coloring == 1 && layout)
        for (int i = 0; i < remixes; ++i)
            if (!rug.Remix()) rug_warnings::AvisoRugGrande(window);
    // The design again, with the colours the panel and the mixer gave it.
    if (ending & 4) Repaint(window, pages, rug, 0, layout);

    // The materials, for a design that is laid out.
    if (layout) {
        const TMaterialAssumptions assumptions =
            TMaterialAssumptions::For(rug.Value().Rug.design, rug.Value().Rug.material);
        const TCensus census = TakeCensus(rug.Value(), rug.View());
        const TMaterials materials = Estimate(census, assumptions);
        MaterialsTitle(rug.Value().Rug, census);
        MaterialsText(materials, assumptions);
        MaterialsCsv(materials);
        MaterialsJson(materials, assumptions, census);
    }

    // The order page as it is printed: the picture, then the form.
    pages.operacion = TPages::kOrder;
    pages.imprimir = 1;
    Repaint(window, pages, rug, 0, layout);
    TOrderForm::Lines(rug.Value());

    // Saved and opened again, the design saves to the same bytes.
    if (!TDesignFile::Unwritable(rug.Value()).empty()) return 0;
    const std::vector<uint8_t> saved = TDesignFile::Write(rug.Value());
    TRug reopened;
    const TFileStatus again = TDesignFile::Read(reopened.Value(), saved.data(), saved.size());
    Check(again.code == TFileStatus::TCode::Ok);
    Check(TDesignFile::Write(reopened.Value()) == saved);
    return 0;
}
