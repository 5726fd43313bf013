#include "dialogs/format_command.h"

bool RunFormatCommand(QWidget*, TRug&, std::string&) { return false; }
