/*
 * Edits one fabric in a dialog, in metric or imperial units as the display setting says, while the
 * record itself keeps inches, yards and ounces per yard. The constructor fills the fields and
 * remembers the figures as the boxes show them; Read compares against those to tell which the user
 * changed. Pressing OK goes through done, which lets the dialog close only if Read can make a
 * valid fabric. Photo choices are held apart from the fields, as a new path or a removal mark.
 */
#include "dialogs/fabric_editor.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/display_units.h"
#include "model/materials.h"

namespace {

constexpr int kPhotoSide = 96;

QDoubleSpinBox* Amount(QWidget* parent, double value, double max, const QString& suffix) {
    auto* box = new QDoubleSpinBox(parent);
    // The range must be set before the value, because a spin box starts with a maximum of 99.99
    // and would cut a larger value down to it.
    box->setRange(0, max);
    box->setDecimals(2);
    box->setValue(value);
    box->setSuffix(suffix);
    // 0 is a figure not known, for which the general assumption stands in.
    box->setSpecialValueText(QStringLiteral("not known"));
    return box;
}

}  // namespace

namespace fabric_units {

// A weight per square metre is a weight per yard of the fabric's width spread over that width;
// a fabric of no known width is taken as wide as the general assumption.
double WidthOrAssumed(double widthInches) { return widthInches > 0 ? widthInches : TMaterialAssumptions().fabricWidth; }

// The weight of one yard of cloth divided by that yard's area; the division by 100 turns
// centimetres into metres. For 16 oz at 60 in wide, about 453.6 g lie on 0.9144 by 1.524 m, which
// is about 325.5 g per square metre.
double GramsPerSquareMetre(double ouncesPerYard, double widthInches) {
    return ouncesPerYard * kGramsPerOunce / (kMetresPerYard * WidthOrAssumed(widthInches) * kCmPerInch / 100);
}

// The inverse of GramsPerSquareMetre, but only at the same width: 325.5 g per square metre gives
// 16 oz at 60 in and 8 oz at 30 in.
double OuncesPerYard(double gramsPerSquareMetre, double widthInches) {
    return gramsPerSquareMetre * kMetresPerYard * WidthOrAssumed(widthInches) * kCmPerInch / 100 / kGramsPerOunce;
}

}  // namespace fabric_units

// Takes RRGGBB with or without one leading #, and leaves out untouched when it returns false.
// "#00007F" becomes 127, which splits into red 0, green 0 and blue 127.
bool ParseColourText(const QString& text, TColor& out) {
    QString t = text.trimmed();
    if (t.startsWith(QLatin1Char('#'))) t.remove(0, 1);
    if (t.size() != 6) return false;
    bool ok = false;
    const uint v = t.toUInt(&ok, 16);
    if (!ok) return false;
    out = TColor(static_cast<int>(v >> 16 & 0xff), static_cast<int>(v >> 8 & 0xff), static_cast<int>(v & 0xff));
    return true;
}

// QColor names the colour as #rrggbb; the # is dropped, and ParseColourText reads the result back
// to the same colour.
QString ColourText(TColor c) { return QColor(c.r, c.g, c.b).name(QColor::HexRgb).mid(1).toUpper(); }

TFabricEditor::TFabricEditor(QWidget* parent, const QString& caption, const TFabric& fabric,
                             const QString& swatchFolder)
    : QDialog(parent), fabric_(fabric), metric_(DisplayUnits() == text_format::TUnits::Centimetres) {
    setWindowTitle(caption);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // CmPhoto asks for a path through this function, and an empty answer means that no photo was
    // chosen.
    ChoosePhoto = [this] {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Swatch photo"), QString(),
                                            QStringLiteral("Photos (*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG)"));
    };
    Name = new QLineEdit(QString::fromStdString(fabric.name), this);
    Colour = new QLineEdit(ColourText(fabric.identity.colour), this);
    Kind = new QComboBox(this);
    // The place in this list is the kind's code, 0 for plain, and Read stores the index as it is.
    // Reordering the items would change what a fabric's kind means.
    Kind->addItems({QStringLiteral("Plain"), QStringLiteral("Tweed"), QStringLiteral("Plaid")});
    Kind->setCurrentIndex(fabric.identity.Normal().kind);
    Second = new QLineEdit(ColourText(fabric.identity.second), this);
    if (metric_) {
        Weight = Amount(this, fabric_units::GramsPerSquareMetre(fabric.ouncesPerYard, fabric.widthInches), 5000,
                        QStringLiteral(" g/m\u00B2"));
        Width = Amount(this, fabric.widthInches * fabric_units::kCmPerInch, 500, QStringLiteral(" cm"));
        OnHand = Amount(this, fabric.onHandYards * fabric_units::kMetresPerYard, 10000, QStringLiteral(" m"));
    } else {
        Weight = Amount(this, fabric.ouncesPerYard, 100, QStringLiteral(" oz per yard"));
        Width = Amount(this, fabric.widthInches, 200, QStringLiteral(" in"));
        OnHand = Amount(this, fabric.onHandYards, 10000, QStringLiteral(" yd"));
    }
    // Taken from the boxes, not from the fabric, because a box rounds to two decimals. 3 yd on
    // hand shows as 2.74 m, which would read back as about 2.9965 yd; comparing with the box's own
    // value shows that nobody touched it.
    shownWeight_ = Weight->value();
    shownWidth_ = Width->value();
    shownOnHand_ = OnHand->value();
    // None on hand is a real amount, so 0 is shown as a number here and not as "not known".
    OnHand->setSpecialValueText(QString());
    Note = new QLineEdit(QString::fromStdString(fabric.note), this);
    Photo = new QLabel(this);
    Photo->setFixedSize(kPhotoSide, kPhotoSide);
    Photo->setAlignment(Qt::AlignCenter);
    Photo->setFrameShape(QFrame::StyledPanel);
    PhotoButton = new QPushButton(QStringLiteral("&Photo..."), this);
    NoPhotoButton = new QPushButton(QStringLiteral("No photo"), this);
    Error = new QLabel(this);
    Error->setStyleSheet(QStringLiteral("color: #b00000"));
    Error->setWordWrap(true);
    Error->hide();

    auto* colourRow = new QHBoxLayout;
    colourRow->addWidget(Colour);
    auto* pickColour = new QPushButton(QStringLiteral("C&hoose..."), this);
    colourRow->addWidget(pickColour);
    auto* secondRow = new QHBoxLayout;
    secondRow->addWidget(Second);
    auto* pickSecond = new QPushButton(QStringLiteral("Ch&oose..."), this);
    secondRow->addWidget(pickSecond);
    auto* photoButtons = new QVBoxLayout;
    photoButtons->addWidget(PhotoButton);
    photoButtons->addWidget(NoPhotoButton);
    photoButtons->addStretch();
    auto* photoRow = new QHBoxLayout;
    photoRow->addWidget(Photo);
    photoRow->addLayout(photoButtons);
    photoRow->addStretch();

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Name:"), Name);
    form->addRow(QStringLiteral("&Color:"), colourRow);
    form->addRow(QStringLiteral("&Kind:"), Kind);
    form->addRow(QStringLiteral("&Second color:"), secondRow);
    form->addRow(QStringLiteral("&Weight:"), Weight);
    form->addRow(QStringLiteral("Wi&dth:"), Width);
    form->addRow(QStringLiteral("On h&and:"), OnHand);
    form->addRow(QStringLiteral("No&te:"), Note);
    form->addRow(QStringLiteral("Swatch:"), photoRow);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(Error);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(pickColour, &QPushButton::clicked, this, [this] { PickColour(Colour); });
    connect(pickSecond, &QPushButton::clicked, this, [this] { PickColour(Second); });
    connect(Kind, &QComboBox::currentIndexChanged, this, &TFabricEditor::KindChanged);
    connect(PhotoButton, &QPushButton::clicked, this, &TFabricEditor::CmPhoto);
    // Removal and a new photo exclude each other: this drops the path chosen, and CmPhoto takes
    // the removal mark off again.
    connect(NoPhotoButton, &QPushButton::clicked, this, [this] {
        newPhoto_.clear();
        removed_ = true;
        ShowPhoto(QString());
    });
    // The kind was set before its signal was connected, so the second colour's state is brought
    // into line by hand.
    KindChanged();
    // The fabric keeps its photo as a name within swatchFolder. Without a name the path must stay
    // empty, or the folder itself would be looked up as a photo.
    ShowPhoto(fabric.swatch.empty() ? QString() : QDir(swatchFolder).filePath(QString::fromStdString(fabric.swatch)));
}

// A plain fabric has no second colour to edit; the text stays in the disabled field and comes back
// into use with another kind.
void TFabricEditor::KindChanged() { Second->setEnabled(Kind->currentIndex() != 0); }

void TFabricEditor::PickColour(QLineEdit* field) {
    TColor c;
    // The result may be ignored: a text that is no colour leaves c as it was made, and the picker
    // opens on that.
    ParseColourText(field->text(), c);
    const QColor chosen = QColorDialog::getColor(QColor(c.r, c.g, c.b), this);
    // Cancelling the picker gives an invalid colour, and the field keeps its text.
    if (chosen.isValid()) field->setText(ColourText(TColor(chosen.red(), chosen.green(), chosen.blue())));
}

void TFabricEditor::CmPhoto() {
    const QString path = ChoosePhoto ? ChoosePhoto() : QString();
    if (path.isEmpty()) return;
    QImageReader reader(path);
    const QByteArray format = reader.format();
    // A file that cannot be read has an empty format and is refused here too. A refusal returns
    // before anything is changed, so the earlier photo or removal stands.
    if (format != "png" && format != "jpeg") {
        Error->setText(QStringLiteral("%1 is not a PNG or JPEG photo.").arg(path));
        Error->show();
        return;
    }
    Error->hide();
    // The path is only remembered; Read does not write it into the fabric.
    newPhoto_ = path;
    removed_ = false;
    ShowPhoto(path);
}

void TFabricEditor::ShowPhoto(const QString& path) {
    const QImage image = path.isEmpty() ? QImage() : QImage(path);
    // An empty path and a file that will not load both give a null image; the text tells them
    // apart.
    if (image.isNull()) {
        Photo->setPixmap(QPixmap());
        Photo->setText(path.isEmpty() ? QStringLiteral("no photo") : QStringLiteral("photo not found"));
        return;
    }
    // Four pixels less than the label leave room for its frame. A photo of 1600 by 1200 becomes 92
    // by 69.
    Photo->setPixmap(QPixmap::fromImage(
        image.scaled(kPhotoSide - 4, kPhotoSide - 4, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

bool TFabricEditor::Read(TFabric& out, QString& why) const {
    // Work goes on in a copy that starts from the fabric given, so members without a field keep
    // their values. out is written only after the last check; on failure it is unchanged and why
    // holds the reason.
    TFabric f = fabric_;
    f.name = Name->text().trimmed().toStdString();
    f.identity.kind = Kind->currentIndex();
    if (!ParseColourText(Colour->text(), f.identity.colour)) {
        why = QStringLiteral("The color is six hex digits, such as 00007F.");
        return false;
    }
    // The second colour's text is not read for a plain fabric, so a bad text left in the disabled
    // field cannot block OK.
    if (f.identity.kind != 0 && !ParseColourText(Second->text(), f.identity.second)) {
        why = QStringLiteral("The second color is six hex digits, such as FFFFFF.");
        return false;
    }
    f.identity = f.identity.Normal();
    // A figure left as it was shown keeps its value exactly: the units' round trip would move it.
    if (Width->value() != shownWidth_)
        f.widthInches = metric_ ? Width->value() / fabric_units::kCmPerInch : Width->value();
    if (OnHand->value() != shownOnHand_)
        f.onHandYards = metric_ ? OnHand->value() / fabric_units::kMetresPerYard : OnHand->value();
    // This must follow the width, which the conversion uses. In metric the box holds a weight per
    // area, so a new width alone changes the ounces per yard: halving 60 in turns 16 oz into 8. In
    // imperial the box is already per yard, and the width does not matter.
    if (Weight->value() != shownWeight_ || (metric_ && Width->value() != shownWidth_))
        f.ouncesPerYard = metric_ ? fabric_units::OuncesPerYard(Weight->value(), f.widthInches) : Weight->value();
    f.note = Note->text().toStdString();
    if (removed_) f.swatch.clear();
    // The check comes last because it judges the finished fabric; an empty text means it passed.
    if (const std::string e = TFabricLibrary::CheckOne(f); !e.empty()) {
        why = QString::fromStdString(e);
        return false;
    }
    out = f;
    return true;
}

// A fabric the fields cannot give keeps the dialog open, with the reason under the fields.
void TFabricEditor::done(int result) {
    // Both accept and reject end here, but only OK is checked, so Cancel closes whatever the
    // fields hold. The fabric read is a trial and is dropped; another Read gives it again from the
    // same fields.
    if (result == QDialog::Accepted) {
        TFabric f;
        QString why;
        if (!Read(f, why)) {
            Error->setText(why);
            Error->show();
            return;
        }
    }
    QDialog::done(result);
}
