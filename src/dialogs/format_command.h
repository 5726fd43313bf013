// The product, shape and size command: the design dialog and the rules applied after it.
#pragma once

#include <string>

class QWidget;
class TRug;
class TWindow;

// Runs the design dialog over parent on rug's record and, when it is confirmed, applies the
// rules and the design to the series lists; a design too large for its multicolour table is put
// back as it was, and window tells the user so. Returns true when the dialog was confirmed (the
// caller then repaints the design, and marks it changed when it differs from before). status
// receives a line for the status bar, or stays empty.
bool RunFormatCommand(QWidget* parent, TRug& rug, TWindow& window, std::string& status);
