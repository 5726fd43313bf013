// The pictures the dialogs show beside their texts.
#pragma once

#include <QLabel>
#include <QString>

// A label showing the dialog icon name (IC_OVAL, IC_ROUND, IC_RECT, IC_RECTFRI, IC_PROGRAMER)
// at the size of a dialog icon. An icon that cannot be read leaves the label empty.
QLabel* DialogIconLabel(const QString& name, QWidget* parent);
