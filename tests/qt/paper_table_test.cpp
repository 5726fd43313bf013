// Tables on paper: columns as wide as their measured text at any size, and a table too wide for
// its page narrowed to it by wrapping the cells that have words, read back from the PDF.
#include "output/paper_table.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <numeric>
#include <string>
#include <vector>

#include "canvas.h"
#include "output/paper_font.h"
#include "output/paper_pages.h"

namespace {

const std::vector<TPaperColumn> kColumns = {
    {QStringLiteral("Loop"), true}, {QStringLiteral("Fabric")}, {QStringLiteral("To loop"), true}};

double Sum(const std::vector<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0); }

// The table on one page of the given width in points, as a PDF file in dir; its path.
QString Pdf(const TPaperTable& table, double width, const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("table.pdf"));
    QPdfWriter writer(path);
    writer.setResolution(288);
    writer.setPageLayout(QPageLayout(QPageSize(QSizeF(width + 20, 400), QPageSize::Point), QPageLayout::Portrait,
                                     QMarginsF(10, 10, 10, 10), QPageLayout::Point));
    TPaperPages pages(TPaperPages::PageWidth(writer));
    pages.Rows(table);
    EXPECT_EQ(pages.Print(writer, QStringLiteral("Table")), 1);
    return path;
}

// What the layout check says of the table's columns in the PDF: "" when they are sound.
std::string Check(const QString& pdf, int rows) {
    const QString bbox = pdf + QStringLiteral(".html");
    if (QProcess::execute(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, bbox}) != 0)
        return "pdftotext failed";
    QProcess p;
    p.start(QStringLiteral("python3"),
            {QStringLiteral(PLEXARO_SOURCE_DIR "/tests/support/paper_layout.py"), bbox, QStringLiteral("--table"),
             QStringLiteral("Loop:R,Fabric:L,To loop:R"), QStringLiteral("--first"), QStringLiteral("^[0-9]+$"),
             QStringLiteral("--count"), QString::number(rows)});
    if (!p.waitForFinished(60000)) return "the check did not finish";
    return p.exitCode() == 0 ? "" : p.readAllStandardError().toStdString();
}

class PaperTableSize : public ::testing::TestWithParam<int> {};

// Every column holds its title and its widest cell, with the cell's padding, whatever the size.
TEST_P(PaperTableSize, ColumnsAreAsWideAsTheirWidestText) {
    EnsureQtApp();
    const int pixels = GetParam();
    TPaperTable table(kColumns, pixels, 2000);
    const std::vector<std::vector<QString>> rows = {{"2", "#BFBFBF tweed with #000000", "47"},
                                                    {"1808", "#7F0000", "1809"}};
    for (const auto& r : rows) table.AddRow({r[0], r[1], r[2]});
    table.Layout();
    const QFont font = TPaperFont::Font(pixels), bold = TPaperFont::Font(pixels, true);
    for (size_t c = 0; c < kColumns.size(); ++c) {
        double widest = TPaperText::NaturalWidth(kColumns[c].title, bold);
        for (const auto& r : rows) widest = std::max(widest, TPaperText::NaturalWidth(r[c], font));
        EXPECT_GE(table.Widths()[c], widest + 2 * TPaperTable::kPad) << kColumns[c].title.toStdString();
    }
    // One line a row: nothing had to wrap.
    EXPECT_DOUBLE_EQ(table.RowHeight(0), table.RowHeight(1));
    EXPECT_LT(table.RowHeight(0), 2 * QFontMetricsF(font).height());
}

INSTANTIATE_TEST_SUITE_P(Sizes, PaperTableSize, ::testing::Values(6, 9, 14, 24));

// A fabric name wider than the page leaves: the figures keep their width, the name wraps within
// its column, and the PDF shows every cell in its column on a page no wider than asked.
TEST(PaperTable, ACellTooWideForThePageWrapsWithinItsColumn) {
    EnsureQtApp();
    const QString name = QStringLiteral("Navy blue flannel from the remnant bin, washed twice and cut on the bias");
    struct Case {
        const char* what;
        double width;
        QString fabric;
    } cases[] = {{"a long name", 200, name},
                 {"one word longer than the column", 150, QStringLiteral("Navyblueflannelfromtheremnantbin")}};
    for (const Case& c : cases) {
        TPaperTable wide(kColumns, 9, 2000), narrow(kColumns, 9, c.width);
        for (TPaperTable* t : {&wide, &narrow}) {
            t->AddRow({QStringLiteral("2"), TPaperCell(c.fabric, QColor(0, 0, 127)), QStringLiteral("47")});
            t->AddRow({QStringLiteral("1808"), QStringLiteral("#7F0000"), QStringLiteral("1809")});
            t->Layout();
        }
        EXPECT_LE(Sum(narrow.Widths()), c.width + 1e-9) << c.what;
        EXPECT_DOUBLE_EQ(narrow.Widths()[0], wide.Widths()[0]) << c.what;
        EXPECT_DOUBLE_EQ(narrow.Widths()[2], wide.Widths()[2]) << c.what;
        EXPECT_GT(narrow.RowHeight(0), 1.5 * narrow.RowHeight(1)) << c.what;

        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        EXPECT_EQ(Check(Pdf(narrow, c.width, dir), 2), "") << c.what;
    }
}

}  // namespace
