// The About, developer and agreement dialogs.
#pragma once

#include <QDialog>

class QListWidget;
class QWidget;

void RunAboutDialog(QWidget* parent);
void RunProgramerDialog(QWidget* parent);
void RunLicenseDialog(QWidget* parent);

// The agreement dialog: the end-user agreement in a list, one entry per line.
class TLicense : public QDialog {
    Q_OBJECT

public:
    TLicense(QWidget* parent, int resId);
    // Fills the list with the agreement, replacing what it held.
    void SetupWindow();

    QListWidget* Lic;

protected:
    void showEvent(QShowEvent* e) override;
};
