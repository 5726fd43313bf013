// The services the design code asks of the window it belongs to: size, repaint, dialogs.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/tdc.h"
#include "platform/types.h"

enum class TMsgButtons { Ok, YesNoCancel, YesNo };
enum class TMsgIcon { Exclamation, Question };
enum class TMsgResult { Ok, Yes, No, Cancel };

class TWindow {
public:
    virtual ~TWindow() = default;

    // Width and height of the client area in pixels.
    virtual TSize ClientSize() const = 0;
    // Asks for the whole client area to be repainted with its background erased.
    virtual void Invalidate() = 0;
    // Runs fn with a drawing surface on the client area outside the paint cycle.
    virtual void WithClientDC(const std::function<void(TDC&)>& fn) = 0;

    virtual TMsgResult MessageBox(const std::string& text, const std::string& caption, TMsgButtons buttons,
                                  TMsgIcon icon) = 0;
    // Modal input dialog; text holds the initial text and, on OK, the text entered.
    virtual bool InputDialog(const std::string& caption, const std::string& prompt, std::string& text,
                             int maxLength) = 0;
    // Modal colour dialog opened on colour, with the caller's 16 custom colours, which it may change.
    virtual bool ColorDialog(TColor& colour, std::array<TColor, 16>& custom) = 0;
    // The plain / tweed / plaid choice; kind holds the current kind and, on OK, the choice.
    virtual bool TweedDialog(signed char& kind) = 0;
    // Modal file dialog for design files: open (the file must exist) or save (no overwrite
    // question of its own; the suffix RUG is added to a name without one). path holds the
    // initial name, the dialog starting in its folder (empty: in the user's documents), and, on
    // OK, the full path chosen.
    virtual bool FileDialog(bool save, std::string& path) = 0;
    // A pop-up menu at a client point, its items' texts with their access keys ("&&" for an
    // ampersand); the index of the item chosen, or -1 when none was. A window without menus
    // chooses none.
    virtual int PopupMenu(const std::vector<std::string>& /*items*/, TPoint /*at*/) { return -1; }
};
