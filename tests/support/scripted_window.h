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

// Each dialog first logs what it was called with, then takes the front of its own answer queue. A
// test fills the queues before it runs the code and reads the logs afterwards; the queues are
// independent, so only the order within one kind of dialog matters.
class TScriptedWindow : public TWindow {
public:
    TSize size{640, 480};
    int invalidations = 0;
    // The same surface serves each WithClientDC call, so its operations add up over the test.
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
    // An explicit nullopt cancels one call and lets a later one be answered: with nullopt and then
    // "5", the first dialog is cancelled and the second returns "5".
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

    struct MenuCall {
        std::vector<std::string> items;
        TPoint at;
    };
    std::vector<MenuCall> menuCalls;
    std::deque<int> menuAnswers;  // default: none chosen

    TSize ClientSize() const override { return size; }
    // Only counts; no paint follows, so a test that wants one must paint itself.
    void Invalidate() override { ++invalidations; }
    // Runs fn before returning, so what it drew can be checked at once.
    void WithClientDC(const std::function<void(TDC&)>& fn) override { fn(clientDC); }

    TMsgResult MessageBox(const std::string& text, const std::string& caption, TMsgButtons b, TMsgIcon i) override {
        messages.push_back({text, caption, b, i});
        if (!messageAnswers.empty()) {
            TMsgResult r = messageAnswers.front();
            messageAnswers.pop_front();
            return r;
        }
        // With no answer left, a box that has only an Ok button gives Ok, and a box with any other
        // buttons gives Cancel.
        return b == TMsgButtons::Ok ? TMsgResult::Ok : TMsgResult::Cancel;
    }
    bool InputDialog(const std::string& caption, const std::string& prompt, std::string& text, int maxLength) override {
        // Logged before Answer overwrites text, so initial holds what the caller offered.
        inputs.push_back({caption, prompt, text, maxLength});
        if (!Answer(inputAnswers, text)) return false;
        // A longer answer is cut, not refused: "abcdef" with a maxLength of 4 gives "abcd" and
        // still counts as accepted. The length is in bytes.
        if (static_cast<int>(text.size()) > maxLength) text.resize(static_cast<size_t>(maxLength));
        return true;
    }
    bool ColorDialog(TColor& c, std::array<TColor, 16>& custom) override {
        colourCalls.push_back({c, custom});
        // Comes after the log, which thus shows the custom colours as passed in, and before the
        // answer, so the edits stay even when the dialog is cancelled.
        if (editCustom) editCustom(custom);
        return Answer(colourAnswers, c);
    }
    bool TweedDialog(signed char& kind) override {
        tweedCalls.push_back(kind);
        return Answer(tweedAnswers, kind);
    }
    bool FileDialog(bool save, std::string& path) override {
        fileCalls.push_back({save, path});
        return Answer(fileAnswers, path);
    }

    int PopupMenu(const std::vector<std::string>& items, TPoint at) override {
        menuCalls.push_back({items, at});
        // -1 stands for no choice; a scripted number is returned as it is.
        if (menuAnswers.empty()) return -1;
        const int r = menuAnswers.front();
        menuAnswers.pop_front();
        return r;
    }

private:
    // Takes the next scripted answer into value; none left, or nullopt, is Cancel.
    template <typename T>
    static bool Answer(std::deque<std::optional<T>>& answers, T& value) {
        if (answers.empty()) return false;
        // Moved out before pop_front, which destroys the front element.
        const std::optional<T> answer = std::move(answers.front());
        answers.pop_front();
        // The nullopt has already left the queue, so the next call gets the next answer; value
        // keeps what the caller had in it.
        if (!answer) return false;
        value = *answer;
        return true;
    }
};
