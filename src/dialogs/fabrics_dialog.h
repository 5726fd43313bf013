// The "Fabrics" dialog: the braider's fabric library, kept as it is edited.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

#include "model/fabrics.h"

class QLabel;
class QPushButton;
class QTableWidget;
class TFabricEditor;
class TFabricShelf;

// Lists the library's fabrics with the swatch of the one selected; adds, edits and removes
// fabrics, imports another library's fabrics and exports this one. Every change is written to
// the library's file at once; a change that cannot be kept leaves the library as it was.
class TFabricsDialog : public QDialog {
    Q_OBJECT
public:
    TFabricsDialog(QWidget* parent, TFabricShelf& shelf);

    // The actions of the buttons.
    void CmAdd();
    void CmEdit();
    void CmRemove();
    void CmImport();
    void CmExport();

    // The file dialogs of import and export, and the editor's run; tests answer them.
    std::function<QString(bool save)> ChooseFile;
    std::function<bool(TFabricEditor&)> RunEditor;

    QTableWidget* List = nullptr;
    QLabel* Swatch = nullptr;
    QLabel* Details = nullptr;
    QLabel* Problem = nullptr;
    QPushButton* AddButton = nullptr;
    QPushButton* EditButton = nullptr;
    QPushButton* RemoveButton = nullptr;
    QPushButton* ImportButton = nullptr;
    QPushButton* ExportButton = nullptr;
    QPushButton* CloseButton = nullptr;

private:
    void Fill();
    void ShowSelected();
    int Selected() const;
    // Runs the editor on f; true with f as edited, its new photo copied in.
    bool Edit(const QString& caption, TFabric& f);
    // Puts library in use; tells the user why not, and answers whether it was kept.
    bool Keep(const TFabricLibrary& library);
    void Tell(const std::string& text);

    TFabricShelf& shelf_;
};

// Runs the dialog modally over parent on the library in use.
void RunFabricsDialog(QWidget* parent, TFabricShelf& shelf);

// A small picture of a fabric: its photo when it has one, else its colour, with the second
// colour beside it for a tweed or plaid.
QPixmap FabricPicture(const TFabric& fabric, const std::string& libraryPath, int side);
