#include "dialogs/info_dialogs.h"

void RunAboutDialog(QWidget*) {}
void RunProgramerDialog(QWidget*) {}
void RunLicenseDialog(QWidget*) {}
