/*
 * Lays out the labelled fields that show a set of material assumptions and turns their texts back
 * into numbers. The constructor makes only the fields the dialog needs and leaves the pointers of
 * the others null; Fields and Read both rely on that null to skip them. No range is checked here:
 * a text that is no number is passed on as NaN, and InvalidAssumptionsText only words an error it
 * is given.
 */
#include "dialogs/assumptions_editor.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <limits>

namespace {

QLineEdit* Field(QWidget* dialog, double value) {
    // Six significant digits, with a point in any locale: a third shows as 0.333333.
    auto* e = new QLineEdit(QString::number(value, 'g', 6), dialog);
    e->setMaxLength(16);
    return e;
}

// A field's number: as the user's locale writes it or with a point; anything else is no number.
double Number(const QLineEdit* e) {
    const QString t = e->text().trimmed();
    bool ok = false;
    // The C locale goes first because Field writes with a point. Where the locale uses a decimal
    // comma, an untouched 1.5 must still read as 1.5.
    double v = QLocale::c().toDouble(t, &ok);
    if (!ok) v = QLocale().toDouble(t, &ok);
    return ok ? v : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace

TAssumptionsEditor::TAssumptionsEditor(QWidget* dialog, const TMaterialAssumptions& a, bool withFabric) {
    Group = new QGroupBox(QStringLiteral("Assumptions"), dialog);
    Form = new QFormLayout(Group);
    // With no tab order set, Qt moves the focus in the order widgets are made, so the fields are
    // made in the order of their rows.
    TakeUp = Field(dialog, a.takeUp);
    if (withFabric) {
        StripWidth = Field(dialog, a.stripWidth);
        FabricWidth = Field(dialog, a.fabricWidth);
    }
    StripLength = Field(dialog, a.stripLength);
    JoinAllowance = Field(dialog, a.joinAllowance);
    if (withFabric) WoolOunces = Field(dialog, a.woolOunces);
    TaperInches = Field(dialog, a.taperInches);
    if (withFabric) SparePercent = Field(dialog, a.sparePercent);
    Form->addRow(QStringLiteral("Take-up (strip per braid length):"), TakeUp);
    TakeUp->setToolTip(QStringLiteral("Inches of strip in an inch of braid, for each of the three strands"));
    if (withFabric) {
        Form->addRow(QStringLiteral("Strip width (in):"), StripWidth);
        Form->addRow(QStringLiteral("Fabric width (in):"), FabricWidth);
    }
    Form->addRow(QStringLiteral("Strip length (in):"), StripLength);
    Form->addRow(QStringLiteral("Joining allowance per strip (in):"), JoinAllowance);
    if (withFabric) {
        Form->addRow(QStringLiteral("Wool weight per yard (oz):"), WoolOunces);
        // Without wool the row is hidden but the field exists, so Read still gives its number
        // back.
        Form->setRowVisible(WoolOunces, a.wool);
    }
    Form->addRow(QStringLiteral("Tapered end (in of braid):"), TaperInches);
    TaperInches->setToolTip(
        QStringLiteral("Braid past the last turn, tapered to blend into it; in each strand's last fabric"));
    if (withFabric) {
        Form->addRow(QStringLiteral("Spare to buy (%):"), SparePercent);
        SparePercent->setToolTip(QStringLiteral("Bought over what the rug takes"));
    }
    PerLoop = new QLabel(Group);
    PerLoop->setWordWrap(true);
    Form->addRow(PerLoop);
}

std::vector<QLineEdit*> TAssumptionsEditor::Fields() const {
    std::vector<QLineEdit*> fields;
    for (QLineEdit* e :
         {TakeUp, StripWidth, FabricWidth, StripLength, JoinAllowance, WoolOunces, TaperInches, SparePercent})
        if (e) fields.push_back(e);
    return fields;
}

void TAssumptionsEditor::Read(TMaterialAssumptions& a) const {
    // Each field is paired with the member it fills, and the pointers lead into a itself. A new
    // field needs an entry here and in Fields.
    const std::pair<QLineEdit*, double*> fields[] = {
        {TakeUp, &a.takeUp},           {StripWidth, &a.stripWidth},       {FabricWidth, &a.fabricWidth},
        {StripLength, &a.stripLength}, {JoinAllowance, &a.joinAllowance}, {WoolOunces, &a.woolOunces},
        {TaperInches, &a.taperInches}, {SparePercent, &a.sparePercent}};
    for (const auto& [e, v] : fields)
        if (e) *v = Number(e);
}

QString InvalidAssumptionsText(const std::string& error, bool haveShown) {
    // Without an error haveShown does not matter, and the line stays empty.
    if (error.empty()) return {};
    // An assumption that is not valid is named; the figures of the last valid ones stay, greyed,
    // until it is mended.
    return QString::fromStdString(error) +
           (haveShown ? QStringLiteral(" The figures shown, greyed, are those of the last valid assumptions.")
                      : QString());
}
