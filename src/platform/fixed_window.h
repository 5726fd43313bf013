// A window without a screen: a fixed client size, repaint requests ignored, every dialog
// cancelled. The command-line tool, the benchmarks and the fuzzers lay designs out on it.
#pragma once

#include "platform/window.h"

class TFixedWindow : public TWindow {
public:
    explicit TFixedWindow(TSize s = {640, 480}) : size(s) {}
    TSize size;

    TSize ClientSize() const override { return size; }
    void Invalidate() override {}
    void WithClientDC(const std::function<void(TDC&)>&) override {}
    TMsgResult MessageBox(const std::string&, const std::string&, TMsgButtons b, TMsgIcon) override {
        return b == TMsgButtons::Ok ? TMsgResult::Ok : TMsgResult::Cancel;
    }
    bool InputDialog(const std::string&, const std::string&, std::string&, int) override { return false; }
    bool ColorDialog(TColor&, std::array<TColor, 16>&) override { return false; }
    bool TweedDialog(signed char&) override { return false; }
    bool FileDialog(bool, std::string&) override { return false; }
};
