#include "output/plan_printout.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "output/paper_font.h"
#include "output/paper_table.h"

namespace {

// Everything is laid out in points; the painter is scaled to the device.
constexpr int kText = 9;        // pixel size of the tables' text
constexpr int kChangeText = 8;  // the change table's, whose thirteen columns must fit a page across
constexpr double kHeader = 16;  // height of the running header above every page's content
constexpr double kFooter = 16;  // height of the page number under it

QString Q(const std::string& s) { return QString::fromStdString(s); }

QColor Colour(TColor c) { return QColor(c.r, c.g, c.b); }

QString SeriesCell(const TPlanRun& r) {
    if (r.serie < 0) return QStringLiteral("-");
    return r.toSerie == r.serie ? QString::number(r.serie) : QStringLiteral("%1-%2").arg(r.serie).arg(r.toSerie);
}

// The change table: the tick box first, then where the change is made, what is joined on and how
// much of it. A multicolour design has no series to name.
TPaperTable ChangeTable(const TBraidingPlan& plan, double width) {
    std::vector<TPaperColumn> columns = {{QStringLiteral("Done")},      {QStringLiteral("Loop"), true},
                                         {QStringLiteral("Turn"), true}, {QStringLiteral("Braid"), true},
                                         {QStringLiteral("On")},        {QStringLiteral("Strand")},
                                         {QStringLiteral("Run"), true}, {QStringLiteral("Fabric")}};
    if (!plan.multicolour) columns.push_back({QStringLiteral("Series")});
    for (const char* title : {"To loop", "To turn", "Loops", "Feet"}) columns.push_back({QString::fromLatin1(title), true});
    TPaperTable table(std::move(columns), kChangeText, width);
    for (const TPlanRun* r : ChangePoints(plan)) {
        const TPaperCell fabric(Q(FabricText(r->fabric)), Colour(r->fabric.colour),
                                r->fabric.kind != 0 ? Colour(r->fabric.second) : QColor());
        // A length of braid is read whole: "10 ft 10 in" never breaks across lines.
        QString braid = Q(FeetAndInches(r->fromInches));
        braid.replace(QLatin1Char(' '), QChar(0xA0));
        std::vector<TPaperCell> cells = {TPaperCell::TickBox(),
                                         {QString::number(r->fromLoop)},
                                         {QString::number(r->fromTurn)},
                                         {braid},
                                         {Q(StretchText(plan.shape, r->fromStretch))},
                                         {Q(StrandLetter(r->strand))},
                                         {QString::number(r->run)},
                                         fabric};
        if (!plan.multicolour) cells.push_back({SeriesCell(*r)});
        for (const QString& c : {QString::number(r->toLoop), QString::number(r->toTurn), QString::number(r->loops),
                                 Q(PlanFixed(r->feet, 1))})
            cells.push_back({c});
        table.AddRow(std::move(cells));
    }
    table.Layout();
    return table;
}

// The fabrics: swatch and name, loops, feet and runs.
TPaperTable ColourTable(const TBraidingPlan& plan, double width) {
    TPaperTable table({{QStringLiteral("Fabric")},
                       {QStringLiteral("Loops"), true},
                       {QStringLiteral("Feet of strip"), true},
                       {QStringLiteral("Runs"), true}},
                      kText, width);
    for (const TPlanFabricLine& c : plan.fabrics)
        table.AddRow({{Q(FabricText(c.fabric)), Colour(c.fabric.colour),
                       c.fabric.kind != 0 ? Colour(c.fabric.second) : QColor()},
                      {QString::number(c.loops)},
                      {Q(PlanFixed(c.feet, 1))},
                      {QString::number(c.runs)}});
    table.Layout();
    return table;
}

// One line of the printout: its height and how it is drawn at the top of the rectangle given.
struct TLine {
    double height = 0;
    std::function<void(QPainter&, const QRectF&)> draw;
    // The table whose row this is: a page that goes on with a table opens with its column titles.
    const TPaperTable* table = nullptr;
};

TLine Paragraph(const QString& text, int size, bool bold, double width) {
    auto block = std::make_shared<TPaperText>(text, TPaperFont::Font(size, bold), width);
    TLine l;
    l.height = block->Height() + 4;
    l.draw = [block](QPainter& p, const QRectF& r) {
        p.setPen(Qt::black);
        block->Draw(p, r.topLeft());
    };
    return l;
}

void AddRows(std::vector<TLine>& lines, const TPaperTable& table) {
    for (size_t i = 0; i < table.Rows(); ++i) {
        TLine l;
        l.height = table.RowHeight(i);
        l.table = &table;
        l.draw = [&table, i](QPainter& p, const QRectF& r) { table.DrawRow(p, i, r.topLeft()); };
        lines.push_back(std::move(l));
    }
}

std::vector<TLine> Lines(const TBraidingPlan& plan, double width, const TPaperTable& colours,
                         const TPaperTable& changes) {
    std::vector<TLine> lines;
    lines.push_back(Paragraph(QStringLiteral("Braiding plan"), 15, true, width));
    lines.push_back(Paragraph(Q(plan.title), 10, false, width));
    if (!plan.error.empty()) {
        lines.push_back(Paragraph(Q(plan.error), 10, false, width));
        return lines;
    }
    lines.push_back(Paragraph(Q(FinishedText(plan.finishedWidth, plan.finishedLength) + " " + StartText(plan)), 10,
                              false, width));
    if (!EndText(plan).empty()) lines.push_back(Paragraph(Q(EndText(plan)), 10, false, width));
    const TMaterialAssumptions& a = plan.assumptions;
    lines.push_back(Paragraph(Q(BraidText(plan.materials, a)) +
                                  QStringLiteral(" Take-up %1; strips %2 in long lose %3 in each to their joins.")
                                      .arg(Q(PlanFixed(a.takeUp, 2)), Q(PlanFixed(a.stripLength, 1)),
                                           Q(PlanFixed(a.joinAllowance, 2))),
                              9, false, width));
    lines.push_back(Paragraph(Q(ChecksText(plan)), 9, false, width));
    lines.push_back(TLine{6, [](QPainter&, const QRectF&) {}});
    AddRows(lines, colours);
    lines.push_back(TLine{8, [](QPainter&, const QRectF&) {}});
    lines.push_back(Paragraph(QStringLiteral("Changes in braiding order: the first run of each strand is the fabric "
                                             "it starts with. Tick each change as it is made."),
                              9, false, width));
    AddRows(lines, changes);
    return lines;
}

}  // namespace

int PrintPlan(const TBraidingPlan& plan, QPagedPaintDevice& device) {
    QPainter p;
    if (!p.begin(&device)) return 0;
    const double scale = device.logicalDpiX() / 72.0;
    p.scale(scale, device.logicalDpiY() / 72.0);
    const double width = device.width() / scale;
    const double height = device.height() / (device.logicalDpiY() / 72.0);
    const double body = height - kHeader - kFooter;

    // The lines onto pages: a page that goes on with the change table opens with its column titles.
    const TPaperTable colours = ColourTable(plan, width);
    const TPaperTable changes = ChangeTable(plan, width);
    const std::vector<TLine> lines = Lines(plan, width, colours, changes);
    std::vector<std::pair<size_t, size_t>> pages;  // first line, end
    size_t first = 0;
    double y = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const TPaperTable* table = lines[i].table;
        const bool opensTable = table && (i == first || lines[i - 1].table != table);
        const double h = lines[i].height + (opensTable ? table->HeaderHeight() : 0);
        if (y + h > body && i > first) {
            pages.emplace_back(first, i);
            first = i;
            y = 0;
            i -= 1;
            continue;
        }
        y += h;
    }
    pages.emplace_back(first, lines.size());

    const QString header = QStringLiteral("Braiding plan: %1").arg(Q(plan.title));
    for (size_t n = 0; n < pages.size(); ++n) {
        if (n > 0) device.newPage();
        p.setFont(TPaperFont::Font(8));
        p.setPen(QColor(90, 90, 90));
        // One line, cut short rather than pushed into the page's content.
        p.drawText(QRectF(0, 0, width, kHeader - 4), Qt::AlignLeft | Qt::AlignTop,
                   QFontMetricsF(p.font()).elidedText(header, Qt::ElideRight, width));
        p.drawText(QRectF(0, height - kFooter + 4, width, kFooter - 4), Qt::AlignHCenter | Qt::AlignBottom,
                   QStringLiteral("Page %1 of %2").arg(n + 1).arg(pages.size()));
        double top = kHeader;
        for (size_t i = pages[n].first; i < pages[n].second; ++i) {
            const TLine& l = lines[i];
            if (l.table && (i == pages[n].first || lines[i - 1].table != l.table)) {
                l.table->DrawHeader(p, QPointF(0, top));
                top += l.table->HeaderHeight();
            }
            l.draw(p, QRectF(0, top, width, l.height));
            top += l.height;
        }
    }
    p.end();
    return static_cast<int>(pages.size());
}

QByteArray PlanPdf(const TBraidingPlan& plan, const QPageSize& paper) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    TPaperFont::FixPdfOrder();
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(QStringLiteral("Braiding plan"));
        writer.setCreator(QStringLiteral("Plexaro"));
        writer.setResolution(288);
        writer.setPageLayout(QPageLayout(paper, QPageLayout::Portrait, QMarginsF(36, 36, 36, 36), QPageLayout::Point));
        if (PrintPlan(plan, writer) == 0) return {};
    }
    return bytes;
}
