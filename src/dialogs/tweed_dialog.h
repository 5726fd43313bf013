// The plain / tweed / plaid choice for one strand.
#pragma once

class QWidget;

// Runs the choice modally over parent. kind holds the strand's kind (0 plain, 1 tweed, 2 plaid;
// any other value checks no button) and, on OK, the kind chosen. Returns false on Cancel.
bool RunTweedDialog(QWidget* parent, signed char& kind);
