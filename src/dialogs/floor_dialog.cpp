/*
 * Asks what the preview's rug lies on, in a modal dialog built afresh for each call. The list
 * stores each kind's number as item data, which both sets the starting choice and is read back on
 * OK. The colour picked lives in a local variable that the button only displays.
 */
#include "dialogs/floor_dialog.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>

namespace {

// The colour button shows its colour.
void Paint(QPushButton& button, const QColor& c) {
    button.setText(c.name(QColor::HexRgb).toUpper());
    // The caption must stay readable on its own colour: white, lightness 255, gets black text, and
    // a navy of lightness 64 gets white.
    button.setStyleSheet(QStringLiteral("background-color: %1; color: %2")
                             .arg(c.name(), c.lightness() > 128 ? QStringLiteral("black") : QStringLiteral("white")));
}

}  // namespace

std::optional<TPreviewFloor> RunFloorDialog(QWidget* parent, const TPreviewFloor& current) {
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Preview Floor"));
    auto* form = new QFormLayout(&dialog);
    auto* kind = new QComboBox(&dialog);
    kind->addItem(QStringLiteral("No floor"), int(TPreviewFloor::Kind::None));
    kind->addItem(QStringLiteral("White"), int(TPreviewFloor::Kind::White));
    kind->addItem(QStringLiteral("Wooden floor"), int(TPreviewFloor::Kind::Wood));
    kind->addItem(QStringLiteral("Plain colour"), int(TPreviewFloor::Kind::Colour));
    kind->setCurrentIndex(kind->findData(int(current.kind)));
    form->addRow(QStringLiteral("&Lies on:"), kind);
    auto* colour = new QPushButton(&dialog);
    QColor chosen = current.colour;
    Paint(*colour, chosen);
    form->addRow(QStringLiteral("&Colour:"), colour);
    auto enable = [kind, colour] {
        colour->setEnabled(kind->currentData().toInt() == int(TPreviewFloor::Kind::Colour));
    };
    // Called once by hand, since the signal is connected after the starting choice was set.
    enable();
    QObject::connect(kind, &QComboBox::currentIndexChanged, &dialog, enable);
    QObject::connect(colour, &QPushButton::clicked, &dialog, [&] {
        const QColor c = QColorDialog::getColor(chosen, &dialog, QStringLiteral("Floor Colour"));
        // Cancelling the colour picker returns an invalid colour, which leaves the earlier one.
        if (c.isValid()) Paint(*colour, chosen = c);
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    form->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    TPreviewFloor f;
    f.kind = TPreviewFloor::Kind(kind->currentData().toInt());
    // For the other kinds the colour keeps the default of TPreviewFloor, and the one picked is
    // dropped.
    if (f.kind == TPreviewFloor::Kind::Colour) f.colour = chosen;
    return f;
}
