#include "dialogs/info_dialogs.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>

#include "dialogs/dialog_icon.h"
#include "dialogs/license_text.h"

namespace {

constexpr int kAbout = 211, kProgramer = 221, kLicense = 222;

// A dialog that only shows information: a caption, no help button, closed by its OK button,
// Escape or the close box.
void Prepare(QDialog& d, int resId, const QString& caption) {
    d.setObjectName(QStringLiteral("dialog%1").arg(resId));
    d.setWindowTitle(caption);
    d.setWindowFlags(d.windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

QLabel* Text(const QString& s, QWidget* parent, Qt::Alignment a) {
    auto* l = new QLabel(s, parent);
    l->setAlignment(a);
    return l;
}

// The default push button that closes the dialog, centred on its own row under the rest. It
// takes the keyboard first, so that Enter closes the dialog.
void AddOk(QDialog& d, QBoxLayout* v, const QString& text) {
    auto* ok = new QPushButton(text, &d);
    ok->setDefault(true);
    ok->setFocus();
    QObject::connect(ok, &QPushButton::clicked, &d, &QDialog::accept);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(ok);
    row->addStretch(1);
    v->addLayout(row);
}

}  // namespace

void RunAboutDialog(QWidget* parent) {
    QDialog d(parent);
    Prepare(d, kAbout, QStringLiteral("About Plexaro"));
    auto* v = new QVBoxLayout(&d);
    v->addWidget(DialogIconLabel(QStringLiteral("IC_RECT"), &d), 0, Qt::AlignHCenter);
    v->addWidget(Text(QStringLiteral("PLEXARO 2.0"), &d, Qt::AlignHCenter));
    v->addSpacing(4);
    v->addWidget(Text(QStringLiteral("Copyright (C) Orvane. All rights reserved."), &d, Qt::AlignHCenter));
    v->addWidget(Text(QStringLiteral("Copying or resale without permission is prohibited."), &d, Qt::AlignHCenter));
    v->addSpacing(8);
    AddOk(d, v, QStringLiteral("Ok"));
    v->setSizeConstraint(QLayout::SetFixedSize);
    d.exec();
}

void RunProgramerDialog(QWidget* parent) {
    QDialog d(parent);
    Prepare(d, kProgramer, QStringLiteral("Vantrel, Software Development"));
    auto* v = new QVBoxLayout(&d);
    v->addWidget(Text(QStringLiteral("This program was developed by:"), &d, Qt::AlignLeft));
    v->addWidget(DialogIconLabel(QStringLiteral("IC_PROGRAMER"), &d), 0, Qt::AlignHCenter);
    v->addWidget(Text(QStringLiteral("Design and drawing software for crafts and trades"), &d, Qt::AlignLeft));
    v->addSpacing(6);
    // The address block: the firm and its telephone, then its web and mail addresses set in.
    const struct {
        const char* text;
        bool indented;
    } contacts[] = {{"Vantrel Software Development", false},
                    {"Tel. 555-0142", false},
                    {"vantrel.example", true},
                    {"info@vantrel.example", true}};
    for (const auto& c : contacts) {
        auto* row = new QHBoxLayout;
        row->addSpacing(c.indented ? 40 : 8);
        row->addWidget(Text(QString::fromLatin1(c.text), &d, Qt::AlignLeft));
        row->addStretch(1);
        v->addLayout(row);
    }
    v->addSpacing(8);
    AddOk(d, v, QStringLiteral("OK"));
    v->setSizeConstraint(QLayout::SetFixedSize);
    d.exec();
}

TLicense::TLicense(QWidget* parent, int resId) : QDialog(parent) {
    Prepare(*this, resId, QStringLiteral("License Agreement"));
    Lic = new QListWidget(this);
    Lic->setObjectName(QStringLiteral("Lic"));
    Lic->setSortingEnabled(false);
    Lic->setSelectionMode(QAbstractItemView::SingleSelection);
    Lic->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The titles are centred and the body set in with spaces, which only a fixed pitch keeps.
    Lic->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    const int columns = Lic->fontMetrics().horizontalAdvance(QString(70, QLatin1Char('M')));
    Lic->setMinimumSize(columns + Lic->verticalScrollBar()->sizeHint().width() + 8, 20 * Lic->fontMetrics().height());
    auto* v = new QVBoxLayout(this);
    v->addWidget(Lic);
    AddOk(*this, v, QStringLiteral("OK"));
}

void TLicense::showEvent(QShowEvent* e) {
    if (!e->spontaneous()) SetupWindow();
    QDialog::showEvent(e);
}

void TLicense::SetupWindow() {
    Lic->clear();
    for (const char* line : LicenseText()) Lic->addItem(QString::fromLatin1(line));
    Lic->setCurrentRow(-1);
}

void RunLicenseDialog(QWidget* parent) {
    TLicense d(parent, kLicense);
    d.exec();
}
