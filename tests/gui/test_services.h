// Window services for tests: the real canvas, and dialogs that never open. Messages are kept
// and answered from a queue; every other dialog is cancelled.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "app/qt_window_services.h"
#include "app/rug_window.h"

class TTestServices : public TQtWindowServices {
public:
    using TQtWindowServices::TQtWindowServices;

    struct Message {
        std::string text, caption;
    };
    std::vector<Message> messages;
    std::deque<TMsgResult> answers;

    TMsgResult MessageBox(const std::string& text, const std::string& caption, TMsgButtons b, TMsgIcon) override {
        messages.push_back({text, caption});
        if (!answers.empty()) {
            const TMsgResult r = answers.front();
            answers.pop_front();
            return r;
        }
        return b == TMsgButtons::Ok ? TMsgResult::Ok : TMsgResult::Cancel;
    }
    bool InputDialog(const std::string&, const std::string&, std::string&, int) override { return false; }
    bool ColorDialog(TColor&, std::array<TColor, 16>&) override { return false; }
    bool TweedDialog(signed char&) override { return false; }
    bool FileDialog(bool, std::string&) override { return false; }

    static std::unique_ptr<TWindow> Make(TCanvas& canvas) { return std::make_unique<TTestServices>(canvas); }
};
