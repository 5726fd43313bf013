#include "dialogs/tweed_dialog.h"

bool RunTweedDialog(QWidget*, signed char&) { return false; }
