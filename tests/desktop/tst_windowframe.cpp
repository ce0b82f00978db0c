// The window under a real window manager (openbox on Xvfb): on a 1366 x 768 screen at
// Qt's scale factor 2 the form (865 x 441 at 2 device pixels each) does not fit, and the
// window must still fit the screen, its title bar and its scroll bars in sight. The frame
// is known only after the window manager has framed the window, so this is what the
// window's fit corrects once it is. Where the frame is comes from the client's place and
// the frame's margins: Qt's frameGeometry() passes through stale values while openbox
// frames the window (the client's own rectangle, once 14 x 27).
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
    // The whole frame (title bar, borders) and the client area in it on the screen,
    // giving away no more room than the frame takes. Waited for, as openbox passes the
    // window through other places while it frames it; then it must stay there.
    const QRect room = screen->availableGeometry();
    const auto framed = [&] { return window_->geometry().marginsAdded(window_->windowHandle()->frameMargins()); };
    const auto fills = [&] {
        const QRect outer = framed();
        return room.contains(outer) && outer.size() == room.size();
    };
    const auto where = [&] {
        return QDebug::toString(window_->geometry()) + " framed " + QDebug::toString(framed()) + " on " +
               QDebug::toString(room);
    };
    QTRY_VERIFY2(fills(), qPrintable(where()));
    QTest::qWait(300);
    QVERIFY2(fills(), qPrintable(where()));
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
