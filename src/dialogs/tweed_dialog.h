// The plain / tweed / plaid choice for one strand.
#pragma once

#include <QDialog>

class QGroupBox;
class QPushButton;
class QRadioButton;

// The "Special" dialog: a "Select:" group of three radio buttons beside OK and Cancel.
class TTweed : public QDialog {
    Q_OBJECT
public:
    // tw points at the strand's kind, read when the dialog opens and written on OK.
    TTweed(QWidget* parent, signed char* tw);

    QRadioButton* None = nullptr;
    QRadioButton* Tweed = nullptr;
    QRadioButton* Plaids = nullptr;
    QPushButton* Ok = nullptr;
    QPushButton* Cancel = nullptr;

private:
    // Checks the button of the current kind; a kind outside 0 to 2 checks none.
    void SetupWindow();
    // Stores the kind of the checked button; with none checked the kind keeps its value.
    void CmOk();

    signed char* tweed;
    QGroupBox* Select = nullptr;
};

// Runs the choice modally over parent. kind holds the strand's kind (0 plain, 1 tweed, 2 plaid;
// any other value checks no button) and, on OK, the kind chosen. Returns false on Cancel.
bool RunTweedDialog(QWidget* parent, signed char& kind);
