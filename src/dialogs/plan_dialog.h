// The braiding plan of the design: its colours, every change in braiding order with a box to tick,
// the assumptions that price it, and its printing.
#pragma once

#include <QAbstractTableModel>
#include <QDialog>
#include <QHash>
#include <QIcon>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "dialogs/display_units.h"
#include "dialogs/save_place.h"
#include "model/braiding_plan.h"
#include "model/design.h"

class QLabel;
class QLineEdit;
class QPagedPaintDevice;
class QPushButton;
class QScrollArea;
class QTableView;
class QTableWidget;
class TAssumptionsEditor;
class TRug;

// The changes of a plan, one row each in braiding order; the first column a box the braider
// ticks as each change is made.
class TPlanChangesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TPlanChangesModel(QObject* parent) : QAbstractTableModel(parent) {}
    // Shows the plan's runs; the ticks are kept while the runs stay the same.
    void Show(const TBraidingPlan& plan);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The run a row shows.
    const TPlanRun& Run(int row) const { return runs_[static_cast<size_t>(row)]; }
    const std::vector<TPlanRun>& Runs() const { return runs_; }
    // The ticks, one a row.
    const std::vector<bool>& Done() const { return done_; }
    // Puts back ticks made on the rows of runs, when they are the rows shown.
    void Restore(const std::vector<TPlanRun>& runs, const std::vector<bool>& done);

private:
    QIcon Swatch(const TPlanFabric& f) const;

    std::vector<TPlanRun> runs_;
    std::vector<bool> done_;
    int shape_ = 0;
    text_format::TUnits units_ = DisplayUnits();
    const TBraidingPlan* names_ = nullptr;  // the plan shown, when it names fabrics from a library
    bool multicolour_ = false;
    mutable QHash<QString, QIcon> swatches_;
};

// The "Braiding Plan" dialog: the plan worked out again at once whenever an assumption is edited,
// and printed or saved as PDF or CSV.
class TPlanDialog : public QDialog {
    Q_OBJECT
public:
    // Takes the plan of the rug's design as it stands; the rug is not kept.
    // With a library of fabrics (which must outlive the dialog), the fabrics are named by it.
    TPlanDialog(QWidget* parent, const TRug& rug, const TFabricLibrary* fabrics = nullptr);
    ~TPlanDialog() override;

    const TBraidingPlan& Plan() const { return plan_; }

    // Writes the plan to path: CSV when the name ends in .csv, else PDF. Returns why it could not,
    // or an empty string. A failed save leaves an existing file as it was.
    QString SaveTo(const QString& path) const;
    // Lays the plan out on the device's pages; returns the number of pages.
    int PrintOn(QPagedPaintDevice& device) const;

    QLabel* Title = nullptr;
    QLabel* Start = nullptr;
    QLabel* Checks = nullptr;
    QTableWidget* Colours = nullptr;
    QTableView* Changes = nullptr;
    TPlanChangesModel* Model = nullptr;
    QLabel* Error = nullptr;
    QLineEdit* TakeUp = nullptr;
    QLineEdit* StripLength = nullptr;
    QLineEdit* JoinAllowance = nullptr;
    QLabel* PerLoop = nullptr;
    QPushButton* PrintButton = nullptr;
    QPushButton* SaveButton = nullptr;
    QPushButton* CloseButton = nullptr;
    // Everything but the buttons.
    QScrollArea* Scroll = nullptr;
    // Where Save and Print to File first offer the plan's file.
    TSavePlace Place;

private:
    // Reads the fields, prices the plan again and shows it.
    void Recompute();
    void FillColours();
    // Room for everything, as far as the screen allows.
    void OpeningSize();
    void CmPrint();
    void CmSave();

    std::unique_ptr<TAssumptionsEditor> editor_;
    text_format::TUnits units_;  // of the figures shown and saved
    TBraidingPlan plan_;
    // What is shown: the plan priced with the last valid assumptions, kept while an edit is not.
    TBraidingPlan shown_;
    bool haveShown_ = false;
};

// The ticks of the Done column, kept from one opening of the dialog to the next for the design
// they were made on: the braider closes the plan between sessions at the work table.
struct TPlanTicks {
    std::optional<TDesign> design;
    QString file;
    std::vector<TPlanRun> runs;
    std::vector<bool> done;
};

// Runs the dialog modally over parent for the rug's design, with the ticks made on it before
// when the design (and its file) is the one they were made on; keeps them in ticks on Close.
void RunPlanDialog(QWidget* parent, const TRug& rug, const TSavePlace& place, TPlanTicks& ticks,
                   const TFabricLibrary* fabrics = nullptr);
