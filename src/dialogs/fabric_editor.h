// One fabric's fields: its name, what it is, its weight, width and amount on hand, a note and
// its swatch photo.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

#include "model/fabrics.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TFabricEditor : public QDialog {
    Q_OBJECT
public:
    // swatchFolder is where the fabric's photo is; the fabric is not kept.
    TFabricEditor(QWidget* parent, const QString& caption, const TFabric& fabric, const QString& swatchFolder);

    // The fabric as the fields give it, or false with why it cannot be one.
    bool Read(TFabric& out, QString& why) const;
    // A photo chosen here, to be copied into the library's folder; empty when none was.
    const QString& NewPhoto() const { return newPhoto_; }
    bool PhotoRemoved() const { return removed_; }

    // Asks for a photo file; tests answer it.
    std::function<QString()> ChoosePhoto;

    QLineEdit* Name = nullptr;
    QLineEdit* Colour = nullptr;
    QComboBox* Kind = nullptr;
    QLineEdit* Second = nullptr;
    QDoubleSpinBox* Weight = nullptr;
    QDoubleSpinBox* Width = nullptr;
    QDoubleSpinBox* OnHand = nullptr;
    QLineEdit* Note = nullptr;
    QLabel* Photo = nullptr;
    QLabel* Error = nullptr;
    QPushButton* PhotoButton = nullptr;
    QPushButton* NoPhotoButton = nullptr;

    void done(int result) override;

private:
    void PickColour(QLineEdit* field);
    void CmPhoto();
    void ShowPhoto(const QString& path);
    void KindChanged();

    TFabric fabric_;
    bool metric_;  // the figures in centimetres, metres and grams per square metre
    double shownWeight_ = 0, shownWidth_ = 0, shownOnHand_ = 0;
    QString newPhoto_;
    bool removed_ = false;
};

// A fabric's figures in the metric units the editor shows in centimetres.
namespace fabric_units {
inline constexpr double kCmPerInch = 2.54;
inline constexpr double kMetresPerYard = 0.9144;
inline constexpr double kGramsPerOunce = 28.349523125;
double GramsPerSquareMetre(double ouncesPerYard, double widthInches);
double OuncesPerYard(double gramsPerSquareMetre, double widthInches);
}  // namespace fabric_units

// "00007F" or "#00007F" as a colour.
bool ParseColourText(const QString& text, TColor& out);
QString ColourText(TColor c);
