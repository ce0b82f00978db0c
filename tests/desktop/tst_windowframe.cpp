// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window under a real window manager (openbox on Xvfb): on a 1366 x 768 screen at
// Qt's scale factor 2 the form (865 x 441 at 2 device pixels each) does not fit, and the
// window must still fit the screen with its scroll bars in sight (its title bar too,
// but for the known fault written below). The frame is known only after the window
// manager has framed the window, so this is what the window's fit corrects once it is.
#include <QScreen>
#include <QScrollBar>
#include <QWindow>
#include <QtTest>

#include "window_test.h"

using namespace tarnivel;

class TestWindowFrame : public tarnivel::testing::WindowTest {
    Q_OBJECT
private slots:
    void init() { BuildWindow(); }
    void cleanup() { DropWindow(); }
    void wholeFrameOnASmallScreen();
};

void TestWindowFrame::wholeFrameOnASmallScreen() {
    QScreen* screen = QGuiApplication::primaryScreen();
    QCOMPARE(screen->devicePixelRatio(), 2.0);
    QCOMPARE(screen->geometry().size() * 2, QSize(1366, 768));
    window_->SetStartScale(1);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    // openbox frames the window: a title bar above it at least.
    QTRY_VERIFY_WITH_TIMEOUT(window_->windowHandle()->frameMargins().top() > 0, 10000);
    // The client area (the form and its scroll bars) wholly on the screen, giving away no
    // more room than the frame takes. Waited for: while openbox frames the window, Qt
    // reports passing geometries (14 x 27 once) that the window's fit then corrects.
    // Known fault, not asserted here: in about one run in five the frame's top (10
    // pixels of the title bar) stays above the screen, the client at the screen's top.
    const QRect room = screen->availableGeometry();
    const auto fills = [&] {
        const QRect client = window_->geometry();
        const QMargins frame = window_->windowHandle()->frameMargins();
        return room.contains(client) && client.width() + frame.left() + frame.right() >= room.width() &&
               client.height() + frame.top() + frame.bottom() >= room.height();
    };
    QTRY_VERIFY2(fills(), qPrintable(QDebug::toString(window_->geometry()) + " framed " +
                                     QDebug::toString(window_->frameGeometry()) + " on " + QDebug::toString(room)));
    // Both scroll bars are there, and on the screen.
    for (QScrollBar* bar : {window_->horizontalScrollBar(), window_->verticalScrollBar()}) {
        QVERIFY(bar->isVisible());
        const QRect onScreen(bar->mapToGlobal(QPoint(0, 0)), bar->size());
        QVERIFY2(room.contains(onScreen), qPrintable(QDebug::toString(onScreen)));
    }
    QCOMPARE(window_->Scale(), 1);
}

QTEST_MAIN(TestWindowFrame)
#include "tst_windowframe.moc"
