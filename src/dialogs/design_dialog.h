// The product, shape and size dialog: edits the design record's choices in place.
#pragma once

#include <QDialog>
#include <cstdint>

#include "model/rug.h"
#include "model/text_format.h"

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The modal dialog in which the user chooses shape, material, size, colouring and product. It
// shows the record's values when it opens and writes them back only when OK is pressed with
// sizes the design can be made in.
class TDialogo : public QDialog {
    Q_OBJECT

public:
    // sh, ma, wi, he, co and pr point to the record's shape, material, width, height, colouring
    // and product; the dialog does not own them.
    TDialogo(QWidget* parent, int resId, int16_t* sh, int16_t* ma, float* wi, float* he, int16_t* co, int16_t* pr);

    // Shows the record's values: the button of each code (none for a code outside its group)
    // and the two sizes with two decimals.
    void SetupWindow();
    // Answers OK: writes the choice and closes, or names the size that cannot be made and
    // stays open with that field selected.
    void CmOk();
    // The record as the controls now choose it: the checked codes (the record's own where a
    // group has none checked) and the whole text of each size converted.
    SRug Choice() const;

    // The controls, for the tests and the tab order.
    QRadioButton *Ov, *Ro, *Re, *Re2;
    QRadioButton *Wo, *Co, *Po;
    QRadioButton *So, *Mu;
    QRadioButton *Ru, *Ch, *St, *Pl;
    QLineEdit *Width, *Height;
    QRadioButton *Inches, *Centimetres;  // the unit the sizes are shown and typed in
    QPushButton *OkButton, *CancelButton;

protected:
    void showEvent(QShowEvent* e) override;

private:
    // Shows the sizes again in the unit now checked, as the user typed them.
    void ChangeUnits();

    QGroupBox* BuildShape();
    QGroupBox* BuildMaterial();
    QGroupBox* BuildSize();
    QGroupBox* BuildColoring();
    QGroupBox* BuildProduct();
    void SetTabOrder();

    int16_t* shape;
    int16_t* material;
    float* width;
    float* height;
    int16_t* coloring;
    int16_t* product;
    QButtonGroup *Shape, *Material, *Coloring, *Product, *Units;
    text_format::TUnits units_;
};
