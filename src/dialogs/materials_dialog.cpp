/*
 * Works out how much strip, fabric and weight each colour of a rug needs, shows it in a table and
 * prints or saves it. The constructor takes the census of the design once; each edit of an
 * assumption runs Recompute, which estimates from that census and refills the labels and the
 * table. The latest estimate and the last valid one are kept apart: the window shows the valid
 * one, while printing and saving use the latest and are enabled just while it has no error.
 * Printed pages and PDF files share one layout, built by Paper, and CSV comes straight from the
 * estimate.
 */
#include "dialogs/materials_dialog.h"

#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "dialogs/assumptions_editor.h"
#include "dialogs/display_units.h"
#include "model/rug.h"
#include "model/shelf_check.h"
#include "model/text_format.h"
#include "output/materials_printout.h"
#include "platform/file_io.h"
#include "platform/printable.h"
#include "platform/qt/page_size.h"

namespace {

// Both heading lists run in the same order as the table: the fabric first, then the five figures
// in the order Cells returns them. A column added to one list has to be added to the other and to
// Cells.
const char* const kColumns[] = {"Fabric", "Loops", "Feet of strip", "Strips", "Yards", "Pounds"};
const char* const kMetricColumns[] = {"Fabric", "Loops", "Metres of strip", "Strips", "Metres", "Kilograms"};
const char* Column(int c, text_format::TUnits u) {
    return (u == text_format::TUnits::Centimetres ? kMetricColumns : kColumns)[c];
}
// An index into the headings, where the fabric is 0. In the list from Cells, which has no name,
// the pounds are at 4, hence the c + 1 wherever the two are compared.
constexpr int kPoundsColumn = 5;

// Values within 1e-12 of zero become plain 0, so a tiny negative remainder of a calculation is not
// printed as "-0.00".
QString Fixed(double v, int digits) { return QString::number(std::fabs(v) < 1e-12 ? 0.0 : v, 'f', digits); }

// The figures of one row without the fabric's name. Feet get one decimal, yards and pounds two,
// the same 1, 2, 2 that are passed to ShownTotal. The line is expected in the display units
// already, as nothing is converted here.
QStringList Cells(const TMaterialLine& l) {
    return {QString::number(l.loops), Fixed(l.feet, 1), QString::number(l.strips), Fixed(l.yards, 2),
            Fixed(l.pounds, 2)};
}

// The fabric's colour, the right half in the second colour of a tweed or plaid.
QIcon Swatch(const TFabricIdentity& f) {
    QPixmap p(14, 14);
    p.fill(QColor(f.colour.r, f.colour.g, f.colour.b));
    QPainter painter(&p);
    // Kind 0 is a fabric of one colour. Otherwise x 7 to 13 is painted over with the second
    // colour, leaving 0 to 6 in the first.
    if (f.kind != 0) painter.fillRect(7, 0, 7, 14, QColor(f.second.r, f.second.g, f.second.b));
    painter.setPen(Qt::black);
    // An outline drawn with a one-pixel pen covers one pixel more than its size, so 13 by 13
    // reaches the last row and column of the 14 by 14 picture.
    painter.drawRect(0, 0, 13, 13);
    return QIcon(p);
}

}  // namespace

// Members are initialised in the order the class declares them, and title_ is made from census_
// and units_, so those two must stay declared before it. A library without fabrics is stored as
// null, so the rest of the class tests the pointer alone.
TMaterialsDialog::TMaterialsDialog(QWidget* parent, const TRug& rug, const TFabricLibrary* fabrics)
    : QDialog(parent),
      census_(TakeCensus(rug.Value(), rug.View())),
      assumptions_(TMaterialAssumptions::For(rug.Value().Rug.design, rug.Value().Rug.material)),
      units_(DisplayUnits()),
      title_(QString::fromStdString(MaterialsTitle(rug.Value().Rug, census_, units_))),
      fabrics_(fabrics && !fabrics->fabrics.empty() ? fabrics : nullptr) {
    setWindowTitle(QStringLiteral("Materials"));

    Title = new QLabel(title_, this);
    Finished =
        new QLabel(QString::fromStdString(FinishedText(census_.finishedWidth, census_.finishedLength, units_)), this);
    ToBuy = new QLabel(this);
    QFont bold = ToBuy->font();
    bold.setBold(true);
    ToBuy->setFont(bold);
    Table = new QTableWidget(0, 6, this);
    for (int c = 0; c < 6; ++c)
        Table->setHorizontalHeaderItem(c, new QTableWidgetItem(QString::fromUtf8(Column(c, units_))));
    Table->verticalHeader()->hide();
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setSelectionMode(QAbstractItemView::NoSelection);
    Table->setFocusPolicy(Qt::NoFocus);
    Table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // The column is hidden, not removed, so FillTable can fill all six columns whatever the
    // material. Paper leaves the column out by the same flag.
    Table->setColumnHidden(kPoundsColumn, !assumptions_.wool);
    Table->setMinimumSize(520, 200);
    Rule = new QLabel(this);
    Rule->setWordWrap(true);
    Error = new QLabel(this);
    Error->setStyleSheet(QStringLiteral("color: #b00000"));
    Error->setWordWrap(true);

    // The editor builds the fields and their group box; the members below are further pointers to
    // its widgets, so editor_ has to live as long as they are used.
    editor_ = std::make_unique<TAssumptionsEditor>(this, assumptions_, true);
    QGroupBox* group = editor_->Group;
    TakeUp = editor_->TakeUp;
    StripWidth = editor_->StripWidth;
    FabricWidth = editor_->FabricWidth;
    StripLength = editor_->StripLength;
    JoinAllowance = editor_->JoinAllowance;
    WoolOunces = editor_->WoolOunces;
    PerLoop = editor_->PerLoop;

    PrintButton = new QPushButton(QStringLiteral("&Print..."), this);
    SaveButton = new QPushButton(QStringLiteral("&Save..."), this);
    CloseButton = new QPushButton(QStringLiteral("Close"), this);
    // Enter in the dialog then closes it instead of starting a print or a save.
    CloseButton->setDefault(true);
    PrintListButton = new QPushButton(QStringLiteral("Print Shopping &List..."), this);
    SaveListButton = new QPushButton(QStringLiteral("Save Shopping List as &CSV..."), this);
    Shelf = new QLabel(this);
    // The shelf text is built from line breaks and leading spaces. Left to detect the format
    // itself, a label could take a text with markup characters for rich text and run the lines
    // together.
    Shelf->setTextFormat(Qt::PlainText);
    Shelf->setWordWrap(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(PrintButton);
    buttons->addWidget(SaveButton);
    if (fabrics_) {
        buttons->addWidget(PrintListButton);
        buttons->addWidget(SaveListButton);
    } else {
        // Without a library the two buttons are still made, so the pointers and connections below
        // stay valid. They are in no layout and would show at the dialog's top left corner if they
        // were not hidden.
        PrintListButton->hide();
        SaveListButton->hide();
    }
    buttons->addStretch();
    buttons->addWidget(CloseButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Title);
    layout->addWidget(Finished);
    layout->addWidget(Table, 1);
    layout->addWidget(ToBuy);
    layout->addWidget(Shelf);
    layout->addWidget(Rule);
    layout->addWidget(Error);
    layout->addWidget(group);
    layout->addLayout(buttons);

    // Connected after every widget exists, because Recompute writes to nearly all of them. The
    // call at the end gives the first figures without waiting for an edit.
    for (QLineEdit* e : editor_->Fields()) connect(e, &QLineEdit::textChanged, this, &TMaterialsDialog::Recompute);
    connect(PrintButton, &QPushButton::clicked, this, &TMaterialsDialog::CmPrint);
    connect(SaveButton, &QPushButton::clicked, this, &TMaterialsDialog::CmSave);
    connect(PrintListButton, &QPushButton::clicked, this, &TMaterialsDialog::CmPrintList);
    connect(SaveListButton, &QPushButton::clicked, this, &TMaterialsDialog::CmSaveList);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
    Recompute();
}

// Runs on each keystroke, so half-typed values are normal here. The fields go into assumptions_
// even when they make no valid estimate; materials_.error then says why, and the figures on screen
// stay those of the last valid set.
void TMaterialsDialog::Recompute() {
    editor_->Read(assumptions_);
    materials_ = Estimate(census_, assumptions_, fabrics_);

    const bool ok = materials_.error.empty();
    // The figures and the assumptions behind them are kept as a pair, so that the texts below do
    // not mix old figures with new assumptions.
    if (ok) {
        shown_ = materials_;
        shownAssumptions_ = assumptions_;
        haveShown_ = true;
    }
    Error->setText(InvalidAssumptionsText(materials_.error, haveShown_));
    Error->setVisible(!ok);
    PrintButton->setEnabled(ok);
    SaveButton->setEnabled(ok);
    PerLoop->setText(
        haveShown_
            ? QString::fromStdString(BraidText(shown_, shownAssumptions_, units_)) +
                  QStringLiteral(" The fabric holds %1 strips side by side.").arg(shownAssumptions_.StripsAcross())
            : QString());
    // InUnits keeps the field names, so after it the fields named yards hold metres when the units
    // are metric. The area is taken from shown_ and converted in the text itself.
    const TMaterials inUnits = InUnits(shown_, units_);
    // The area is in square inches: 2880 gives 2880 / 144 = 20.00 sq ft, or 2880 * 0.00064516 =
    // 1.86 square metres. The 0.98 in the text is one yard per square foot restated: 0.9144 m over
    // 0.0929 square metres is 9.84 metres per square metre, or 0.98 per tenth.
    if (units_ == text_format::TUnits::Centimetres)
        Rule->setText(haveShown_ ? QStringLiteral("Rule of thumb, about 1 yard of flannel-weight wool per square foot "
                                                  "(0.98 metres per 0.1 square metre): %1 square metres, %2 metres. "
                                                  "This estimate: %3 metres.")
                                       .arg(Fixed(shown_.area * 0.00064516, 2), Fixed(inUnits.ruleOfThumbYards, 2),
                                            Fixed(ShownTotal(inUnits, 1, 2, 2).yards, 2))
                                 : QString());
    else
        Rule->setText(
            haveShown_ ? QStringLiteral("Rule of thumb, about 1 yard of flannel-weight wool per square foot: %1 sq ft, "
                                        "%2 yards. This estimate: %3 yards.")
                             .arg(Fixed(shown_.area / 144, 2), Fixed(shown_.ruleOfThumbYards, 2),
                                  Fixed(ShownTotal(shown_, 1, 2, 2).yards, 2))
                       : QString());
    Rule->setVisible(haveShown_);
    ToBuy->setText(haveShown_ ? QString::fromStdString(ToBuyText(shown_, shownAssumptions_, units_)) : QString());
    ToBuy->setVisible(haveShown_);
    QString shelf;
    // The comparison appears just when the estimate carries shelf data; otherwise the text stays
    // empty and the label is hidden, taking no room in the layout.
    if (haveShown_ && shown_.shelf) {
        shelf = QStringLiteral("Against the shelf, with %1 % spare:")
                    .arg(QString::fromStdString(text_format::Trimmed(shown_.sparePercent, 2)));
        for (const TShelfLine& l : ShelfLines(shown_))
            shelf += QStringLiteral("\n  ") +
                     QString::fromStdString(ShelfText(l, units_ == text_format::TUnits::Centimetres));
    }
    Shelf->setText(shelf);
    Shelf->setVisible(!shelf.isEmpty());
    PrintListButton->setEnabled(ok);
    SaveListButton->setEnabled(ok);
    // An invalid edit greys the old figures instead of clearing them, which shows that they do not
    // belong to what is now in the fields.
    for (QWidget* w : {static_cast<QWidget*>(Table), static_cast<QWidget*>(Rule), static_cast<QWidget*>(PerLoop),
                       static_cast<QWidget*>(ToBuy)})
        w->setEnabled(ok);
    FillTable();
}

void TMaterialsDialog::FillTable() {
    // Dropping to no rows deletes the old items, and before any valid estimate it leaves the table
    // empty.
    Table->setRowCount(0);
    if (!haveShown_) return;
    const TMaterials shown = InUnits(shown_, units_);
    // One row more than there are fabrics, for the total: three fabrics make rows 0 to 3, with the
    // total in row 3.
    const int rows = static_cast<int>(shown.fabrics.size()) + 1;
    Table->setRowCount(rows);
    const TMaterialLine shownTotal = ShownTotal(shown, 1, 2, 2);
    for (int r = 0; r < rows; ++r) {
        const bool total = r == rows - 1;
        // Both choices are objects that live until the end of this method, so the reference stays
        // good for the whole pass and no line is copied.
        const TMaterialLine& l = total ? shownTotal : shown.fabrics[static_cast<size_t>(r)];
        auto* name = new QTableWidgetItem(total ? QStringLiteral("Total") : QString::fromStdString(RowName(l)));
        if (!total) name->setIcon(Swatch(l.fabric));
        QFont f = name->font();
        f.setBold(total);
        name->setFont(f);
        Table->setItem(r, 0, name);
        const QStringList cells = Cells(l);
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            item->setFont(f);
            // The table takes ownership of the item. Figure 0 goes to column 1, since column 0
            // holds the name.
            Table->setItem(r, c + 1, item);
        }
    }
}

// Expects a valid estimate. The rows come from materials_ and assumptions_ but some notes are read
// back from the labels, which show the last valid figures; the two agree just when the latest
// estimate has no error.
TMaterialsPaper TMaterialsDialog::Paper() const {
    TMaterialsPaper paper;
    // The finished size goes with the design's data, as the dialog has it under its title.
    paper.title = title_ + QStringLiteral(". ") + Finished->text();
    // The second value of a column is false for the name and true for the figures.
    for (int c = 0; c < 6; ++c)
        if (c != kPoundsColumn || assumptions_.wool)
            paper.columns.push_back({QString::fromUtf8(Column(c, units_)), c > 0});
    // Cells are skipped by the same test as the headings above, which keeps each figure under its
    // own heading: without wool there are five headings and five cells in each row.
    auto row = [&paper, this](TPaperCell name, const TMaterialLine& l, bool bold) {
        std::vector<TPaperCell> cells{std::move(name)};
        const QStringList figures = Cells(l);
        for (int c = 0; c < figures.size(); ++c)
            if (c + 1 != kPoundsColumn || assumptions_.wool) cells.emplace_back(figures[c]);
        for (TPaperCell& cell : cells) cell.bold = bold;
        paper.rows.push_back(std::move(cells));
    };
    const TMaterials inUnits = InUnits(materials_, units_);
    // A fabric of kind 0 passes an invalid QColor as its second colour, which stands for having
    // none.
    for (const TMaterialLine& l : inUnits.fabrics)
        row(TPaperCell(QString::fromStdString(RowName(l)),
                       QColor(l.fabric.colour.r, l.fabric.colour.g, l.fabric.colour.b),
                       l.fabric.kind != 0 ? QColor(l.fabric.second.r, l.fabric.second.g, l.fabric.second.b) : QColor()),
            l, false);
    row(TPaperCell(QStringLiteral("Total")), ShownTotal(inUnits, 1, 2, 2), true);
    paper.notes << QString::fromStdString(ToBuyText(materials_, assumptions_, units_));
    // The shelf note is added just when there is one, so that no empty note reaches the page.
    if (!Shelf->text().isEmpty()) paper.notes << Shelf->text();
    paper.notes << PerLoop->text() << Rule->text()
                << QString::fromStdString("Assumptions:\n" + AssumptionsText(assumptions_)).trimmed();
    return paper;
}

void TMaterialsDialog::PrintOn(QPagedPaintDevice& device) const { PrintMaterials(Paper(), device); }

TMaterialsDialog::~TMaterialsDialog() = default;

QString TMaterialsDialog::SaveTo(const QString& path) const {
    // The estimate's own error is returned before anything is written, so a file already at that
    // path is not touched.
    if (!materials_.error.empty()) return QString::fromStdString(materials_.error);
    // Drawn in memory, then written whole by the program's one writer.
    QByteArray bytes;
    // The part after the last dot decides, in either case: "rug.CSV" is written as CSV, while
    // "rug.csv.pdf" and a name without an ending become PDF.
    if (QFileInfo(path).suffix().compare(QStringLiteral("csv"), Qt::CaseInsensitive) == 0) {
        const std::string csv = MaterialsCsv(materials_, units_);
        bytes = QByteArray(csv.data(), static_cast<qsizetype>(csv.size()));
    } else {
        bytes = MaterialsPdf(Paper(), DefaultPageSize());
        if (bytes.isEmpty()) return QStringLiteral("Cannot write %1: cannot draw the PDF pages").arg(path);
    }
    const std::string why = file_io::Replace(QFile::encodeName(path).toStdString(), bytes.constData(),
                                             static_cast<std::size_t>(bytes.size()));
    // An empty answer means success. The Written case has to be tested first, because its answer
    // gets its wording from Failure and the test for any non-empty answer would otherwise report
    // it as "Cannot write".
    if (file_io::Written(why)) return QString::fromStdString(file_io::Failure(path.toStdString(), why));
    if (!why.empty()) return QStringLiteral("Cannot write %1: %2").arg(path, QString::fromStdString(why));
    return {};
}

void TMaterialsDialog::CmPrint() {
    QPrinter printer;
    printer.setPageSize(DefaultPageSize());
    // The page size and the offered file name are set before the print dialog is made on this
    // printer, so that it opens with them.
    Place.OfferTo(printer, QStringLiteral(" materials.pdf"));
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    const QString error =
        PrintPages(printer, QStringLiteral("Materials"), [this](QPagedPaintDevice& device) { PrintOn(device); });
    if (!error.isEmpty()) ShowFileError(this, QStringLiteral("Materials"), error);
}

void TMaterialsDialog::CmSave() {
    // The list goes to a spreadsheet more often than to paper: CSV comes first.
    const QString path = AskSavePath(this, QStringLiteral("Save the materials"), Place, QStringLiteral(" materials"),
                                     {{QStringLiteral("CSV files (*.csv)"), QStringLiteral("csv")},
                                      {QStringLiteral("PDF files (*.pdf)"), QStringLiteral("pdf")}});
    // An empty path means there is nowhere to save, and the method ends without a message.
    if (path.isEmpty()) return;
    const QString error = SaveTo(path);
    if (!error.isEmpty()) ShowFileError(this, QStringLiteral("Materials"), error);
}

// The fabrics that are short, as a table on the paper of the materials.
void TMaterialsDialog::PrintShoppingList(QPagedPaintDevice& device) const {
    TMaterialsPaper paper;
    paper.title = title_ + QStringLiteral(". Shopping list, with %1 % spare")
                               .arg(QString::fromStdString(text_format::Trimmed(materials_.sparePercent, 2)));
    paper.columns = {{QStringLiteral("Fabric"), false},
                     {QStringLiteral("Need"), true},
                     {QStringLiteral("Have"), true},
                     {QStringLiteral("To buy"), true}};
    const bool metric = units_ == text_format::TUnits::Centimetres;
    for (const TShelfLine& l : ShelfLines(materials_)) {
        // A fabric with nothing to buy is left out, so the paper lists just those that are short.
        if (l.ShortYards() <= 0) continue;
        const TFabricIdentity& f = l.identity;
        // The lengths go to LengthText in yards together with the metric flag, so the lines are
        // not put through InUnits first as Paper does.
        paper.rows.push_back({TPaperCell(QString::fromStdString(l.name), QColor(f.colour.r, f.colour.g, f.colour.b),
                                         f.kind ? QColor(f.second.r, f.second.g, f.second.b) : QColor()),
                              TPaperCell(QString::fromStdString(LengthText(l.needYards, metric))),
                              TPaperCell(QString::fromStdString(LengthText(l.haveYards, metric))),
                              TPaperCell(QString::fromStdString(LengthText(l.ShortYards(), metric)))});
    }
    // With no row at all, a note says so in place of an empty table.
    if (paper.rows.empty()) paper.notes << QStringLiteral("The shelf holds enough of every fabric.");
    PrintMaterials(paper, device);
}

// Writes CSV whatever the name ends in. All the shelf lines are handed over here, without the
// filter for short fabrics that the printed list applies. The answer of Replace is read in the
// same order as in SaveTo.
QString TMaterialsDialog::SaveShoppingList(const QString& path) const {
    if (!materials_.error.empty()) return QString::fromStdString(materials_.error);
    const std::string csv = ShoppingListCsv(ShelfLines(materials_), units_ == text_format::TUnits::Centimetres);
    const std::string why = file_io::Replace(QFile::encodeName(path).toStdString(), csv.data(), csv.size());
    if (file_io::Written(why)) return QString::fromStdString(file_io::Failure(path.toStdString(), why));
    if (!why.empty()) return QStringLiteral("Cannot write %1: %2").arg(path, QString::fromStdString(why));
    return {};
}

// The same steps as CmPrint, with the shopping list's own file name, job name and drawing method.
void TMaterialsDialog::CmPrintList() {
    QPrinter printer;
    printer.setPageSize(DefaultPageSize());
    Place.OfferTo(printer, QStringLiteral(" shopping list.pdf"));
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    const QString error = PrintPages(printer, QStringLiteral("Shopping list"),
                                     [this](QPagedPaintDevice& device) { PrintShoppingList(device); });
    if (!error.isEmpty()) ShowFileError(this, QStringLiteral("Materials"), error);
}

void TMaterialsDialog::CmSaveList() {
    const QString path =
        AskSavePath(this, QStringLiteral("Save the shopping list"), Place, QStringLiteral(" shopping list"),
                    {{QStringLiteral("CSV files (*.csv)"), QStringLiteral("csv")}});
    if (path.isEmpty()) return;
    const QString error = SaveShoppingList(path);
    if (!error.isEmpty()) ShowFileError(this, QStringLiteral("Materials"), error);
}

void RunMaterialsDialog(QWidget* parent, const TRug& rug, const TSavePlace& place, const TFabricLibrary* fabrics) {
    TMaterialsDialog dialog(parent, rug, fabrics);
    // Set after construction but before exec, which is in time: the place is read just by the
    // print and save commands.
    dialog.Place = place;
    dialog.exec();
}
