// The group of assumption fields that price a strip estimate, shared by the materials and the
// braiding plan dialogs: their texts, their reading and the note when one is not valid.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "model/materials.h"

class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

// The "Assumptions" box: take-up, the tapered end, strip length and joining allowance, and with the
// fabric also the strip and fabric widths, the wool's weight and the spare; below them a line for the braid and
// the strip one loop takes. The widgets belong to the dialog.
class TAssumptionsEditor {
public:
    TAssumptionsEditor(QWidget* dialog, const TMaterialAssumptions& a, bool withFabric);

    // The fields made, in the order they stand.
    std::vector<QLineEdit*> Fields() const;
    // The fields' numbers written over a's; a field not made leaves a's value. A field that
    // holds no number gives NaN, which the assumptions' check then names.
    void Read(TMaterialAssumptions& a) const;

    QGroupBox* Group = nullptr;
    QFormLayout* Form = nullptr;
    QLineEdit* TakeUp = nullptr;
    QLineEdit* StripWidth = nullptr;
    QLineEdit* FabricWidth = nullptr;
    QLineEdit* StripLength = nullptr;
    QLineEdit* JoinAllowance = nullptr;
    QLineEdit* WoolOunces = nullptr;
    QLineEdit* TaperInches = nullptr;
    QLineEdit* SparePercent = nullptr;
    QLabel* PerLoop = nullptr;
};

// What the error line says of assumptions that are not valid: why, and when figures of earlier
// valid ones stay shown, that they are those, greyed. Empty when there is no error.
QString InvalidAssumptionsText(const std::string& error, bool haveShown);
