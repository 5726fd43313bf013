/*
 * Turns a braiding plan into paragraphs and two tables, gathers them on a pager and prints the
 * result on a paint device. The device comes first, because its page width is the width both
 * tables are laid out to. PlanPdf runs the same PrintPlan on a PDF device, so a printer and a PDF
 * get the same content. Lengths follow the chosen units, and the strip headings change with them.
 */
#include "output/plan_printout.h"

#include <QPageLayout>
#include <QPagedPaintDevice>

#include "output/paper_pages.h"
#include "output/paper_table.h"

namespace {

constexpr int kText = 9;        // pixel size of the tables' text
constexpr int kChangeText = 8;  // the change table's, whose thirteen columns must fit a page across

QString Q(const std::string& s) { return QString::fromStdString(s); }

QColor Colour(TColor c) { return QColor(c.r, c.g, c.b); }

// A negative serie prints as a dash. A run that stays in one series prints one number; serie 3
// with toSerie 5 prints "3-5".
QString SeriesCell(const TPlanRun& r) {
    if (r.serie < 0) return QStringLiteral("-");
    return r.toSerie == r.serie ? QString::number(r.serie) : QStringLiteral("%1-%2").arg(r.serie).arg(r.toSerie);
}

// The change table: the tick box first, then where the change is made, what is joined on and how
// much of it. A multicolour design has no series to name.
TPaperTable ChangeTable(const TBraidingPlan& plan, double width, text_format::TUnits units) {
    // Headings and cells are matched by position, so a column added here needs its cell at the
    // same place in the rows below. With the series there are 8 + 1 + 4 = 13 columns, for a
    // multicolour plan 12.
    std::vector<TPaperColumn> columns = {{QStringLiteral("Done")},       {QStringLiteral("Loop"), true},
                                         {QStringLiteral("Turn"), true}, {QStringLiteral("Braid"), true},
                                         {QStringLiteral("On")},         {QStringLiteral("Strand")},
                                         {QStringLiteral("Run"), true},  {QStringLiteral("Fabric")}};
    if (!plan.multicolour) columns.push_back({QStringLiteral("Series")});
    for (const char* title :
         {"To loop", "To turn", "Loops", units == text_format::TUnits::Centimetres ? "Metres" : "Feet"})
        columns.push_back({QString::fromLatin1(title), true});
    TPaperTable table(std::move(columns), kChangeText, width);
    for (const TPlanRun* r : ChangePoints(plan)) {
        // With kind 0 the cell gets an invalid QColor in place of the fabric's second colour.
        const TPaperCell fabric(Q(PlanFabricName(plan, r->fabric)), Colour(r->fabric.colour),
                                r->fabric.kind != 0 ? Colour(r->fabric.second) : QColor());
        // A length of braid and a side are read whole: "10 ft 10 in" and "bottom side" never break
        // across lines.
        QString braid = Q(FeetAndInches(r->fromInches, units));
        braid.replace(QLatin1Char(' '), QChar(0xA0));
        QString on = Q(StretchText(plan.shape, r->fromStretch));
        on.replace(QLatin1Char(' '), QChar(0xA0));
        std::vector<TPaperCell> cells = {TPaperCell::TickBox(),
                                         {QString::number(r->fromLoop)},
                                         {QString::number(r->fromTurn)},
                                         {braid},
                                         {on},
                                         {Q(StrandLetter(r->strand))},
                                         {QString::number(r->run)},
                                         fabric};
        // The same test that added the Series heading: if the two differed, the cells after it
        // would sit one column off.
        if (!plan.multicolour) cells.push_back({SeriesCell(*r)});
        for (const QString& c : {QString::number(r->toLoop), QString::number(r->toTurn), QString::number(r->loops),
                                 Q(PlanFixed(text_format::StripIn(r->feet, units), 1))})
            cells.push_back({c});
        table.AddRow(std::move(cells));
    }
    table.Layout();
    return table;
}

// The fabrics: swatch and name, loops, feet and runs.
TPaperTable ColourTable(const TBraidingPlan& plan, double width, text_format::TUnits units) {
    // The totals come ready from the plan, one row per fabric line. The strip heading and StripIn
    // both go by units, so number and label agree.
    TPaperTable table({{QStringLiteral("Fabric")},
                       {QStringLiteral("Loops"), true},
                       {units == text_format::TUnits::Centimetres ? QStringLiteral("Metres of strip")
                                                                  : QStringLiteral("Feet of strip"),
                        true},
                       {QStringLiteral("Runs"), true}},
                      kText, width);
    for (const TPlanFabricLine& c : plan.fabrics)
        table.AddRow({{Q(PlanFabricName(plan, c.fabric)), Colour(c.fabric.colour),
                       c.fabric.kind != 0 ? Colour(c.fabric.second) : QColor()},
                      {QString::number(c.loops)},
                      {Q(PlanFixed(text_format::StripIn(c.feet, units), 1))},
                      {QString::number(c.runs)}});
    table.Layout();
    return table;
}

}  // namespace

int PrintPlan(const TBraidingPlan& plan, QPagedPaintDevice& device, text_format::TUnits units) {
    // The width is read from the device as it is now, so its page size and margins must be set
    // before PrintPlan is called.
    TPaperPages pages(TPaperPages::PageWidth(device));
    const double width = pages.Width();
    const TPaperTable colours = ColourTable(plan, width, units);
    const TPaperTable changes = ChangeTable(plan, width, units);
    pages.Paragraph(QStringLiteral("Braiding plan"), 15, true);
    pages.Paragraph(Q(plan.title), 10);
    // A plan with an error gets the heading, its title and the message only; its figures and
    // tables are left out.
    if (!plan.error.empty()) {
        pages.Paragraph(Q(plan.error), 10);
    } else {
        pages.Paragraph(Q(FinishedText(plan.finishedWidth, plan.finishedLength, units) + " " + StartText(plan, units)),
                        10);
        if (!EndText(plan, units).empty()) pages.Paragraph(Q(EndText(plan, units)), 10);
        const TMaterialAssumptions& a = plan.assumptions;
        // arg applies to the literal alone, before the +, so a percent sign in BraidText's result
        // is not taken for a place marker. The three values go in with one call, so they are not
        // searched for markers either.
        pages.Paragraph(
            Q(BraidText(plan.materials, a, units)) +
                QStringLiteral(" Take-up %1; strips %2 in long lose %3 in each to their joins.")
                    .arg(Q(PlanFixed(a.takeUp, 2)), Q(PlanFixed(a.stripLength, 1)), Q(PlanFixed(a.joinAllowance, 2))),
            9);
        pages.Paragraph(Q(ChecksText(plan)), 9);
        pages.Space(6);
        pages.Rows(colours);
        pages.Space(8);
        pages.Paragraph(QStringLiteral("Changes in braiding order: the first run of each strand is the fabric it "
                                       "starts with. Tick each change as it is made."),
                        9);
        pages.Rows(changes);
    }
    return pages.Print(device, QStringLiteral("Braiding plan: %1").arg(Q(plan.title)));
}

QByteArray PlanPdf(const TBraidingPlan& plan, const QPageSize& paper, text_format::TUnits units) {
    // The lambda holds plan and units by reference, which is enough because the PDF's bytes are
    // complete when PaperPdf returns.
    return PaperPdf(QStringLiteral("Braiding plan"), PaperLayout(paper), 288,
                    [&](QPagedPaintDevice& device) { return PrintPlan(plan, device, units); });
}
