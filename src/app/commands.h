// The program's commands: number, menu text, hint, tool-bar picture and shortcut of each.
#pragma once

#include <vector>

namespace cmd {

enum : int {
    FileNew = 101,
    FileOpen = 102,
    FileSave = 103,
    FileSaveAs = 104,
    Print = 106,
    RugOrder = 204,
    About = 205,
    Color = 207,
    Zoom = 208,
    Remix = 209,
    Format = 220,
    Programer = 221,
    License = 222,
    Instructions = 223,
    Plus = 224,
    Exit = 226,
    Materials = 230,
    BraidingPlan = 231,
    Fabrics = 232,
    Preview = 240,
    ExportPicture = 241,
    PreviewFloor = 242,
    EditUndo = 260,
    EditRedo = 261,
    // The program's own: the submenu of the designs last used, and the command that empties it.
    RecentDesigns = 301,
    ClearRecent = 302,
};

// What the menu, the tool bar and the status bar show for one command.
struct TCommandInfo {
    int id;
    const char* text;      // menu text with its mnemonic
    const char* hint;      // status-bar hint; empty for none
    const char* icon;      // resource path of the tool-bar picture; null for no button
    const char* shortcut;  // portable key sequences, "; " between two of them; null for none
    bool checkable;        // the command has a checked state
};

// Every command, in menu order.
const std::vector<TCommandInfo>& All();

// A pop-up of the menu: its title and its items, 0 standing for a separator.
struct TMenuInfo {
    const char* title;
    std::vector<int> items;
};
const std::vector<TMenuInfo>& Menus();

// The tool bar's buttons from left to right, 0 standing for a separator.
const std::vector<int>& ToolBar();

}  // namespace cmd
