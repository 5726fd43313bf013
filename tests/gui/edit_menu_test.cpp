// The Edit menu of the real frame after real edits: its items' texts and greying, the keys that
// reach them, and the view painted again after an undo.
#include <gtest/gtest.h>

#include <QAction>
#include <QColorDialog>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <string>

#include "app/commands.h"
#include "app/frame.h"
#include "color/random.h"
#include "dialogs/design_dialog.h"
#include "modal_driver.h"

namespace {

class EditMenu : public ::testing::Test {
protected:
    void SetUp() override {
        TRandom::Program().Reset();
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        frame.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
        W().Pages.operacion = TPages::kDesign;
        W().Repaint();
    }

    TRugWindow& W() { return frame.RugWindow(); }
    QMenu* Edit() const { return frame.menuBar()->actions().at(1)->menu(); }

    // The Edit menu as the user sees it: each item's text, and "(greyed)" after a disabled one.
    std::vector<std::string> Items() const {
        std::vector<std::string> out;
        for (const QAction* a : Edit()->actions())
            out.push_back(a->text().toStdString() + (a->isEnabled() ? "" : " (greyed)"));
        return out;
    }
    void Key(int key, Qt::KeyboardModifiers mods) {
        // A closed dialog leaves no window active on this platform; the user's frame is.
        frame.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
        QTest::keyClick(&frame, static_cast<Qt::Key>(key), mods);
    }

    TRugFrame frame{TRugWindow::QtServices};
    TModalDriver driver;
};

TEST_F(EditMenu, ItemsNameTheStepsOfRealEditsAndTheKeysReachThem) {
    ASSERT_EQ(frame.menuBar()->actions().at(1)->text().toStdString(), "&Edit");
    using V = std::vector<std::string>;
    EXPECT_EQ(Items(), (V{"&Undo (greyed)", "&Redo (greyed)"}));
    const TDesign start = W().Rug->Value();

    // Multicolour through the design dialog, then two colours through the percentage dialog, the
    // second one blue.
    driver.When<TDialogo>([](TDialogo* d) {
        d->Mu->click();
        d->OkButton->click();
    });
    frame.Action(cmd::Format)->trigger();
    ASSERT_EQ(W().Rug->Value().Rug.coloring, 1);
    EXPECT_EQ(Items(), (V{"&Undo Product, Shape and Size", "&Redo (greyed)"}));

    frame.Action(cmd::Color)->trigger();
    driver.When<QDialog>([](QDialog* d) {
        d->findChild<QLineEdit*>()->setText(QStringLiteral("60"));
        d->accept();
    });
    QTest::mouseClick(&W(), Qt::LeftButton, {}, QPoint(90, 67));
    ASSERT_EQ(W().Rug->Value().Multi->TotalColores(), 2);
    EXPECT_EQ(Items(), (V{"&Undo Percentage of % - 1", "&Redo (greyed)"}));
    driver.When<QColorDialog>([](QColorDialog* d) {
        d->setCurrentColor(QColor(0, 0, 255));
        d->accept();
    });
    QTest::mouseClick(&W(), Qt::LeftButton, {}, QPoint(160, 90));  // the band of the second colour
    EXPECT_EQ(Items(), (V{"&Undo Color of % - 2", "&Redo (greyed)"}));
    frame.Action(cmd::Color)->trigger();  // back to the design

    const TDesign twoColours = W().Rug->Value();
    const QImage before = W().Image().copy();
    frame.Action(cmd::Remix)->trigger();
    const TDesign mixed = W().Rug->Value();
    const QImage after = W().Image().copy();
    ASSERT_FALSE(mixed == twoColours);
    ASSERT_NE(before, after);
    EXPECT_EQ(Items(), (V{"&Undo Color Mixer", "&Redo (greyed)"}));

    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(W().Rug->Value() == twoColours);
    EXPECT_EQ(W().Image(), before) << "the view shows the design put back";
    EXPECT_EQ(Items(), (V{"&Undo Color of % - 2", "&Redo Color Mixer"}));

    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(W().Rug->Value() == mixed);
    EXPECT_EQ(W().Image(), after);
    EXPECT_EQ(Items(), (V{"&Undo Color Mixer", "&Redo (greyed)"}));

    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(W().Rug->Value() == mixed);

    for (int i = 0; i < 4; ++i) Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(W().Rug->Value() == start);
    EXPECT_EQ(W().Files.IsDirty, 0);
    EXPECT_EQ(Items(), (V{"&Undo (greyed)", "&Redo Product, Shape and Size"}));
    // With nothing left to undo the key does nothing.
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(W().Rug->Value() == start);

    // New leaves nothing to undo or redo.
    frame.Action(cmd::FileNew)->trigger();
    EXPECT_EQ(Items(), (V{"&Undo (greyed)", "&Redo (greyed)"}));
}

}  // namespace
