// The About, developer and agreement dialogs.
#pragma once

class QWidget;

void RunAboutDialog(QWidget* parent);
void RunProgramerDialog(QWidget* parent);
void RunLicenseDialog(QWidget* parent);
