/*
 * Runs a modal dialog for the picture's view, format and size, then a save dialog for its path,
 * and returns the answers as one request. The view picks the default pixel size, and the format
 * decides whether pixels or paper can be set. The lambdas share the function's local variables by
 * reference, which holds because their signals arrive while the function is still running. One
 * flag among those variables keeps the program's own changes to the two sides from setting each
 * other off.
 */
#include "dialogs/export_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kMaxSide = 10000;

}  // namespace

std::optional<TExportRequest> RunExportDialog(QWidget* parent, const TExportDefaults& defaults) {
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Export Picture"));
    auto* form = new QFormLayout(&dialog);

    auto* view = new QComboBox(&dialog);
    view->addItem(QStringLiteral("Design view"));
    view->addItem(QStringLiteral("Realistic preview"));
    view->setCurrentIndex(defaults.preview ? 1 : 0);
    form->addRow(QStringLiteral("&Picture of:"), view);

    auto* format = new QComboBox(&dialog);
    // The format's code travels as the item's data, so reading the choice does not depend on the
    // order of the rows.
    for (const picture::TFormatRow& row : picture::kFormats)
        format->addItem(QString::fromLatin1(row.name), int(row.format));
    form->addRow(QStringLiteral("&Format:"), format);

    auto* width = new QSpinBox(&dialog);
    auto* height = new QSpinBox(&dialog);
    for (QSpinBox* s : {width, height}) {
        s->setRange(1, kMaxSide);
        s->setSuffix(QStringLiteral(" px"));
    }
    form->addRow(QStringLiteral("&Width:"), width);
    form->addRow(QStringLiteral("&Height:"), height);
    auto* keep = new QCheckBox(QStringLiteral("&Keep the rug's proportions"), &dialog);
    keep->setObjectName(QStringLiteral("keepProportions"));
    keep->setChecked(true);
    form->addRow(QString(), keep);

    auto* paper = new QComboBox(&dialog);
    const std::vector<QPageSize> papers = {QPageSize(QPageSize::A4), QPageSize(QPageSize::Letter),
                                           QPageSize(QPageSize::A3), QPageSize(QPageSize::Legal),
                                           QPageSize(QPageSize::Tabloid)};
    for (const QPageSize& p : papers) paper->addItem(p.name());
    // The first paper, A4, stays chosen when the default is invalid or matches none. The match
    // goes by size, not by name.
    int chosen = 0;
    for (size_t i = 0; i < papers.size(); ++i)
        if (defaults.paper.isValid() && papers[i].isEquivalentTo(defaults.paper)) chosen = static_cast<int>(i);
    paper->setCurrentIndex(chosen);
    form->addRow(QStringLiteral("P&aper:"), paper);

    // While the proportions are kept, either side follows the other at the default size's
    // proportions, which are the rug's with its margin; a side that would pass the largest
    // size holds the other back.
    bool following = false;
    // Height over width: 1600 by 1200 gives 0.75. An empty default size counts as square, so
    // follow never divides by zero.
    auto ratio = [&] {
        const QSize s = view->currentIndex() == 1 ? defaults.previewSize : defaults.flatSize;
        return s.width() > 0 && s.height() > 0 ? double(s.height()) / s.width() : 1.0;
    };
    auto follow = [&](QSpinBox* changed) {
        if (following || !keep->isChecked()) return;
        // setValue emits valueChanged at once. Without the flag the other side's handler would run
        // and write a rounded value back into the side being typed.
        following = true;
        const double r = ratio();
        auto side = [](double v) { return std::clamp(static_cast<int>(std::lround(v)), 1, kMaxSide); };
        if (changed == width) {
            height->setValue(side(width->value() * r));
            // The test uses the unclamped height. With a default of 1200 by 1600 the ratio is 4/3:
            // a width of 9000 asks for 12000, the height stops at 10000 and the width goes back to
            // 7500.
            if (std::lround(width->value() * r) > kMaxSide) width->setValue(side(kMaxSide / r));
        } else {
            width->setValue(side(height->value() / r));
            if (std::lround(height->value() / r) > kMaxSide) height->setValue(side(kMaxSide * r));
        }
        following = false;
    };
    auto sizes = [&] {
        const QSize s = view->currentIndex() == 1 ? defaults.previewSize : defaults.flatSize;
        // Both sides go in as a pair; without the flag, setting the height would move the width
        // just set.
        following = true;
        width->setValue(s.width());
        height->setValue(s.height());
        following = false;
    };
    QObject::connect(width, &QSpinBox::valueChanged, &dialog, [&] { follow(width); });
    QObject::connect(height, &QSpinBox::valueChanged, &dialog, [&] { follow(height); });
    QObject::connect(keep, &QCheckBox::toggled, &dialog, [&](bool on) {
        // The width counts as the side changed, so it stays and the height is fitted to it, unless
        // that height would pass the limit.
        if (on) follow(width);
    });
    // A PDF is sized by its paper, the other formats by pixels. Disabled controls keep their
    // values, and the request carries both.
    auto kinds = [&] {
        const bool pdf = format->currentData().toInt() == int(TPictureFormat::Pdf);
        width->setEnabled(!pdf);
        height->setEnabled(!pdf);
        keep->setEnabled(!pdf);
        paper->setEnabled(pdf);
    };
    // Called by hand for the starting state, since the signals connected below report later
    // changes only.
    sizes();
    kinds();
    QObject::connect(view, &QComboBox::currentIndexChanged, &dialog, sizes);
    QObject::connect(format, &QComboBox::currentIndexChanged, &dialog, kinds);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;

    TExportRequest r;
    r.preview = view->currentIndex() == 1;
    r.format = static_cast<TPictureFormat>(format->currentData().toInt());
    r.size = QSize(width->value(), height->value());
    // The box was filled from papers in the same order, so its index fits the vector.
    r.paper = papers[static_cast<size_t>(paper->currentIndex())];
    const QString suffix = QString::fromLatin1(picture::Row(r.format).suffix);
    const QString filter = format->currentText() + QStringLiteral(" (*.") + suffix + QLatin1Char(')');
    r.path = AskSavePath(parent, QStringLiteral("Export Picture"), defaults.place, QString(), {{filter, suffix}});
    if (r.path.isEmpty()) return std::nullopt;
    return r;
}
