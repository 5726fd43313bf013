/*
 * Switches the main window between the design and the picture pages, and paints whichever is
 * current. operacion holds the view and Bitmap the picture last loaded; the commands that open or
 * close a page go through Toggle, which sets the view, has Load replace Bitmap and asks for a
 * repaint. Clicks are scaled into picture space before they are matched with the button
 * rectangles, so the window can have any size. ToDesign does not repaint, so its callers do.
 */
#include "ui/pages.h"

#include "model/order_form.h"
#include "ui/color_panel.h"

void TPages::Load(const std::string& name) {
    // The old picture goes first, so a page whose picture cannot be read shows white.
    Bitmap = TPicture();
    TPicture picture;
    std::string why;
    std::string problem;
    // A picture counts as read only when the loader answers true and the picture is not empty; a
    // failure without a reason gets the default one below.
    if (loader_ && loader_(name, picture, why) && !picture.Empty()) {
        Bitmap = std::move(picture);
    } else {
        if (why.empty()) why = "the file was not found";
        problem = "The picture \"" + name + "\" could not be loaded: " + why + ".";
    }
    pictureProblem_ = !problem.empty();
    // report_ is called after a success too, with an empty text that clears an earlier problem;
    // the message box appears only for a failure.
    if (report_)
        report_(problem);
    else if (!problem.empty() && window_)
        window_->MessageBox(problem, "Picture Error", TMsgButtons::Ok, TMsgIcon::Exclamation);
}

void TPages::LoadWelcome() {
    operacion = kWelcome;
    Load(kWelcomeFile);
}

void TPages::ToDesign() {
    operacion = kDesign;
    // What was said about the picture belongs to its page.
    if (pictureProblem_ && report_) report_(std::string());
    pictureProblem_ = false;
}

void TPages::ShowDesign() {
    if (operacion == kDesign) return;
    ToDesign();
    Repaint();
}

void TPages::Toggle(int view, const std::string& file) {
    if (operacion == view) {
        ToDesign();
    } else {
        operacion = view;
        Load(file);
    }
    Repaint();
}

void TPages::CmRugOrder() { Toggle(kOrder, kOrderFile); }

void TPages::CmPlus() { Toggle(kExample, kExampleFile); }

// Every visit to the instructions starts on their first page.
void TPages::CmInstructions() {
    // Read before Toggle changes operacion; when the command closes the page, help keeps its
    // value.
    const bool opening = operacion != kInstructions;
    Toggle(kInstructions, InstructionsFile(1));
    if (opening) help = 1;
}

void TPages::CmInstructions(int h) {
    Load(InstructionsFile(h));
    Repaint();
}

std::string TPages::InstructionsFile(int h) { return "HLDE" + std::to_string(h) + ".BMP"; }

TPoint TPages::ToPicture(TPoint client, TSize size) {
    if (size.cx <= 0 || size.cy <= 0) return TPoint(-1, -1);
    // In a client area 800 wide, x 320 becomes 320 * 640 / 800 = 256.
    const double x = client.x * 640.0 / size.cx;
    const double y = client.y * 480.0 / size.cy;
    // Points outside the client area (the mouse is captured) stay outside the picture.
    auto clamp = [](double v) { return v < -1.0 ? -1 : v > 32000.0 ? 32000 : static_cast<int>(v); };
    return TPoint(clamp(x), clamp(y));
}

bool TPages::EvLButtonDown(TPoint point) {
    if (operacion == kDesign) return false;
    const TSize size = window_ ? window_->ClientSize() : TSize{640, 480};
    const TPoint p = ToPicture(point, size);
    if (operacion == kWelcome) {
        if (kEntry.Contains(p)) {
            ToDesign();
            Repaint();
        }
    } else if (operacion == kInstructions) {
        if (kNext.Contains(p) && help < kInstructionPages) {
            // help moves first, because CmInstructions(int) loads the page it is given without
            // storing its number.
            ++help;
            CmInstructions(help);
        } else if (kPrevious.Contains(p) && help > 1) {
            --help;
            CmInstructions(help);
        }
    }
    // The order and example pages take clicks too, with no effect.
    return true;
}

void TPages::Paint(TDC& dc, TRug& rug, int color) {
    const TSize size = window_ ? window_->ClientSize() : TSize{640, 480};
    // The design is laid out in the client area it is shown in.
    if (window_) rug.ClientSize(size);
    const TRect all(0, 0, size.cx, size.cy);
    dc.SelectStockPen(TStockPen::White);
    dc.SelectStockBrush(TStockBrush::White);
    dc.Rectangle(all.left, all.top, all.right, all.bottom);
    switch (operacion) {
        case kDesign:
            rug.Paint(&dc, color, all);
            if (color == 1) TColorPanel(rug, window_).PaintColor(dc, color, all);
            break;
        case kWelcome:
        case kInstructions:
        case kExample:
            if (!Bitmap.Empty()) dc.StretchPicture(Bitmap, all);
            break;
        case kOrder:
            if (!Bitmap.Empty()) dc.StretchPicture(Bitmap, all);
            // Drawn after the picture, so that the form lies on top of it.
            if (imprimir == 1) TOrderForm::Paint(dc, rug.Value(), size.cx, size.cy);
            break;
        default: break;
    }
}
