// How much of each colour the design needs: the table, its assumptions and its printing.
#pragma once

#include <QDialog>
#include <QString>
#include <memory>

#include "dialogs/save_place.h"
#include "model/materials.h"
#include "model/text_format.h"
#include "output/materials_printout.h"

class QLabel;
class QLineEdit;
class QPagedPaintDevice;
class QPushButton;
class QTableWidget;
class TAssumptionsEditor;
class TFabricLibrary;
class TRug;

// The "Materials" dialog: the strip, fabric and weight of each colour of the design, worked out
// again at once whenever an assumption is edited, and printed or saved as PDF or CSV.
class TMaterialsDialog : public QDialog {
    Q_OBJECT
public:
    // Takes the census of the rug's design as it stands; the rug is not kept. With a library of
    // fabrics (which must outlive the dialog) the rows are named by them and set against the shelf.
    TMaterialsDialog(QWidget* parent, const TRug& rug, const TFabricLibrary* fabrics = nullptr);
    ~TMaterialsDialog() override;

    const TMaterials& Materials() const { return materials_; }
    const TMaterialAssumptions& Assumptions() const { return assumptions_; }

    // Writes the table to path: CSV when the name ends in .csv, else PDF. Returns why it could
    // not, or an empty string. A failed save leaves an existing file as it was.
    QString SaveTo(const QString& path) const;
    // Lays the table out as a document on a page.
    void PrintOn(QPagedPaintDevice& device) const;
    // The shopping list: the fabrics that are short, printed or written as CSV (the reason, or
    // empty).
    void PrintShoppingList(QPagedPaintDevice& device) const;
    QString SaveShoppingList(const QString& path) const;

    QLabel* Title = nullptr;
    QLabel* Finished = nullptr;  // the size the layout lays
    QLabel* ToBuy = nullptr;     // the total with the spare
    QTableWidget* Table = nullptr;
    QLabel* Rule = nullptr;
    QLabel* Error = nullptr;
    QLineEdit* TakeUp = nullptr;
    QLineEdit* StripWidth = nullptr;
    QLineEdit* FabricWidth = nullptr;
    QLineEdit* StripLength = nullptr;
    QLineEdit* JoinAllowance = nullptr;
    QLineEdit* WoolOunces = nullptr;
    QLabel* PerLoop = nullptr;
    QPushButton* PrintButton = nullptr;
    QPushButton* SaveButton = nullptr;
    QPushButton* CloseButton = nullptr;
    QLabel* Shelf = nullptr;                 // each fabric against what is on hand
    QPushButton* PrintListButton = nullptr;  // the shopping list
    QPushButton* SaveListButton = nullptr;
    // Where Save and Print to File first offer the materials' file.
    TSavePlace Place;

private:
    // Reads the fields, works the estimate out again and shows it.
    void Recompute();
    // The table of the figures shown.
    void FillTable();
    void CmPrint();
    void CmSave();
    void CmPrintList();
    void CmSaveList();
    // The title, table, assumptions and rule of thumb as the printout lays them out.
    TMaterialsPaper Paper() const;

    std::unique_ptr<TAssumptionsEditor> editor_;
    TCensus census_;
    TMaterialAssumptions assumptions_;
    TMaterials materials_;
    // The figures shown: those of the last valid assumptions, kept while an edit is not valid.
    TMaterials shown_;
    TMaterialAssumptions shownAssumptions_;
    bool haveShown_ = false;
    text_format::TUnits units_;  // of the figures shown, saved and printed
    QString title_;
    const TFabricLibrary* fabrics_;  // null, or a library of at least one fabric
};

// Runs the dialog modally over parent for the rug's design.
void RunMaterialsDialog(QWidget* parent, const TRug& rug, const TSavePlace& place,
                        const TFabricLibrary* fabrics = nullptr);
