/*
 * Shows a rug's braiding plan: how it starts and ends, the strip each colour needs, and the list
 * of fabric changes to tick off while braiding. The plan is taken from the rug once; an edited
 * assumption only prices it again, and the last valid plan stays on screen while an edit is not
 * valid. The table model holds its own copy of the change points with one tick for each, and keeps
 * the ticks as long as the runs stay the same. The caller holds the ticks between two openings,
 * and they come back just for the same file and an unchanged design.
 */
#include "dialogs/plan_dialog.h"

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
#include <QScreen>
#include <QScrollArea>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs/assumptions_editor.h"
#include "dialogs/display_units.h"
#include "model/rug.h"
#include "output/plan_printout.h"
#include "platform/file_io.h"
#include "platform/printable.h"
#include "platform/qt/page_size.h"

namespace {

// The headings, in the order of the enum below, whose values index them. A column has to be added
// to both at the same place; the count follows the headings.
const char* const kColumns[] = {"Done",   "Loop",   "Turn",    "Braid",   "On",    "Strand", "Run",
                                "Fabric", "Series", "To loop", "To turn", "Loops", "Feet"};
constexpr int kColumnCount = sizeof kColumns / sizeof kColumns[0];
enum { kDone, kLoop, kTurn, kBraid, kOn, kStrand, kRun, kFabric, kSeries, kToLoop, kToTurn, kLoops, kFeet };

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A null b gives a swatch of one colour. Otherwise the right half, x 7 to 13, is painted in the
// second colour. The outline is 13 by 13 because a one-pixel pen adds a pixel to each dimension,
// filling the 14 by 14 picture.
QIcon SwatchIcon(TColor a, const TColor* b) {
    QPixmap p(14, 14);
    p.fill(QColor(a.r, a.g, a.b));
    QPainter painter(&p);
    if (b) painter.fillRect(7, 0, 7, 14, QColor(b->r, b->g, b->b));
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, 13, 13);
    return QIcon(p);
}

// Two runs match by strand, first loop and number of loops. The feet are left out on purpose of
// this test: an edited assumption can change them without changing which loops are braided, and
// the ticks should survive that.
bool SameRun(const TPlanRun& a, const TPlanRun& b) {
    return a.strand == b.strand && a.fromLoop == b.fromLoop && a.loops == b.loops;
}

bool SameRuns(const std::vector<TPlanRun>& a, const std::vector<const TPlanRun*>& b) {
    // Equal sizes are checked first, which keeps b[i] in range below.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!SameRun(a[i], *b[i])) return false;
    return true;
}

}  // namespace

// Takes over the plan's change points. The runs are copied, but names_ keeps the address of the
// plan when it has a library, so that plan must live and stay in place as long as the model is
// read.
void TPlanChangesModel::Show(const TBraidingPlan& plan) {
    const std::vector<const TPlanRun*> points = ChangePoints(plan);
    // Compared before runs_ is cleared, since the old runs are what the ticks belong to.
    const bool same = SameRuns(runs_, points);
    beginResetModel();
    runs_.clear();
    runs_.reserve(points.size());
    for (const TPlanRun* r : points) runs_.push_back(*r);
    // Ticks are kept for the same runs and cleared otherwise. With five of forty changes ticked, a
    // new take-up that alters just the feet leaves the five ticked. Either way done_ stays as long
    // as runs_, which the accesses by row depend on.
    if (!same) done_.assign(runs_.size(), false);
    multicolour_ = plan.multicolour;
    shape_ = plan.shape;
    names_ = plan.library ? &plan : nullptr;
    endResetModel();
}

// All or nothing: if the counts differ or one run does not match, the model stays as it is,
// because a tick is tied to its run by position alone. Show must have filled the model before.
void TPlanChangesModel::Restore(const std::vector<TPlanRun>& runs, const std::vector<bool>& done) {
    if (runs.size() != runs_.size() || done.size() != runs_.size()) return;
    for (size_t i = 0; i < runs.size(); ++i)
        if (!SameRun(runs[i], runs_[i])) return;
    done_ = done;
    // An empty model has no last row to make an index from, so no signal is sent for it.
    if (!runs_.empty()) emit dataChanged(index(0, kDone), index(rowCount() - 1, kDone), {Qt::CheckStateRole});
}

// Answers 0 under a valid parent, as Qt expects of a flat table whose cells have no children.
int TPlanChangesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(runs_.size());
}

int TPlanChangesModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

// Views ask for the icon on each repaint, so a drawn one is kept under the fabric's text and drawn
// just the first time. Fabrics with the same text share an icon.
QIcon TPlanChangesModel::Swatch(const TPlanFabric& f) const {
    const QString key = Q(FabricText(f));
    auto it = swatches_.find(key);
    if (it == swatches_.end()) it = swatches_.insert(key, SwatchIcon(f.colour, f.kind ? &f.second : nullptr));
    return *it;
}

QVariant TPlanChangesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const TPlanRun& r = Run(index.row());
    const int c = index.column();
    // Returning a state for this role is what makes the view draw a box. The column has no text of
    // its own and falls to the default case below.
    if (role == Qt::CheckStateRole && c == kDone)
        return done_[static_cast<size_t>(index.row())] ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::DecorationRole && c == kFabric) return Swatch(r.fabric);
    // Words are set left and numbers right. The flags are wrapped by fromValue so that the variant
    // holds an alignment type.
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(
            (c == kOn || c == kStrand || c == kFabric || c == kSeries ? Qt::AlignLeft : Qt::AlignRight) |
            Qt::AlignVCenter);
    if (role != Qt::DisplayRole) return {};
    switch (c) {
        case kLoop: return r.fromLoop;
        case kTurn: return r.fromTurn;
        case kBraid: return Q(FeetAndInches(r.fromInches, units_));
        case kOn: return Q(StretchText(shape_, r.fromStretch));
        case kStrand: return Q(StrandLetter(r.strand));
        case kRun: return r.run;
        // With a library the fabric goes by the name found through the plan, otherwise by its own
        // description.
        case kFabric: return Q(names_ ? PlanFabricName(*names_, r.fabric) : FabricText(r.fabric));
        case kSeries:
            // A negative series shows as a dash. A run within one series shows a single number,
            // and one from 3 to 5 shows "3-5".
            if (r.serie < 0) return QStringLiteral("-");
            return r.toSerie == r.serie ? QString::number(r.serie)
                                        : QStringLiteral("%1-%2").arg(r.serie).arg(r.toSerie);
        case kToLoop: return r.toLoop;
        case kToTurn: return r.toTurn;
        case kLoops: return QString::number(r.loops);
        // The feet are converted to the display units before rounding to one decimal; headerData
        // changes the heading to match.
        case kFeet: return Q(PlanFixed(text_format::StripIn(r.feet, units_), 1));
        default: return {};
    }
}

// The tick box is the one thing that can be edited; other columns and roles are refused with
// false. Any state but fully checked counts as not done. The signal makes the views redraw the
// box.
bool TPlanChangesModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.column() != kDone || role != Qt::CheckStateRole) return false;
    done_[static_cast<size_t>(index.row())] = value.toInt() == Qt::Checked;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

QVariant TPlanChangesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= kColumnCount) return {};
    if (section == kFeet && units_ == text_format::TUnits::Centimetres) return QStringLiteral("Metres");
    return QString::fromLatin1(kColumns[section]);
}

// Just the Done column can be checked, and no cell is editable as text.
Qt::ItemFlags TPlanChangesModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == kDone) f |= Qt::ItemIsUserCheckable;
    return f;
}

// The units are used to take the plan, so units_ must be declared before plan_ in the class. The
// library is put into the plan here, ahead of the first Recompute, because the copy shown and the
// model's names both come from plan_. An empty library counts as none.
TPlanDialog::TPlanDialog(QWidget* parent, const TRug& rug, const TFabricLibrary* fabrics)
    : QDialog(parent),
      units_(DisplayUnits()),
      plan_(TakePlan(rug.Value(), rug.View(),
                     TMaterialAssumptions::For(rug.Value().Rug.design, rug.Value().Rug.material), units_)) {
    if (fabrics && !fabrics->fabrics.empty()) plan_.library = fabrics;
    setWindowTitle(QStringLiteral("Braiding Plan"));

    Title = new QLabel(Q(plan_.title), this);
    QFont bold = Title->font();
    bold.setBold(true);
    Title->setFont(bold);
    Start = new QLabel(this);
    Start->setWordWrap(true);
    Checks = new QLabel(this);
    Checks->setWordWrap(true);

    Colours = new QTableWidget(0, 4, this);
    const char* const colourColumns[] = {
        "Fabric", "Loops", units_ == text_format::TUnits::Centimetres ? "Metres of strip" : "Feet of strip", "Runs"};
    for (int c = 0; c < 4; ++c)
        Colours->setHorizontalHeaderItem(c, new QTableWidgetItem(QString::fromLatin1(colourColumns[c])));
    Colours->verticalHeader()->hide();
    Colours->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Colours->setSelectionMode(QAbstractItemView::NoSelection);
    Colours->setFocusPolicy(Qt::NoFocus);
    Colours->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Colours->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    Colours->verticalHeader()->setDefaultSectionSize(Colours->fontMetrics().height() + 6);

    // The dialog owns the model as its parent; a view does not take ownership of the model it is
    // given.
    Model = new TPlanChangesModel(this);
    Changes = new QTableView(this);
    Changes->setModel(Model);
    Changes->verticalHeader()->hide();
    Changes->verticalHeader()->setDefaultSectionSize(Changes->fontMetrics().height() + 6);
    Changes->setSelectionBehavior(QAbstractItemView::SelectRows);
    // This stops text editing but not ticking: a click on a check box goes through the item
    // delegate straight to setData.
    Changes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Changes->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    Changes->horizontalHeader()->setSectionResizeMode(kFabric, QHeaderView::Stretch);
    Changes->setMinimumSize(720, 260);
    auto* changesLabel = new QLabel(
        QStringLiteral("Changes in braiding order: the first run of each strand is the fabric it starts with. "
                       "Tick each change as it is made."),
        this);
    changesLabel->setWordWrap(true);

    Error = new QLabel(this);
    Error->setStyleSheet(QStringLiteral("color: #b00000"));
    Error->setWordWrap(true);

    // The same assumptions as the materials estimate's: those that set the feet of strip.
    editor_ = std::make_unique<TAssumptionsEditor>(this, plan_.assumptions, false);
    QGroupBox* group = editor_->Group;
    TakeUp = editor_->TakeUp;
    StripLength = editor_->StripLength;
    JoinAllowance = editor_->JoinAllowance;
    PerLoop = editor_->PerLoop;

    PrintButton = new QPushButton(QStringLiteral("&Print..."), this);
    SaveButton = new QPushButton(QStringLiteral("&Save..."), this);
    CloseButton = new QPushButton(QStringLiteral("Close"), this);
    CloseButton->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(PrintButton);
    buttons->addWidget(SaveButton);
    buttons->addStretch();
    buttons->addWidget(CloseButton);

    // Wrapped texts need a height that follows the width, which a window's own layout does not
    // keep: the figures go in a scroll area, which gives them all the height they need at any
    // size and scrolls when the window is smaller; the buttons stay in sight below it.
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Title);
    layout->addWidget(Start);
    layout->addWidget(Colours);
    layout->addWidget(changesLabel);
    layout->addWidget(Changes, 1);
    layout->addWidget(Checks);
    layout->addWidget(Error);
    layout->addWidget(group);
    Scroll = new QScrollArea(this);
    // The content follows the width of the window, so that wrapped texts break anew when it is
    // resized.
    Scroll->setWidgetResizable(true);
    Scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area takes ownership of the content, which was made without a parent. Its layout
    // has to be in place by now, as Qt requires it before this call.
    Scroll->setWidget(content);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(Scroll, 1);
    outer->addLayout(buttons);

    for (QLineEdit* e : editor_->Fields()) connect(e, &QLineEdit::textChanged, this, &TPlanDialog::Recompute);
    connect(PrintButton, &QPushButton::clicked, this, &TPlanDialog::CmPrint);
    connect(SaveButton, &QPushButton::clicked, this, &TPlanDialog::CmSave);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
    // The order matters: Recompute fills the tables, the columns are then fitted to real contents,
    // and the opening size is measured last from the filled texts.
    Recompute();
    Changes->resizeColumnsToContents();
    OpeningSize();
}

// Works out a window that shows the whole content without scrolling. The height is asked for at
// the chosen width, because the wrapped labels grow taller as they get narrower.
void TPlanDialog::OpeningSize() {
    QWidget* content = Scroll->widget();
    // Brings the layout up to date now, before the window is first shown, so that the hints below
    // count the texts just set.
    content->layout()->activate();
    const QMargins m = layout()->contentsMargins();
    const int width = std::max(content->sizeHint().width(), content->minimumSizeHint().width());
    // The outer layout's margins, its spacing and the button row are added to the content. A
    // content 740 wide and 900 high, with margins of 9, spacing of 6 and buttons of 25, asks for
    // 758 by 949.
    QSize want(width + m.left() + m.right(), content->heightForWidth(width) + layout()->spacing() +
                                                 CloseButton->sizeHint().height() + m.top() + m.bottom());
    // All of it when the screen has room; the scroll area takes what does not fit.
    if (const QScreen* s = screen()) want = want.boundedTo(s->availableGeometry().size() * 9 / 10);
    resize(want);
}

// Runs on each edit of a field. It starts from the plan's present assumptions, so whatever the
// editor does not set keeps its value, and prices plan_ in place; the rug is not read again. An
// error leaves shown_ at the last valid plan.
void TPlanDialog::Recompute() {
    TMaterialAssumptions a = plan_.assumptions;
    editor_->Read(a);
    Price(plan_, a);

    const bool ok = plan_.error.empty();
    if (ok) {
        shown_ = plan_;
        haveShown_ = true;
    }
    Error->setText(InvalidAssumptionsText(plan_.error, haveShown_));
    Error->setVisible(!ok);
    PrintButton->setEnabled(ok);
    SaveButton->setEnabled(ok);
    // The end text is joined with its own leading space just when there is one, so the label has
    // no trailing blank.
    Start->setText(haveShown_ ? Q(FinishedText(shown_.finishedWidth, shown_.finishedLength, units_) + " " +
                                  StartText(shown_, units_) +
                                  (EndText(shown_, units_).empty() ? "" : " " + EndText(shown_, units_)))
                              : QString());
    Checks->setText(haveShown_ ? Q(ChecksText(shown_)) : QString());
    PerLoop->setText(haveShown_ ? Q(BraidText(shown_.materials, shown_.assumptions, units_)) : QString());
    // Old figures are greyed while the edit is not valid. This also stops ticking until the fields
    // make sense again.
    for (QWidget* w : {static_cast<QWidget*>(Colours), static_cast<QWidget*>(Changes), static_cast<QWidget*>(PerLoop)})
        w->setEnabled(ok);
    FillColours();
    // The colours take no more room than they need, up to the table's most.
    if (haveShown_)
        Colours->setFixedHeight(
            std::min(150, Colours->horizontalHeader()->sizeHint().height() + 4 +
                              Colours->rowCount() * Colours->verticalHeader()->defaultSectionSize()));
    // The model gets shown_ and not a local copy, since it may keep the address for fabric names.
    // A member keeps its address when a new plan is assigned to it.
    if (haveShown_) Model->Show(shown_);
}

void TPlanDialog::FillColours() {
    // Removes the old rows and their items first; with no valid plan yet the table stays empty.
    Colours->setRowCount(0);
    if (!haveShown_) return;
    Colours->setRowCount(static_cast<int>(shown_.fabrics.size()));
    for (int r = 0; r < Colours->rowCount(); ++r) {
        const TPlanFabricLine& c = shown_.fabrics[static_cast<size_t>(r)];
        auto* name = new QTableWidgetItem(Q(PlanFabricName(shown_, c.fabric)));
        name->setIcon(SwatchIcon(c.fabric.colour, c.fabric.kind ? &c.fabric.second : nullptr));
        Colours->setItem(r, 0, name);
        // The three figures in the order of the headings after "Fabric"; figure k goes to column k
        // + 1.
        const QString cells[] = {QString::number(c.loops), Q(PlanFixed(text_format::StripIn(c.feet, units_), 1)),
                                 QString::number(c.runs)};
        for (int k = 0; k < 3; ++k) {
            auto* item = new QTableWidgetItem(cells[k]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            Colours->setItem(r, k + 1, item);
        }
    }
}

// Prints plan_, the latest pricing, and not shown_. The Print button is enabled just while that
// has no error, when the two are the same.
int TPlanDialog::PrintOn(QPagedPaintDevice& device) const { return PrintPlan(plan_, device, units_); }

TPlanDialog::~TPlanDialog() = default;

QString TPlanDialog::SaveTo(const QString& path) const {
    // A plan with an error is refused before the path is touched.
    if (!plan_.error.empty()) return Q(plan_.error);
    // Drawn in memory, then written whole by the program's one writer.
    QByteArray bytes;
    // Only the ending "csv", in either case, chooses CSV; other names and names without an ending
    // get the PDF.
    if (QFileInfo(path).suffix().compare(QStringLiteral("csv"), Qt::CaseInsensitive) == 0) {
        const std::string csv = PlanCsv(plan_, units_);
        bytes = QByteArray(csv.data(), static_cast<qsizetype>(csv.size()));
    } else {
        bytes = PlanPdf(plan_, DefaultPageSize(), units_);
        if (bytes.isEmpty()) return QStringLiteral("Cannot write %1: the PDF pages cannot be drawn").arg(path);
    }
    const std::string why = file_io::Replace(QFile::encodeName(path).toStdString(), bytes.constData(),
                                             static_cast<std::size_t>(bytes.size()));
    // Written is tested before the general case, as its answer is worded by Failure; an empty
    // answer is success.
    if (file_io::Written(why)) return Q(file_io::Failure(path.toStdString(), why));
    if (!why.empty()) return QStringLiteral("Cannot write %1: %2").arg(path, Q(why));
    return {};
}

void TPlanDialog::CmPrint() {
    QPrinter printer;
    printer.setPageSize(DefaultPageSize());
    // Comes before the print dialog, which then opens with this page size and file name.
    Place.OfferTo(printer, QStringLiteral(" plan.pdf"));
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    const QString error =
        PrintPages(printer, QStringLiteral("Braiding plan"), [this](QPagedPaintDevice& device) { PrintOn(device); });
    if (!error.isEmpty()) ShowFileError(this, QStringLiteral("Braiding Plan"), error);
}

void TPlanDialog::CmSave() {
    const QString path = AskSavePath(this, QStringLiteral("Save the braiding plan"), Place, QStringLiteral(" plan"),
                                     {{QStringLiteral("PDF files (*.pdf)"), QStringLiteral("pdf")},
                                      {QStringLiteral("CSV files (*.csv)"), QStringLiteral("csv")}});
    if (path.isEmpty()) return;
    const QString error = SaveTo(path);
    if (!error.isEmpty()) ShowFileError(this, QStringLiteral("Braiding Plan"), error);
}

// The ticks are both read and written: they carry the work done from one opening of the dialog to
// the next.
void RunPlanDialog(QWidget* parent, const TRug& rug, const TSavePlace& place, TPlanTicks& ticks,
                   const TFabricLibrary* fabrics) {
    TPlanDialog dialog(parent, rug, fabrics);
    dialog.Place = place;
    // The design is tested for being there before it is read. Both the file and the whole design
    // must match, so ticks made for another rug, or before the design was changed, are not brought
    // back; Restore then compares the runs as well.
    const bool same = ticks.design && ticks.file == place.Path() && *ticks.design == rug.Value();
    if (same) dialog.Model->Restore(ticks.runs, ticks.done);
    dialog.exec();
    // Stored however the dialog was closed, since the result of exec is not looked at. The old
    // record is replaced whole, so ticks that did not match are gone after this.
    ticks = TPlanTicks{rug.Value(), place.Path(), dialog.Model->Runs(), dialog.Model->Done()};
}
