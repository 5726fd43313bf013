// A main window of 640 by 480 pixels inside a plain host window, shown on the offscreen screen,
// with dialogs that never open. As a child it resizes at once, as it does inside the frame.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <vector>

#include "app/rug_window.h"
#include "test_services.h"

class WindowTest : public ::testing::Test {
protected:
    QWidget host;
    TRugWindow* w = new TRugWindow(&host, TTestServices::Make);

    void SetUp() override {
        host.resize(800, 600);
        w->setGeometry(0, 0, 640, 480);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }

    void Click(int x, int y) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(x, y)); }
    void Move(int x, int y) { QTest::mouseMove(w, QPoint(x, y)); }
    void Leave() {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(w, &leave);
    }
    QImage Canvas() const { return w->Image().copy(); }
    // Leaves the welcome page by its entry area.
    void EnterDesign() {
        Click(560, 430);
        ASSERT_EQ(w->Pages.operacion, 0);
    }
};

// The pixels that differ between two images of the same size.
inline std::vector<QPoint> Changed(const QImage& a, const QImage& b) {
    std::vector<QPoint> out;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) out.emplace_back(x, y);
    return out;
}
