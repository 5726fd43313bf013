// A window for tests: a fixed client size, repaint requests counted, and dialogs answered from a
// script. A dialog with no scripted answer is cancelled.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/window.h"
#include "recording_dc.h"

class TScriptedWindow : public TWindow {
public:
    TSize size{640, 480};
    int invalidations = 0;
    TRecordingDC clientDC;  // what was drawn outside the paint cycle

    struct Message {
        std::string text, caption;
        TMsgButtons buttons;
        TMsgIcon icon;
    };
    std::vector<Message> messages;
    std::deque<TMsgResult> messageAnswers;  // default: Ok / Cancel

    struct Input {
        std::string caption, prompt, initial;
        int maxLength;
    };
    std::vector<Input> inputs;
    std::deque<std::optional<std::string>> inputAnswers;  // nullopt: Cancel

    struct ColourCall {
        TColor initial;
        std::array<TColor, 16> custom;
    };
    std::vector<ColourCall> colourCalls;
    std::deque<std::optional<TColor>> colourAnswers;
    // Applied to the custom colours before the dialog returns, as a user editing them would.
    std::function<void(std::array<TColor, 16>&)> editCustom;

    std::vector<signed char> tweedCalls;
    std::deque<std::optional<signed char>> tweedAnswers;

    struct FileCall {
        bool save;
        std::string initial;
    };
    std::vector<FileCall> fileCalls;
    std::deque<std::optional<std::string>> fileAnswers;

    TSize ClientSize() const override { return size; }
    void Invalidate() override { ++invalidations; }
    void WithClientDC(const std::function<void(TDC&)>& fn) override { fn(clientDC); }

    TMsgResult MessageBox(const std::string& text, const std::string& caption, TMsgButtons b, TMsgIcon i) override {
        messages.push_back({text, caption, b, i});
        if (!messageAnswers.empty()) {
            TMsgResult r = messageAnswers.front();
            messageAnswers.pop_front();
            return r;
        }
        return b == TMsgButtons::Ok ? TMsgResult::Ok : TMsgResult::Cancel;
    }
    bool InputDialog(const std::string& caption, const std::string& prompt, std::string& text, int maxLength) override {
        inputs.push_back({caption, prompt, text, maxLength});
        if (inputAnswers.empty() || !inputAnswers.front()) {
            if (!inputAnswers.empty()) inputAnswers.pop_front();
            return false;
        }
        text = *inputAnswers.front();
        inputAnswers.pop_front();
        if (static_cast<int>(text.size()) > maxLength) text.resize(static_cast<size_t>(maxLength));
        return true;
    }
    bool ColorDialog(TColor& c, std::array<TColor, 16>& custom) override {
        colourCalls.push_back({c, custom});
        if (editCustom) editCustom(custom);
        if (colourAnswers.empty() || !colourAnswers.front()) {
            if (!colourAnswers.empty()) colourAnswers.pop_front();
            return false;
        }
        c = *colourAnswers.front();
        colourAnswers.pop_front();
        return true;
    }
    bool TweedDialog(signed char& kind) override {
        tweedCalls.push_back(kind);
        if (tweedAnswers.empty() || !tweedAnswers.front()) {
            if (!tweedAnswers.empty()) tweedAnswers.pop_front();
            return false;
        }
        kind = *tweedAnswers.front();
        tweedAnswers.pop_front();
        return true;
    }
    bool FileDialog(bool save, std::string& path) override {
        fileCalls.push_back({save, path});
        if (fileAnswers.empty() || !fileAnswers.front()) {
            if (!fileAnswers.empty()) fileAnswers.pop_front();
            return false;
        }
        path = *fileAnswers.front();
        fileAnswers.pop_front();
        return true;
    }
};
