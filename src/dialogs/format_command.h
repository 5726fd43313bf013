// The product, shape and size command: the design dialog and the rules applied after it.
#pragma once

#include <string>

class QWidget;
class TRug;

// Runs the design dialog over parent on rug's record and, when it is confirmed, applies the
// rules and the design to the series lists. Returns true when the dialog was confirmed (the
// caller then repaints the design, and marks it changed when it differs from before). status
// receives a line for the status bar, or stays empty.
bool RunFormatCommand(QWidget* parent, TRug& rug, std::string& status);
