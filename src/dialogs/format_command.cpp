#include "dialogs/format_command.h"

#include <QMessageBox>
#include <QString>

#include "dialogs/design_dialog.h"
#include "model/format_rules.h"
#include "model/rug.h"

namespace {
constexpr int kDesignDialog = 220;
}

bool RunFormatCommand(QWidget* parent, TRug& rug, std::string& status) {
    status.clear();
    rug.PrimerMulti(1);
    const SRug before = rug.Rug;
    const int32_t placas = rug.totalPlacas;

    TDialogo dialog(parent, kDesignDialog, rug.Shape(), rug.Material(), rug.Width(), rug.Height(), rug.Coloring(),
                    rug.Design());
    if (dialog.exec() != QDialog::Accepted) return false;

    const format::TFormatOutcome out = format::ApplyFormatRules(before, rug.Rug);
    status = out.status;
    if (!rug.Asigna(out.flag)) {
        // The new distribution was refused: the design goes back to what it was, with the loop
        // count of its own layout.
        rug.Rug = before;
        rug.totalPlacas = placas;
        status.clear();
        QMessageBox::warning(parent, QStringLiteral("Warning"),
                             QStringLiteral("Rug to Big! Maximun size allowed 200\"x300\"\n"
                                            "The design is left as it was."));
    }
    rug.PrimerMulti(rug.Multicolor() ? 1 : 0);
    return true;
}
