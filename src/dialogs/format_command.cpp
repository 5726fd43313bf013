#include "dialogs/format_command.h"

#include "dialogs/design_dialog.h"
#include "dialogs/display_units.h"
#include "model/format_rules.h"
#include "model/materials.h"
#include "model/rug.h"
#include "platform/window.h"
#include "ui/rug_warnings.h"

namespace {
constexpr int kDesignDialog = 220;
}

bool RunFormatCommand(QWidget* parent, TRug& rug, TWindow& window, std::string& status) {
    status.clear();
    rug.PrimerMulti(1);
    SRug& record = rug.Value().Rug;
    const SRug before = record;

    TDialogo dialog(parent, kDesignDialog, &record.shape, &record.material, &record.width, &record.height,
                    &record.coloring, &record.design);
    if (dialog.exec() != QDialog::Accepted) return false;

    const format::TFormatOutcome out = format::ApplyFormatRules(before, record);
    status = out.status;
    // A multicolour design too large for a distribution is put back as it was before the
    // dialog, and the user is told so.
    // The layout lays whole braid widths: the braider is told the size the rug will come out.
    const TFinishedSize finished = FinishedSize(record);
    status += (status.empty() ? "" : " ") + FinishedText(finished.width, finished.length, DisplayUnits());
    if (!rug_warnings::AsignaDiseno(rug, before, out.flag, window)) status.clear();
    rug.PrimerMulti(record.coloring == 1 ? 1 : 0);
    return true;
}
