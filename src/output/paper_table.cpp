#include "output/paper_table.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "output/paper_font.h"

namespace {

// Design metrics: the advances of the font's own outlines, not rounded to whole pixels, so that
// what is measured is what is drawn at any scale.
double LayOut(QTextLayout& layout, double width, Qt::Alignment align, double* widest) {
    QTextOption o;
    o.setUseDesignMetrics(true);
    o.setWrapMode(width < 0 ? QTextOption::NoWrap : QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(o);
    layout.setCacheEnabled(true);
    double y = 0, w = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width < 0 ? 1e6 : width);
        // The advances line right-aligned figures up; a glyph's ink may reach a little past its
        // advance, which the width makes room for.
        const double advance = line.horizontalAdvance();
        const double x = (align & Qt::AlignRight) && width >= 0 ? width - advance : 0;
        line.setPosition(QPointF(x, y));
        y += line.height();
        w = std::max({w, advance, line.naturalTextWidth()});
    }
    layout.endLayout();
    if (widest) *widest = w;
    return y;
}

QString Lines(QString text) { return text.replace(QLatin1Char('\n'), QChar::LineSeparator); }

constexpr double kSwatch = 14;    // the swatch's width
constexpr double kSwatchGap = 4;  // between the swatch and the text
constexpr double kRowPad = 2;     // above and below a cell's text

}  // namespace

TPaperText::TPaperText(QString text, const QFont& font, double width, Qt::Alignment align)
    : text_(Lines(std::move(text))), font_(font), box_(width), align_(align) {
    QTextLayout layout(text_, font_);
    height_ = LayOut(layout, box_, align_, &width_);
}

void TPaperText::Draw(QPainter& p, QPointF topLeft) const {
    QTextLayout layout(text_, font_);
    LayOut(layout, box_, align_, nullptr);
    p.setFont(font_);
    layout.draw(&p, topLeft);
}

double TPaperText::NaturalWidth(const QString& text, const QFont& font) {
    QTextLayout layout(Lines(text), font);
    double w = 0;
    LayOut(layout, -1, Qt::AlignLeft, &w);
    return w;
}

double TPaperText::LongestWord(const QString& text, const QFont& font) {
    static const QRegularExpression space(QStringLiteral("\\s+"));
    double w = 0;
    for (const QString& word : text.split(space, Qt::SkipEmptyParts)) w = std::max(w, NaturalWidth(word, font));
    return w;
}

TPaperTable::TPaperTable(std::vector<TPaperColumn> columns, int pixels, double pageWidth)
    : columns_(std::move(columns)), pageWidth_(pageWidth) {
    font_ = TPaperFont::Font(pixels, false);
    bold_ = TPaperFont::Font(pixels, true);
    line_ = std::ceil(QFontMetricsF(font_).height()) + 2 * kRowPad + 1;
}

void TPaperTable::AddRow(std::vector<TPaperCell> cells) { rows_.push_back(std::move(cells)); }

double TPaperTable::Extra(const TPaperCell& c) const {
    if (c.tickBox) return line_ - 6;
    return c.swatch.isValid() ? kSwatch + kSwatchGap : c.indent;
}

void TPaperTable::Layout() {
    const size_t n = columns_.size();
    std::vector<double> natural(n), least(n);
    for (size_t c = 0; c < n; ++c) {
        natural[c] = TPaperText::NaturalWidth(columns_[c].title, bold_);
        // Titles stay whole: the cells wrap first.
        least[c] = natural[c];
    }
    // A column of swatches has its title over the cells' text, clear of the swatches.
    swatched_.assign(n, false);
    for (const auto& row : rows_)
        for (size_t c = 0; c < n && c < row.size(); ++c) swatched_[c] = swatched_[c] || row[c].swatch.isValid();
    for (size_t c = 0; c < n; ++c) {
        natural[c] += swatched_[c] ? kSwatch + kSwatchGap : 0;
        least[c] += swatched_[c] ? kSwatch + kSwatchGap : 0;
    }
    // So has a cell without a swatch there, a total say.
    for (auto& row : rows_)
        for (size_t c = 0; c < n && c < row.size(); ++c)
            if (swatched_[c] && !row[c].swatch.isValid() && !row[c].tickBox) row[c].indent = kSwatch + kSwatchGap;
    for (const auto& row : rows_) {
        for (size_t c = 0; c < n && c < row.size(); ++c) {
            const double extra = Extra(row[c]);
            natural[c] = std::max(natural[c], TPaperText::NaturalWidth(row[c].text, FontOf(row[c])) + extra);
            least[c] = std::max(least[c], TPaperText::LongestWord(row[c].text, FontOf(row[c])) + extra);
        }
    }
    for (size_t c = 0; c < n; ++c) {
        // A little over the measure, so that rounding in the drawing never breaks a line that fits.
        natural[c] = std::ceil(natural[c] + 2 * kPad + 0.5);
        least[c] = std::min(natural[c], std::ceil(least[c] + 2 * kPad + 0.5));
    }
    widths_ = natural;
    const double total = std::accumulate(natural.begin(), natural.end(), 0.0);
    const double all = std::accumulate(least.begin(), least.end(), 0.0);
    if (total > pageWidth_ && all <= pageWidth_) {
        // The columns with words to wrap give up width, in proportion to what they can give.
        const double excess = total - pageWidth_;
        for (size_t c = 0; c < n; ++c) widths_[c] = natural[c] - (natural[c] - least[c]) * excess / (total - all);
    } else if (total > pageWidth_) {
        // Not even the longest words fit: the widest columns narrow to one width, the others
        // keep theirs, and the words in the narrowed ones break anywhere.
        std::vector<double> sorted = least;
        std::sort(sorted.begin(), sorted.end());
        double below = 0, cap = 0;
        for (size_t k = 0; k < n; ++k) {
            cap = (pageWidth_ - below) / static_cast<double>(n - k);
            if (cap <= sorted[k]) break;
            below += sorted[k];
        }
        for (size_t c = 0; c < n; ++c) widths_[c] = std::min(least[c], cap);
    }
    headerHeight_ = line_;
    for (size_t c = 0; c < n; ++c) headerHeight_ = std::max(headerHeight_, CellHeight(Title(c), c, bold_));
    heights_.assign(rows_.size(), line_);
    for (size_t r = 0; r < rows_.size(); ++r)
        for (size_t c = 0; c < n && c < rows_[r].size(); ++c)
            heights_[r] = std::max(heights_[r], CellHeight(rows_[r][c], c, FontOf(rows_[r][c])));
}

TPaperCell TPaperTable::Title(size_t column) const {
    TPaperCell c(columns_[column].title);
    c.indent = swatched_[column] ? kSwatch + kSwatchGap : 0;
    return c;
}

double TPaperTable::CellHeight(const TPaperCell& c, size_t column, const QFont& f) const {
    if (c.tickBox || c.text.isEmpty()) return line_;
    const double width = std::max(1.0, widths_[column] - 2 * kPad - Extra(c));
    return TPaperText(c.text, f, width).Height() + 2 * kRowPad;
}

void TPaperTable::DrawCell(QPainter& p, const TPaperCell& c, size_t column, const QFont& f, QPointF topLeft) const {
    const double left = topLeft.x() + kPad;
    if (c.tickBox) {
        p.setPen(QPen(Qt::black, 0.7));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(left, topLeft.y() + 3, line_ - 6, line_ - 6));
        return;
    }
    double textLeft = left + (c.swatch.isValid() ? 0 : c.indent);
    if (c.swatch.isValid()) {
        const QRectF r(left, topLeft.y() + 3, kSwatch, line_ - 6);
        p.fillRect(r, c.swatch);
        if (c.swatchSecond.isValid())
            p.fillRect(QRectF(r.center().x(), r.top(), r.width() / 2, r.height()), c.swatchSecond);
        p.setPen(QPen(Qt::black, 0.5));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
        textLeft += kSwatch + kSwatchGap;
    }
    const double width = std::max(1.0, topLeft.x() + widths_[column] - kPad - textLeft);
    const TPaperText text(c.text, f, width, columns_[column].right ? Qt::AlignRight : Qt::AlignLeft);
    p.setPen(Qt::black);
    // Every cell's first line on the row's first line, where a one-line row has it, so that a
    // wrapped name reads beside its figures.
    text.Draw(p, QPointF(textLeft, topLeft.y() + (line_ - QFontMetricsF(f).height()) / 2));
}

void TPaperTable::DrawHeader(QPainter& p, QPointF topLeft) const {
    const double width = std::accumulate(widths_.begin(), widths_.end(), 0.0);
    p.fillRect(QRectF(topLeft.x(), topLeft.y(), width, headerHeight_), QColor(230, 230, 230));
    double x = topLeft.x();
    for (size_t c = 0; c < columns_.size(); ++c) {
        DrawCell(p, Title(c), c, bold_, QPointF(x, topLeft.y()));
        x += widths_[c];
    }
}

void TPaperTable::DrawRow(QPainter& p, size_t row, QPointF topLeft) const {
    double x = topLeft.x();
    const double h = heights_[row];
    for (size_t c = 0; c < columns_.size(); ++c) {
        if (c < rows_[row].size()) DrawCell(p, rows_[row][c], c, FontOf(rows_[row][c]), QPointF(x, topLeft.y()));
        x += widths_[c];
    }
    p.setPen(QPen(QColor(160, 160, 160), 0.4));
    p.drawLine(QPointF(topLeft.x(), topLeft.y() + h), QPointF(x, topLeft.y() + h));
}
