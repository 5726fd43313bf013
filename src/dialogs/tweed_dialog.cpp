/*
 * Lets the user pick one of three strand kinds, 0, 1 or 2, with radio buttons. The dialog reads
 * the kind through its pointer while it is built and writes it only in CmOk, so the target must
 * outlive the dialog. RunTweedDialog points it at a local copy and passes that on only after OK.
 */
#include "dialogs/tweed_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TTweed::TTweed(QWidget* parent, signed char* tw) : QDialog(parent), tweed(tw) {
    setWindowTitle(QStringLiteral("Special"));

    Select = new QGroupBox(QStringLiteral("Select:"), this);
    None = new QRadioButton(QStringLiteral("None"), Select);
    Tweed = new QRadioButton(QStringLiteral("Tweed"), Select);
    Plaids = new QRadioButton(QStringLiteral("Plaids"), Select);
    auto* choices = new QVBoxLayout(Select);
    choices->addWidget(None);
    choices->addWidget(Tweed);
    choices->addWidget(Plaids);

    Ok = new QPushButton(QStringLiteral("OK"), this);
    Ok->setDefault(true);
    Cancel = new QPushButton(QStringLiteral("Cancel"), this);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(Ok);
    buttons->addWidget(Cancel);
    buttons->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(Select);
    layout->addLayout(buttons);
    // Ties the window to the layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Ok, &QPushButton::clicked, this, &TTweed::CmOk);
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Comes last because it checks one of the buttons made above.
    SetupWindow();
}

void TTweed::SetupWindow() {
    switch (*tweed) {
        case 0: None->setChecked(true); break;
        case 1: Tweed->setChecked(true); break;
        case 2: Plaids->setChecked(true); break;
        default: break;
    }
}

void TTweed::CmOk() {
    // The buttons share one parent and so exclude each other: at most one of these tests stores a
    // kind.
    if (None->isChecked()) *tweed = 0;
    if (Tweed->isChecked()) *tweed = 1;
    if (Plaids->isChecked()) *tweed = 2;
    accept();
}

bool RunTweedDialog(QWidget* parent, signed char& kind) {
    // The dialog works on a copy so that Cancel leaves the caller's kind untouched.
    signed char chosen = kind;
    TTweed dialog(parent, &chosen);
    if (dialog.exec() != QDialog::Accepted) return false;
    kind = chosen;
    return true;
}
