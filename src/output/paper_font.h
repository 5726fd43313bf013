// The one face of every paper and picture the program makes, carried inside the program.
#pragma once

#include <QFont>
#include <QString>

// DejaVu Sans and its bold, compiled in as resources and registered with the font database on
// first use. The machine's fonts never stand in for it, so the plan, the materials and the order
// form look the same, and lay out to the same bytes, on every machine. Dialogs and menus keep the
// desktop's font: only what is printed, saved or exported uses this one.
class TPaperFont {
public:
    // The family to ask for; registers the font files the first time. Empty when they could not
    // be registered, which only a broken build can cause.
    static QString Family();
    // The face at a size in the painter's units, unhinted: hinting follows the machine's
    // fontconfig settings and would move the glyphs.
    static QFont Font(int pixels, bool bold = false);
    // Qt writes the fonts of a PDF in the order of a hash table whose seed is drawn afresh in
    // every run, so the same pages came out as one of two files at random. Fixing the seed before
    // a PDF writer is made gives the same bytes every time; the seed only orders tables here,
    // nothing it guards against reaches a desktop program's hashes.
    static void FixPdfOrder();
};
