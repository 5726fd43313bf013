#include "dialogs/design_dialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <iterator>

#include "dialogs/dialog_icon.h"
#include "dialogs/display_units.h"
#include "model/design_names.h"
#include "model/format_rules.h"

namespace {

// Characters the user may type into a size; the program may show a longer text.
constexpr int kTypedLength = 6;

// The code becomes the button's id in the group, so checkedId later gives the record's code
// directly.
QRadioButton* AddButton(QButtonGroup* group, int code, const QString& text, QWidget* parent) {
    auto* b = new QRadioButton(text, parent);
    group->addButton(b, code);
    return b;
}

// One radio button of a group box: where the dialog keeps it, and its text.
struct TChoice {
    // Points to the dialog's own member, which ChoiceBox fills in once the button is made.
    QRadioButton** button;
    const char* text;
};

// A group box of radio buttons one under the other, coded from 0 in the order given; stretch
// keeps them at the top of a box taller than they need.
QGroupBox* ChoiceBox(QWidget* parent, const QString& title, QButtonGroup*& group,
                     std::initializer_list<TChoice> choices, bool stretch) {
    // The box is parent to the buttons and to the group, so both go with it. The group is handed
    // back through the reference for Check and Choice to use.
    auto* box = new QGroupBox(title, parent);
    group = new QButtonGroup(box);
    auto* v = new QVBoxLayout(box);
    int code = 0;
    for (const TChoice& c : choices) {
        *c.button = AddButton(group, code++, QString::fromLatin1(c.text), box);
        v->addWidget(*c.button);
    }
    if (stretch) v->addStretch(1);
    return box;
}

// Checks the button of code, or none when the group has no button of that code.
void Check(QButtonGroup* group, int code) {
    // An exclusive group does not let its checked button be unchecked, so exclusiveness is lifted
    // while all are cleared. With codes 0 to 3, a code of 7 finds no button and leaves none
    // checked.
    group->setExclusive(false);
    for (QAbstractButton* b : group->buttons()) b->setChecked(false);
    if (QAbstractButton* b = group->button(code)) b->setChecked(true);
    group->setExclusive(true);
}

// A size kept in inches, shown in the unit.
void Show(QLineEdit* edit, float value, text_format::TUnits units) {
    if (units == text_format::TUnits::Centimetres)
        value = static_cast<float>(static_cast<double>(value) * text_format::kCmPerInch);
    const QString text = QString::fromStdString(format::FormatSize(value));
    // A longer text stays whole; the typing limit returns once the user has shortened it.
    edit->setMaxLength(std::max<int>(kTypedLength, text.size()));
    edit->setText(text);
}

// The size typed into edit in the unit, in inches as a 32-bit real; beyond the float range it is
// an infinity.
float Read(const QLineEdit* edit, text_format::TUnits units) {
    double v = format::TextToReal(edit->text().toStdString());
    if (units == text_format::TUnits::Centimetres) v /= text_format::kCmPerInch;
    if (std::isnan(v)) return NAN;
    if (v > FLT_MAX) return INFINITY;
    if (v < -FLT_MAX) return -INFINITY;
    return static_cast<float>(v);
}

}  // namespace

TDialogo::TDialogo(QWidget* parent, int resId, int16_t* sh, int16_t* ma, float* wi, float* he, int16_t* co, int16_t* pr)
    : QDialog(parent),
      shape(sh),
      material(ma),
      width(wi),
      height(he),
      coloring(co),
      product(pr),
      units_(DisplayUnits()) {
    setObjectName(QStringLiteral("dialog%1").arg(resId));
    setWindowTitle(QStringLiteral("Determine MATERIAL, SHAPE and SIZE"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* middle = new QVBoxLayout;
    middle->addWidget(BuildMaterial());
    middle->addWidget(BuildSize());
    auto* right = new QVBoxLayout;
    right->addWidget(BuildColoring());
    right->addWidget(BuildProduct());
    auto* columns = new QHBoxLayout;
    columns->addWidget(BuildShape());
    columns->addLayout(middle);
    columns->addLayout(right);

    OkButton = new QPushButton(QStringLiteral("OK"), this);
    OkButton->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OkButton);
    buttons->addStretch(1);
    buttons->addWidget(CancelButton);
    buttons->addStretch(1);

    auto* all = new QVBoxLayout(this);
    all->addLayout(columns);
    all->addLayout(buttons);
    all->setSizeConstraint(QLayout::SetFixedSize);

    connect(OkButton, &QPushButton::clicked, this, &TDialogo::CmOk);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    SetTabOrder();
}

QGroupBox* TDialogo::BuildShape() {
    auto* box = new QGroupBox(QStringLiteral("Shape"), this);
    Shape = new QButtonGroup(box);
    QRadioButton** buttons[design_names::kShapes] = {&Ov, &Ro, &Re, &Re2};
    for (int code = 0; code < design_names::kShapes; ++code)
        *buttons[code] = AddButton(Shape, code, QString::fromLatin1(design_names::Shape(code)->button), box);

    // The second rectangle is the one with fringes; the words stand under its button's text.
    auto* fringes = new QLabel(QStringLiteral("with Fringes"), box);
    const int indent = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                       style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
    fringes->setContentsMargins(indent, 0, 0, 0);
    auto* fringed = new QVBoxLayout;
    fringed->setSpacing(0);
    fringed->addWidget(Re2);
    fringed->addWidget(fringes);

    auto* grid = new QGridLayout(box);
    const char* icons[] = {"IC_OVAL", "IC_ROUND", "IC_RECT", "IC_RECTFRI"};
    QRadioButton* plain[] = {Ov, Ro, Re};
    for (int i = 0; i < 4; ++i) {
        grid->addWidget(DialogIconLabel(QString::fromLatin1(icons[i]), box), i, 0, Qt::AlignTop);
        if (i < 3)
            grid->addWidget(plain[i], i, 1, Qt::AlignVCenter);
        else
            grid->addLayout(fringed, i, 1, Qt::AlignTop);
    }
    grid->setRowStretch(4, 1);
    return box;
}

QGroupBox* TDialogo::BuildMaterial() {
    return ChoiceBox(this, QStringLiteral("Material"), Material,
                     {{&Wo, design_names::Material(0)->button},
                      {&Co, design_names::Material(1)->button},
                      {&Po, design_names::Material(2)->button}},
                     false);
}

QGroupBox* TDialogo::BuildSize() {
    auto* box = new QGroupBox(QStringLiteral("Size"), this);
    Width = new QLineEdit(box);
    Height = new QLineEdit(box);
    auto* v = new QVBoxLayout(box);
    const struct {
        const char* label;
        QLineEdit* edit;
    } rows[] = {{"Width:", Width}, {"Length:", Height}};
    for (const auto& row : rows) {
        auto* label = new QLabel(QString::fromLatin1(row.label), box);
        label->setBuddy(row.edit);
        row.edit->setMaxLength(kTypedLength);
        // Wide enough for the six characters the user may type.
        row.edit->setFixedWidth(row.edit->fontMetrics().horizontalAdvance(QStringLiteral("0000.00")) + 12);
        QLineEdit* edit = row.edit;
        connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& t) {
            if (t.size() <= kTypedLength) edit->setMaxLength(kTypedLength);
        });
        auto* indented = new QHBoxLayout;
        indented->addSpacing(label->fontMetrics().horizontalAdvance(QStringLiteral("Wid")));
        indented->addWidget(row.edit);
        indented->addStretch(1);
        v->addWidget(label);
        v->addLayout(indented);
    }
    // The unit the sizes are shown and typed in; the design keeps inches whatever it is.
    Units = new QButtonGroup(box);
    Inches = new QRadioButton(QStringLiteral("Inches"), box);
    Centimetres = new QRadioButton(QStringLiteral("Centimetres"), box);
    Units->addButton(Inches, static_cast<int>(text_format::TUnits::Inches));
    Units->addButton(Centimetres, static_cast<int>(text_format::TUnits::Centimetres));
    v->addWidget(Inches);
    v->addWidget(Centimetres);
    connect(Units, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on) ChangeUnits();
    });
    v->addStretch(1);
    return box;
}

QGroupBox* TDialogo::BuildColoring() {
    return ChoiceBox(this, QStringLiteral("Coloring"), Coloring, {{&So, "Solid Turns"}, {&Mu, "Multicolor"}}, false);
}

QGroupBox* TDialogo::BuildProduct() {
    return ChoiceBox(this, QStringLiteral("Product to design:"), Product,
                     {{&Ru, design_names::Product(0)->button},
                      {&Ch, design_names::Product(1)->button},
                      {&St, design_names::Product(2)->button},
                      {&Pl, design_names::Product(3)->button}},
                     true);
}

// The keyboard goes through the controls in the order of the dialog's template: the two
// buttons, the shapes, the materials, the two sizes, the colourings, the products.
void TDialogo::SetTabOrder() {
    QWidget* order[] = {OkButton, CancelButton, Ov,          Ro, Re, Re2, Wo, Co, Po, Width,
                        Height,   Inches,       Centimetres, So, Mu, Ru,  Ch, St, Pl};
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void TDialogo::showEvent(QShowEvent* e) {
    // A spontaneous event comes from the window system, for instance when a minimized window is
    // restored. Loading the record then would wipe out what the user has entered.
    if (!e->spontaneous()) SetupWindow();
    QDialog::showEvent(e);
}

void TDialogo::SetupWindow() {
    Check(Shape, *shape);
    Check(Material, *material);
    Check(Coloring, *coloring);
    Check(Product, *product);
    (units_ == text_format::TUnits::Centimetres ? Centimetres : Inches)->setChecked(true);
    Show(Width, *width, units_);
    Show(Height, *height, units_);
}

void TDialogo::ChangeUnits() {
    const auto chosen = static_cast<text_format::TUnits>(Units->checkedId());
    if (chosen == units_) return;
    const float w = Read(Width, units_), h = Read(Height, units_);
    units_ = chosen;
    // What is no size stays as typed, for the check at OK to name.
    if (std::isfinite(w) && w > 0) Show(Width, w, units_);
    if (std::isfinite(h) && h > 0) Show(Height, h, units_);
}

SRug TDialogo::Choice() const {
    SRug choice;
    choice.shape = *shape;
    choice.material = *material;
    choice.coloring = *coloring;
    choice.design = *product;
    const struct {
        QButtonGroup* group;
        int16_t& code;
    } groups[] = {
        {Shape, choice.shape}, {Material, choice.material}, {Coloring, choice.coloring}, {Product, choice.design}};
    for (const auto& g : groups)
        if (g.group->checkedId() >= 0) g.code = static_cast<int16_t>(g.group->checkedId());
    choice.width = Read(Width, units_);
    choice.height = Read(Height, units_);
    return choice;
}

void TDialogo::CmOk() {
    const SRug choice = Choice();
    const format::TSizeProblem problem = format::CheckSize(choice);
    if (problem.field != format::TSizeField::None) {
        QLineEdit* edit = problem.field == format::TSizeField::Width ? Width : Height;
        QMessageBox::warning(this, windowTitle(), QString::fromStdString(problem.text));
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
        return;
    }
    *shape = choice.shape;
    *material = choice.material;
    *coloring = choice.coloring;
    *product = choice.design;
    *width = choice.width;
    *height = choice.height;
    SetDisplayUnits(units_);
    accept();
}
