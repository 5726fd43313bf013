// A table on paper laid out from its measured text, and the wrapped text around it.
#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>
#include <vector>

class QPainter;

// A block of text wrapped to a width, in the paper's font; words longer than the width break
// anywhere rather than run past it.
class TPaperText {
public:
    TPaperText(QString text, const QFont& font, double width, Qt::Alignment align = Qt::AlignLeft);
    double Height() const { return height_; }
    // The widest line.
    double Width() const { return width_; }
    void Draw(QPainter& p, QPointF topLeft) const;

    // The advance of the text on one line, and that of its longest word.
    static double NaturalWidth(const QString& text, const QFont& font);
    static double LongestWord(const QString& text, const QFont& font);

private:
    QString text_;
    QFont font_;
    double box_;
    Qt::Alignment align_;
    double height_ = 0;
    double width_ = 0;
};

struct TPaperColumn {
    QString title;
    bool right = false;  // figures: right-aligned, so that their places line up
};

struct TPaperCell {
    // Most cells are text alone, written as a string where a cell is wanted.
    TPaperCell(QString t = QString()) : text(std::move(t)) {}
    TPaperCell(QString t, QColor colour, QColor second = QColor())
        : text(std::move(t)), swatch(colour), swatchSecond(second) {}
    // An empty box to tick instead of text.
    static TPaperCell TickBox() {
        TPaperCell c;
        c.tickBox = true;
        return c;
    }

    QString text;
    QColor swatch;        // a fabric's colour before the text; invalid for none
    QColor swatchSecond;  // the second colour of a tweed or plaid, on the swatch's right half
    bool tickBox = false;
    bool bold = false;  // a total
    double indent = 0;  // space before the text, where a column's swatches stand
};

// Every column is as wide as its title and its widest cell. When that is more than the page
// holds, the columns that have words to wrap give up width, in proportion to what they can give,
// and their cells wrap; rows grow to their tallest cell. Nothing is clipped and no cell reaches
// into the next.
class TPaperTable {
public:
    TPaperTable(std::vector<TPaperColumn> columns, int pixels, double pageWidth);
    void AddRow(std::vector<TPaperCell> cells);
    // Sets the widths and the rows' heights; call once every row is in.
    void Layout();

    size_t Rows() const { return rows_.size(); }
    double HeaderHeight() const { return headerHeight_; }
    double RowHeight(size_t row) const { return heights_[row]; }
    const std::vector<double>& Widths() const { return widths_; }
    void DrawHeader(QPainter& p, QPointF topLeft) const;
    void DrawRow(QPainter& p, size_t row, QPointF topLeft) const;

    // The space between a cell's text and its column's edges.
    static constexpr double kPad = 3;

private:
    double Extra(const TPaperCell& c) const;
    TPaperCell Title(size_t column) const;
    double CellHeight(const TPaperCell& c, size_t column, const QFont& f) const;
    const QFont& FontOf(const TPaperCell& c) const { return c.bold ? bold_ : font_; }
    void DrawCell(QPainter& p, const TPaperCell& c, size_t column, const QFont& f, QPointF topLeft) const;

    std::vector<TPaperColumn> columns_;
    std::vector<std::vector<TPaperCell>> rows_;
    QFont font_;
    QFont bold_;
    double pageWidth_;
    double line_;  // the height of a one-line row
    std::vector<double> widths_;
    std::vector<bool> swatched_;
    std::vector<double> heights_;
    double headerHeight_ = 0;
};
