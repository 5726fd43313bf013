#include "output/plan_printout.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Everything is laid out in points; the painter is scaled to the device.
constexpr double kRow = 14;     // height of a table row
constexpr double kText = 8.5;   // pixel size of the table's text
constexpr double kHeader = 16;  // height of the running header above every page's content
constexpr double kFooter = 16;  // height of the page number under it

QString Q(const std::string& s) { return QString::fromStdString(s); }

QColor Colour(TColor c) { return QColor(c.r, c.g, c.b); }

QFont Font(double pixels, bool bold = false) {
    QFont f(QStringLiteral("Helvetica"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(std::max(1, static_cast<int>(pixels + 0.5)));
    f.setBold(bold);
    return f;
}

// A swatch of the fabric: its colour, the right half in the second colour of a tweed or plaid.
void Swatch(QPainter& p, const QRectF& r, const TPlanFabric& f) {
    p.fillRect(r, Colour(f.colour));
    if (f.kind != 0) p.fillRect(QRectF(r.center().x(), r.top(), r.width() / 2, r.height()), Colour(f.second));
    p.setPen(QPen(Qt::black, 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

struct TColumn {
    const char* title;
    bool right;
};

// The change table: the tick box first, then where the change is made, what is joined on and how
// much of it.
const TColumn kColumns[] = {{"Done", false},   {"Loop", true},     {"Turn", true},  {"Braid", true},
                            {"On", false},     {"Strand", false},  {"Run", true},   {"Fabric", false},
                            {"Series", false}, {"To loop", true},  {"To turn", true}, {"Loops", true},
                            {"Feet", true}};
constexpr int kColumnCount = sizeof kColumns / sizeof kColumns[0];
constexpr int kFabricColumn = 7;
constexpr double kSwatchRoom = 18;  // the swatch before the fabric's name
constexpr double kPad = 6;          // points between one column's text and the next

// The table's columns as wide as their widest text, in a text size that lets them fit the page.
struct TTableLayout {
    double widths[kColumnCount] = {};
    double text = kText;
};

QString SeriesCell(const TPlanRun& r) {
    if (r.serie < 0) return QStringLiteral("-");
    return r.toSerie == r.serie ? QString::number(r.serie) : QStringLiteral("%1-%2").arg(r.serie).arg(r.toSerie);
}

QStringList RunCells(const TPlanRun& r, int shape) {
    return {QString(),
            QString::number(r.fromLoop),
            QString::number(r.fromTurn),
            Q(FeetAndInches(r.fromInches)),
            Q(StretchText(shape, r.fromStretch)),
            Q(StrandLetter(r.strand)),
            QString::number(r.run),
            Q(FabricText(r.fabric)),
            SeriesCell(r),
            QString::number(r.toLoop),
            QString::number(r.toTurn),
            QString::number(r.loops),
            Q(PlanFixed(r.feet, 1))};
}

// One line of the printout: its height and how it is drawn at the top of the rectangle given.
struct TLine {
    double height = kRow;
    std::function<void(QPainter&, const QRectF&)> draw;
    bool tableRow = false;  // a row of the change table, which a page opens with the column titles
};

TTableLayout Layout(const TBraidingPlan& plan, double width) {
    TTableLayout t;
    std::vector<QStringList> rows;
    for (const TPlanRun* r : ChangePoints(plan)) rows.push_back(RunCells(*r, plan.shape));
    for (double size = kText;; size -= 0.5) {
        t.text = size;
        const QFontMetricsF plain(Font(size)), bold(Font(size, true));
        double total = 0;
        for (int c = 0; c < kColumnCount; ++c) {
            double w = bold.horizontalAdvance(QString::fromLatin1(kColumns[c].title));
            for (const QStringList& cells : rows) w = std::max(w, plain.horizontalAdvance(cells[c]) +
                                                                      (c == kFabricColumn ? kSwatchRoom : 0));
            t.widths[c] = w + kPad;
            total += t.widths[c];
        }
        if (total <= width || size <= 5) {
            // What is left over goes to the fabric's name.
            if (total < width) t.widths[kFabricColumn] += width - total;
            return t;
        }
    }
}

void DrawCells(QPainter& p, const QRectF& r, const TTableLayout& t, const QStringList& cells, bool bold,
               const TPlanFabric* fabric) {
    p.setFont(Font(t.text, bold));
    p.setPen(Qt::black);
    double x = r.left();
    for (int c = 0; c < kColumnCount && c < cells.size(); ++c) {
        QRectF cell(x + kPad / 2, r.top(), t.widths[c] - kPad, r.height());
        if (c == kFabricColumn && fabric) {
            Swatch(p, QRectF(cell.left(), cell.top() + 3, 14, r.height() - 6), *fabric);
            cell.setLeft(cell.left() + kSwatchRoom);
            p.setPen(Qt::black);
        }
        if (c == 0 && !bold) {
            p.setPen(QPen(Qt::black, 0.7));
            p.drawRect(QRectF(cell.left() + 6, cell.top() + 3, r.height() - 6, r.height() - 6));
        } else {
            p.drawText(cell, Qt::AlignVCenter | (kColumns[c].right ? Qt::AlignRight : Qt::AlignLeft), cells[c]);
        }
        x += t.widths[c];
    }
    p.setPen(QPen(QColor(160, 160, 160), 0.4));
    p.drawLine(QPointF(r.left(), r.bottom()), QPointF(x, r.bottom()));
}

void ColumnTitles(QPainter& p, const QRectF& r, const TTableLayout& t) {
    QStringList titles;
    for (const TColumn& c : kColumns) titles << QString::fromLatin1(c.title);
    p.fillRect(QRectF(r.left(), r.top(), r.width(), r.height()), QColor(230, 230, 230));
    DrawCells(p, r, t, titles, true, nullptr);
}

TLine Paragraph(const QString& text, double size, bool bold, double width) {
    const QFont f = Font(size, bold);
    const QFontMetricsF m(f);
    const QRectF box = m.boundingRect(QRectF(0, 0, width, 1000), Qt::TextWordWrap, text);
    TLine l;
    l.height = box.height() + 4;
    l.draw = [text, f](QPainter& p, const QRectF& r) {
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(r, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
    };
    return l;
}

std::vector<TLine> Lines(const TBraidingPlan& plan, double width, const TTableLayout& table) {
    std::vector<TLine> lines;
    lines.push_back(Paragraph(QStringLiteral("Braiding plan"), 15, true, width));
    lines.push_back(Paragraph(Q(plan.title), 10, false, width));
    if (!plan.error.empty()) {
        lines.push_back(Paragraph(Q(plan.error), 10, false, width));
        return lines;
    }
    lines.push_back(Paragraph(Q(StartText(plan)), 10, false, width));
    const TMaterialAssumptions& a = plan.assumptions;
    lines.push_back(Paragraph(Q(BraidText(plan.materials, a)) +
                                  QStringLiteral(" Take-up %1; strips %2 in long lose %3 in each to their joins.")
                                      .arg(Q(PlanFixed(a.takeUp, 2)), Q(PlanFixed(a.stripLength, 1)),
                                           Q(PlanFixed(a.joinAllowance, 2))),
                              9, false, width));
    lines.push_back(Paragraph(Q(ChecksText(plan)), 9, false, width));
    lines.push_back(TLine{6, [](QPainter&, const QRectF&) {}});

    // The fabrics: swatch and name, loops, feet and runs.
    lines.push_back(TLine{kRow, [](QPainter& p, const QRectF& r) {
                              p.setFont(Font(kText, true));
                              p.setPen(Qt::black);
                              p.drawText(QRectF(r.left() + 22, r.top(), 140, r.height()), Qt::AlignVCenter, "Fabric");
                              p.drawText(QRectF(r.left() + 160, r.top(), 60, r.height()),
                                         Qt::AlignVCenter | Qt::AlignRight, "Loops");
                              p.drawText(QRectF(r.left() + 220, r.top(), 70, r.height()),
                                         Qt::AlignVCenter | Qt::AlignRight, "Feet of strip");
                              p.drawText(QRectF(r.left() + 290, r.top(), 50, r.height()),
                                         Qt::AlignVCenter | Qt::AlignRight, "Runs");
                          }});
    for (const TPlanFabricLine& c : plan.fabrics) {
        lines.push_back(TLine{kRow, [c](QPainter& p, const QRectF& r) {
                                  Swatch(p, QRectF(r.left() + 2, r.top() + 3, 14, r.height() - 6), c.fabric);
                                  p.setFont(Font(kText));
                                  p.setPen(Qt::black);
                                  p.drawText(QRectF(r.left() + 22, r.top(), 140, r.height()), Qt::AlignVCenter,
                                             Q(FabricText(c.fabric)));
                                  p.drawText(QRectF(r.left() + 160, r.top(), 60, r.height()),
                                             Qt::AlignVCenter | Qt::AlignRight, QString::number(c.loops));
                                  p.drawText(QRectF(r.left() + 220, r.top(), 70, r.height()),
                                             Qt::AlignVCenter | Qt::AlignRight, Q(PlanFixed(c.feet, 1)));
                                  p.drawText(QRectF(r.left() + 290, r.top(), 50, r.height()),
                                             Qt::AlignVCenter | Qt::AlignRight, QString::number(c.runs));
                              }});
    }
    lines.push_back(TLine{8, [](QPainter&, const QRectF&) {}});
    lines.push_back(Paragraph(QStringLiteral("Changes in braiding order: the first run of each strand is the fabric "
                                             "it starts with. Tick each change as it is made."),
                              9, false, width));
    for (const TPlanRun* r : ChangePoints(plan)) {
        TLine l;
        l.tableRow = true;
        l.draw = [r, shape = plan.shape, &table](QPainter& p, const QRectF& rect) {
            DrawCells(p, rect, table, RunCells(*r, shape), false, &r->fabric);
        };
        lines.push_back(std::move(l));
    }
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
    const TTableLayout table = Layout(plan, width);
    const std::vector<TLine> lines = Lines(plan, width, table);
    std::vector<std::pair<size_t, size_t>> pages;  // first line, end
    size_t first = 0;
    double y = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const bool opensTable = lines[i].tableRow && (i == first || !lines[i - 1].tableRow);
        const double h = lines[i].height + (opensTable ? kRow : 0);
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
        p.setFont(Font(7.5));
        p.setPen(QColor(90, 90, 90));
        p.drawText(QRectF(0, 0, width, kHeader - 4), Qt::AlignLeft | Qt::AlignTop, header);
        p.drawText(QRectF(0, height - kFooter + 4, width, kFooter - 4), Qt::AlignHCenter | Qt::AlignBottom,
                   QStringLiteral("Page %1 of %2").arg(n + 1).arg(pages.size()));
        double top = kHeader;
        for (size_t i = pages[n].first; i < pages[n].second; ++i) {
            const TLine& l = lines[i];
            if (l.tableRow && (i == pages[n].first || !lines[i - 1].tableRow)) {
                ColumnTitles(p, QRectF(0, top, width, kRow), table);
                top += kRow;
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
