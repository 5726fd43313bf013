// The About, developer and agreement dialogs, driven through their widgets.
#include "dialogs/info_dialogs.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <string>

#include "modal_driver.h"

namespace {

// Gathers the texts of labels at any depth below the dialog. Empty ones are left out, so a label
// that shows a pixmap does not count where the tests compare the number of texts.
QStringList Texts(QDialog* d) {
    QStringList t;
    for (QLabel* l : d->findChildren<QLabel*>())
        if (!l->text().isEmpty()) t << l->text();
    return t;
}

// Matches the whole text, letter case included, so "OK" does not find a button named "Ok". Gives
// nullptr when there is no match.
QPushButton* Button(QDialog* d, const QString& text) {
    for (QPushButton* b : d->findChildren<QPushButton*>())
        if (b->text() == text) return b;
    return nullptr;
}

struct InfoDialog {
    const char* name;
    std::function<void(QWidget*)> run;
    const char* caption;
    const char* ok;
    const char* icon;  // nullptr: none
};

// ShowTheirTextsAndIcons picks rows by index, so a change of order here must be followed there.
const InfoDialog kDialogs[] = {
    {"About", RunAboutDialog, "About Plexaro", "Ok", "IC_RECT"},
    {"Programer", RunProgramerDialog, "Vantrel, Software Development", "OK", "IC_PROGRAMER"},
    {"License", RunLicenseDialog, "License Agreement", "OK", nullptr},
};

enum class Close { Ok, Escape, CloseBox };

TEST(InfoDialogs, EachClosesWithOkEscapeAndTheCloseBox) {
    for (const InfoDialog& info : kDialogs) {
        for (Close how : {Close::Ok, Close::Escape, Close::CloseBox}) {
            // The driver's timer must be running before the dialog opens, since run returns once
            // the dialog has closed. Each of the nine showings gets a driver of its own, so no
            // step waits on into the next one.
            TModalDriver driver;
            // A step that never ran reports no failure; this flag catches a dialog that never
            // appeared.
            bool seen = false;
            driver.When<QDialog>([&](QDialog* d) {
                seen = true;
                EXPECT_EQ(d->windowTitle(), info.caption);
                QPushButton* ok = Button(d, info.ok);
                if (!ok) {
                    ADD_FAILURE() << info.name << " has no button " << info.ok;
                    // The step runs once, so without this nothing would end the modal loop that
                    // run waits in.
                    d->reject();
                    return;
                }
                EXPECT_TRUE(ok->isDefault()) << info.name;
                if (how == Close::Ok) ok->click();
                if (how == Close::Escape) QTest::keyClick(d, Qt::Key_Escape);
                if (how == Close::CloseBox) d->close();
                // Accepting, rejecting or closing hides a dialog at once, before its event loop
                // has ended, so visibility already tells here whether the chosen way worked.
                if (d->isVisible()) {
                    ADD_FAILURE() << info.name << " stayed open";
                    d->reject();
                }
            });
            info.run(nullptr);
            EXPECT_TRUE(seen) << info.name;
        }
    }
}

TEST(InfoDialogs, ShowTheirTextsAndIcons) {
    const struct {
        const InfoDialog& dialog;
        QStringList texts;
        const char* words;
    } cases[] = {
        {kDialogs[0], {"PLEXARO 2.0"}, "Orvane"},
        {kDialogs[1], {"This program was developed by:"}, "Vantrel"},
    };
    for (const auto& c : cases) {
        TModalDriver driver;
        driver.When<QDialog>([&](QDialog* d) {
            const QStringList texts = Texts(d);
            for (const QString& t : c.texts) EXPECT_TRUE(texts.contains(t)) << t.toStdString();
            // The words may stand anywhere inside a label, while each entry of texts must be a
            // label's whole text.
            EXPECT_TRUE(texts.join('\n').contains(c.words)) << texts.join('|').toStdString();
            auto* icon = d->findChild<QLabel*>(c.dialog.icon);
            EXPECT_TRUE(icon && !icon->pixmap().isNull()) << c.dialog.icon;
            d->accept();
        });
        c.dialog.run(nullptr);
    }
}

TEST(InfoDialogs, AboutHasATwoLineNotice) {
    TModalDriver driver;
    driver.When<QDialog>([](QDialog* d) {
        const QStringList texts = Texts(d);
        EXPECT_EQ(texts.size(), 3) << texts.join('|').toStdString();
        d->accept();
    });
    RunAboutDialog(nullptr);
}

TEST(InfoDialogs, DeveloperHasItsWorkAndFourContactLines) {
    TModalDriver driver;
    driver.When<QDialog>([](QDialog* d) {
        const QStringList texts = Texts(d);
        EXPECT_EQ(texts.size(), 6) << texts.join('|').toStdString();
        // Only reserved example names stand for the addresses.
        for (const QString& t : texts)
            if (t.contains('@') || t.contains("www") || t.contains(".com")) {
                EXPECT_TRUE(t.endsWith(".example")) << t.toStdString();
            }
        d->accept();
    });
    RunProgramerDialog(nullptr);
}

void ExpectAgreement(const QListWidget* list) {
    // A failed ASSERT leaves this helper but not the calling test. It also keeps item(0) below
    // from being read in an empty list.
    ASSERT_EQ(list->count(), 62);
    int empty = 0;
    for (int i = 0; i < list->count(); ++i) {
        const QString line = list->item(i)->text();
        if (line.isEmpty()) {
            ++empty;
            continue;
        }
        // Titles are centred and the body set in, both by leading spaces.
        EXPECT_TRUE(line.startsWith(' ')) << i << ": " << line.toStdString();
        EXPECT_LE(line.size(), 70) << i;
    }
    EXPECT_EQ(empty, 2);
    EXPECT_TRUE(list->item(0)->text().contains("PLEXARO 2.0"));
    EXPECT_TRUE(list->selectedItems().isEmpty());
}

TEST(License, ListsTheAgreementAnewAtEachShowing) {
    // One dialog is shown twice: if each showing added its lines without clearing the list, the
    // second would count 124 instead of 62.
    TLicense d(nullptr, 222);
    for (int i = 0; i < 2; ++i) {
        d.show();
        ExpectAgreement(d.Lic);
        // Showing a dialog that is already visible does nothing, so it is hidden to make the next
        // show a real one.
        d.hide();
    }
}

TEST(License, CommandShowsTheSameListTwice) {
    QStringList first;
    for (int i = 0; i < 2; ++i) {
        TModalDriver driver;
        driver.When<TLicense>([&](TLicense* d) {
            ExpectAgreement(d->Lic);
            QStringList lines;
            for (int k = 0; k < d->Lic->count(); ++k) lines << d->Lic->item(k)->text();
            if (i == 0) first = lines;
            // The first round compares the list with itself; the second is the one that can
            // differ.
            EXPECT_EQ(lines, first);
            d->accept();
        });
        RunLicenseDialog(nullptr);
    }
    // Still empty if the step never ran, which the checks inside it could not report.
    EXPECT_EQ(first.size(), 62);
}

}  // namespace
