// The views of the main window: which one is shown, the picture of the current page, the moves
// between the pages, and the painting of the view.
#pragma once

#include <functional>
#include <string>

#include "model/rug.h"
#include "platform/tdc.h"
#include "platform/types.h"
#include "platform/window.h"

class TPages {
public:
    // The view codes; each page's code is the number of the command that opens it.
    enum : int { kDesign = 0, kWelcome = 1, kOrder = 204, kInstructions = 223, kExample = 224 };
    static constexpr int kInstructionPages = 10;

    // The buttons drawn in the pictures, in picture space (640 by 480), half-open.
    static constexpr TRect kEntry{525, 391, 615, 475};
    static constexpr TRect kPrevious{425, 425, 505, 475};
    static constexpr TRect kNext{540, 425, 620, 475};

    static constexpr const char* kWelcomeFile = "WELCOME.BMP";
    static constexpr const char* kOrderFile = "RUGORDER.BMP";
    static constexpr const char* kExampleFile = "20PLUS1.BMP";

    // Reads the picture file of the bare name; on failure answers false and says why.
    using TLoader = std::function<bool(const std::string& name, TPicture& picture, std::string& why)>;
    // Told after every picture read what went wrong, naming the file, or an empty text when the
    // picture was read; told an empty text too when the view leaves a page whose picture failed.
    using TReport = std::function<void(const std::string& problem)>;

    // window gives the client size and the repaints; loader finds the pictures; report hears of
    // every read, and without it a picture that cannot be read is a message box of window.
    // The welcome page is the view from the start; LoadWelcome reads its picture.
    TPages(TWindow* window, TLoader loader, TReport report = nullptr)
        : window_(window), loader_(std::move(loader)), report_(std::move(report)) {}

    int operacion = kWelcome;
    int help = 0;      // the instructions page shown, 1 to 10, while operacion is kInstructions
    int imprimir = 0;  // 1 while the order page is being printed: the painting adds the order form
    TPicture Bitmap;   // the picture of the current or last page; empty when it could not be read

    void LoadWelcome();
    // The page commands: each opens its page, or goes back to the design view from its own page.
    void CmRugOrder();
    void CmPlus();
    void CmInstructions();
    // Loads instructions page h; the caller has set help.
    void CmInstructions(int h);

    // Shows the design view, whichever view is shown now.
    void ShowDesign();

    // A left click at a client point. Answers true when a page took it (the design view's own
    // handling is then skipped), false in the design view.
    bool EvLButtonDown(TPoint point);

    // Whether Print prints the view: the design view and the order page.
    bool Printable() const { return operacion == kDesign || operacion == kOrder; }

    // Paints the current view over the whole client area: the design (or, with color 1, the
    // colouring panel), or the stretched picture of a page, with the order form under the order
    // picture while it is printed.
    void Paint(TDC& dc, TRug& rug, int color);

    // The picture point of a client point for a client area of the given size; (-1, -1) when
    // the area is empty.
    static TPoint ToPicture(TPoint client, TSize size);
    static std::string InstructionsFile(int h);

private:
    void Load(const std::string& name);
    // Back to the design view from a page; a message about the page's picture goes with it.
    void ToDesign();
    // Opens the page view with the picture file, or goes back to the design view from it.
    void Toggle(int view, const std::string& file);
    void Repaint() {
        if (window_) window_->Invalidate();
    }

    TWindow* window_;
    TLoader loader_;
    TReport report_;
    bool pictureProblem_ = false;  // the last read told report_ of a problem not yet taken back
};
