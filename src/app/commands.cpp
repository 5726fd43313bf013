/*
 * Holds three fixed tables that the frame turns into its actions, menus and tool bar. All()
 * describes each command once, while Menus() and ToolBar() only list ids, so a command's text,
 * hint, picture and shortcut are the same wherever it appears. The frame builds its actions from
 * All() first and then looks up the ids of the other two tables among them, so an id listed there
 * needs its entry in All().
 */
#include "app/commands.h"

namespace cmd {

// The table is built on the first call and is never changed, so a pointer to an entry, such as the
// one the frame's Info() returns, stays valid until the program ends. Ids must be unique: the
// frame keys its actions by id, and a second entry would replace the first one's action.
const std::vector<TCommandInfo>& All() {
    // Place in this list does not position a command in a menu. RecentDesigns gets a submenu
    // instead of an action, and ClearRecent is in none of the Menus() lists because the frame
    // appends it to that submenu. A shortcut string may hold several sequences: EditRedo's splits
    // into Ctrl+Shift+Z and Ctrl+Y, and both trigger it.
    static const std::vector<TCommandInfo> all = {
        {FileNew, "&New", "Clears the screen for a new design", ":/icons/101.svg", "Ctrl+N", false},
        {FileOpen, "&Open", "Opens file of an exsisting design", ":/icons/102.svg", "Ctrl+O", false},
        {RecentDesigns, "Recent &Designs", "Opens a design used lately", nullptr, nullptr, false},
        {FileSave, "&Save", "Saves the active design", ":/icons/103.svg", "Ctrl+S", false},
        {FileSaveAs, "Save &As", "Saves the active design under a new name", ":/icons/104.svg", "Ctrl+Shift+S", false},
        {RugOrder, "&Rug Order", "Order your Rug", ":/icons/204.svg", nullptr, true},
        {Print, "&Print", "Prints current screen", ":/icons/106.svg", "Ctrl+P", false},
        {Exit, "&Exit", "Exit Program", nullptr, "Ctrl+Q", false},
        {EditUndo, "&Undo", "Takes back the last change to the design", nullptr, "Ctrl+Z", false},
        {EditRedo, "&Redo", "Makes again the change last taken back", nullptr, "Ctrl+Shift+Z; Ctrl+Y", false},
        {Format, "Product, &Shape and Size", "Product, Shape and Size", ":/icons/220.svg", nullptr, false},
        {Color, "&Color", "Starts Coloring Dialogue", ":/icons/207.svg", nullptr, true},
        {Zoom, "&Zoom", "Zoom", ":/icons/208.svg", nullptr, true},
        {Remix, "Color &Mixer", "Color Mixer", ":/icons/209.svg", nullptr, false},
        {About, "&About", "About", ":/icons/205.svg", nullptr, false},
        {Programer, "About &Programer", "", nullptr, nullptr, false},
        {Instructions, "Program &Instructions", "Instructions for designing your rug", ":/icons/223.svg", "F1", true},
        {License, "&License Agreement", "", nullptr, nullptr, false},
        {Plus, "&Plexaro 2.0 Plus example", "Brading your own Rug", ":/icons/224.svg", nullptr, true},
        {Materials, "Ma&terials...", "How much of each color the design needs", nullptr, nullptr, false},
        {Preview, "Realistic Pre&view", "Shows the design as the braided rug will look", nullptr, nullptr, true},
        {PreviewFloor, "Preview Fl&oor...",
         "Chooses what the rug lies on in the preview: white, a wooden floor or a colour", nullptr, nullptr, false},
        {ExportPicture, "Expor&t Picture...", "Saves a picture of the design or its preview as PNG, SVG or PDF",
         nullptr, nullptr, false},
        {BraidingPlan, "&Braiding Plan...", "Strand by strand: which fabric, how much, and where to change", nullptr,
         nullptr, false},
        {Fabrics, "&Fabrics...", "The fabrics on your shelf: names, colors, weights and what is on hand", nullptr,
         nullptr, false},
        {ClearRecent, "&Clear Recent", "Empties the list of recent designs", nullptr, nullptr, false},
    };
    return all;
}

const std::vector<TMenuInfo>& Menus() {
    // The frame reads RecentDesigns' entry without a null test, so that entry must stay in All()
    // as long as the id is listed here.
    static const std::vector<TMenuInfo> menus = {
        {"&File", {FileNew, FileOpen, RecentDesigns, FileSave, FileSaveAs, ExportPicture, RugOrder, 0, Print, 0, Exit}},
        {"&Edit", {EditUndo, EditRedo}},
        {"&Tools", {Format, Color, Zoom, Preview, PreviewFloor, 0, Remix, 0, Materials, BraidingPlan, Fabrics}},
        {"&Help", {About, Programer, Instructions, 0, License, Plus}},
    };
    return menus;
}

const std::vector<int>& ToolBar() {
    // The bar shows icons only, and each command listed here has a picture in All().
    static const std::vector<int> bar = {FileNew, FileOpen, FileSave, FileSaveAs, Print, 0,    Format,       Color,
                                         Zoom,    Remix,    0,        RugOrder,   0,     Plus, Instructions, About};
    return bar;
}

}  // namespace cmd
