// The window services of the main window on Qt Widgets: its canvas for size, repaint and
// immediate drawing, and Qt's dialogs for messages, input, colours and files.
#pragma once

#include "app/canvas.h"
#include "platform/window.h"

class TQtWindowServices : public TWindow {
public:
    explicit TQtWindowServices(TCanvas& canvas) : canvas_(canvas) {}

    TSize ClientSize() const override { return canvas_.ClientSize(); }
    void Invalidate() override { canvas_.Repaint(); }
    void WithClientDC(const std::function<void(TDC&)>& fn) override { canvas_.Draw(fn); }

    TMsgResult MessageBox(const std::string& text, const std::string& caption, TMsgButtons buttons,
                          TMsgIcon icon) override;
    bool InputDialog(const std::string& caption, const std::string& prompt, std::string& text, int maxLength) override;
    bool ColorDialog(TColor& colour, std::array<TColor, 16>& custom) override;
    bool TweedDialog(signed char& kind) override;
    bool FileDialog(bool save, std::string& path) override;
    int PopupMenu(const std::vector<std::string>& items, TPoint at) override;

protected:
    // The window the dialogs belong to.
    QWidget* DialogParent() const { return canvas_.window(); }
    TCanvas& canvas_;
};
