// A click on a strand band of the colouring panel, through the real window services, opens Qt's
// colour dialog on the strand's colour with the program's custom colours.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QTest>
#include <QTimer>

#include "app/rug_window.h"
#include "color/custom_colors.h"

namespace {

TEST(ColourDialogClick, BandClickOpensTheColourDialogOnTheStrandColour) {
    TCustomColors::Program().Reset();
    QWidget host;
    auto* w = new TRugWindow(&host, TRugWindow::QtServices);
    host.resize(800, 600);
    w->setGeometry(0, 0, 640, 480);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    w->Pages.operacion = 0;
    w->Command(207);  // the colouring view
    ASSERT_EQ(w->color, 1);

    // What the dialog shows while it is open, read from inside its own event loop; then Cancel.
    bool seen = false;
    QColor current, custom1, custom15;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        seen = true;
        current = dialog->currentColor();
        custom1 = QColorDialog::customColor(1);
        custom15 = QColorDialog::customColor(15);
        dialog->reject();
    });
    poll.start(20);
    // Strand 1 (the middle band) of the first column: x 53 to 126, y 97 to 111.
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(60, 100));
    poll.stop();

    ASSERT_TRUE(seen) << "no colour dialog opened";
    EXPECT_EQ(current, QColor(191, 191, 191));
    EXPECT_EQ(custom1, QColor(16, 16, 16));
    EXPECT_EQ(custom15, QColor(240, 240, 240));
    // Cancelled: the strand keeps its colour.
    EXPECT_EQ(*w->Rug->Value().Color->Color(0, 1), TColor(191, 191, 191));
}

}  // namespace
