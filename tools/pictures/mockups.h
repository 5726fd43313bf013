// Small drawings of the program's own menus and dialogs, for the instructions pages.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QStringList>

class TMockups {
public:
    explicit TMockups(QPainter& p) : p_(p) {}

    // A dialog frame with its caption; returns the body rectangle.
    QRect Window(const QRect& r, const QString& caption);
    void GroupBox(const QRect& r, const QString& title);
    void Radio(int x, int y, const QString& text, bool checked);
    void Edit(const QRect& r, const QString& text);
    void PushButton(const QRect& r, const QString& text, bool isDefault = false);
    void Label(int x, int y, const QString& text, int pixels = 10);

    // The "Product, Shape and Size" dialog with the default design chosen.
    void FormatDialog(const QRect& r);
    // A menu opened from the menu bar, with one item highlighted (-1 for none). An empty item
    // is a separator.
    void Menu(const QRect& r, const QStringList& bar, int open, const QStringList& items, int highlighted);
    // The turns dialog with a number typed in.
    void TurnsDialog(const QRect& r, const QString& prompt, const QString& value);
    // The plain, tweed and plaid choice with one of them chosen.
    void SpecialDialog(const QRect& r, int chosen);
    // A printed sheet, slightly turned: the image across its width at the top, lines of text
    // under it.
    void Sheet(const QRect& r, const QImage& image, int textLines);

private:
    QPainter& p_;
};
