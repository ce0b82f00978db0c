// The teacher's controls of the running program on a real X server with a window manager
// (Xvfb and openbox, started by with_openbox.sh), keys sent with xdotool: P holds the picture (two grabs a second
// apart are the same), "." moves it exactly one tick, P runs it on, and "-" twice makes
// the ticks come four times slower. Every picture the window shows is the driver's
// picture after the same number of ticks.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QElapsedTimer>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <vector>

#include "support/running_programs.h"

using namespace tarnivel::testing;

namespace {

constexpr int kFrames = 60;

// Whether `shown` holds the driver's picture `written` at `at`, outside the control panel.
bool SameScene(const QImage& shown, const QImage& written, QPoint at = {}) {
    if (!QRect(QPoint(), shown.size()).contains(QRect(at, written.size()))) return false;
    for (int y = 0; y < written.height(); ++y) {
        for (int x = 0; x < written.width(); ++x) {
            if (kControlPanel.contains(x, y)) continue;
            if ((shown.pixel(at.x() + x, at.y() + y) & 0xffffff) != (written.pixel(x, y) & 0xffffff)) return false;
        }
    }
    return true;
}

}  // namespace

class TestTeacherScreen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void pauseStepAndSlowMotion();

private:
    QImage Grab() const;
    // Finds the client area near where xdotool places it (a reparenting window manager
    // can make that a few pixels off) by the picture it shows: the driver's `frame`.
    bool Locate(QPoint estimate, const QImage& frame);
    // How many ticks after illumination 1 the window shows, -1 when no driver picture is it.
    int TicksShown() const;
    void Key(const char* key) { Xdotool({"key", "--window", window_, key}); }
    QString Title() const { return Xdotool({"getwindowname", window_}); }

    QTemporaryDir dir_;
    std::vector<QImage> frames_;   // the driver's pictures after 0, 1, 2, ... ticks
    QString window_;
    QPoint origin_;
};

void TestTeacherScreen::initTestCase() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) QSKIP("needs an X server: run under xvfb-run");

    QString script = QStringLiteral("slide ScrollBar1 1\n");
    for (int i = 0; i < kFrames; ++i) {
        if (i > 0) script += QStringLiteral("tick\n");
        script += QStringLiteral("png %1\n").arg(dir_.filePath(QString::number(i) + QStringLiteral(".png")));
    }
    QProcess driver;
    driver.start(Binary("tarnivel-script"), {});
    driver.write(script.toUtf8());
    driver.closeWriteChannel();
    QVERIFY(driver.waitForFinished(60000));
    QCOMPARE(driver.exitCode(), 0);
    for (int i = 0; i < kFrames; ++i) {
        frames_.push_back(QImage(dir_.filePath(QString::number(i) + QStringLiteral(".png")))
                              .convertToFormat(QImage::Format_RGB32));
    }
}

QImage TestTeacherScreen::Grab() const {
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, origin_.x(), origin_.y(), kFormSize.width(), kFormSize.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

bool TestTeacherScreen::Locate(QPoint estimate, const QImage& frame) {
    const int reach = 48;
    const QRect around(estimate - QPoint(reach, reach), kFormSize + QSize(2 * reach, 2 * reach));
    const QImage shown =
        QGuiApplication::primaryScreen()
            ->grabWindow(0, around.x(), around.y(), around.width(), around.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    for (int dy = 0; dy <= 2 * reach; ++dy) {
        for (int dx = 0; dx <= 2 * reach; ++dx) {
            if (SameScene(shown, frame, QPoint(dx, dy))) {
                origin_ = around.topLeft() + QPoint(dx, dy);
                return true;
            }
        }
    }
    return false;
}

int TestTeacherScreen::TicksShown() const {
    const QImage shown = Grab();
    for (int i = 0; i < kFrames; ++i) {
        if (SameScene(shown, frames_[i])) return i;
    }
    return -1;
}

void TestTeacherScreen::pauseStepAndSlowMotion() {
    QProcess program;
    program.start(Binary("tarnivel"), {});
    QVERIFY(program.waitForStarted());
    window_ = Xdotool({"search", "--sync", "--onlyvisible", "--name", "^Tarnivel$"}).section('\n', 0, 0);
    QVERIFY2(!window_.isEmpty(), "the window did not show");
    Xdotool({"windowactivate", "--sync", window_});
    const QPoint estimate = WindowOrigin(window_);

    // Paused at rest, then illumination 1: the handler runs, the timer waits.
    Key("p");
    QTRY_COMPARE(Title(), QStringLiteral("Tarnivel – pozastaveno"));
    Key("Right");
    QTRY_VERIFY2(Locate(estimate, frames_[0]), "the window does not show the driver's picture of illumination 1");
    QCOMPARE(TicksShown(), 0);
    const QImage held = Grab();
    QTest::qWait(1000);
    QCOMPARE(Grab(), held);

    Key("period");
    QTRY_COMPARE(TicksShown(), 1);
    QTest::qWait(500);
    QCOMPARE(TicksShown(), 1);

    // Runs the animation for about `ms`, from resume to pause, and checks the ticks
    // shown against the span the window may have run (from the key that resumed to the
    // title that says it paused): one tick each `interval` ms at most, one more for
    // where the period began. A loaded machine may lose ticks (late ones do not pile
    // up), so the span it surely ran (the title said so) need only show half of its own.
    const auto runFor = [&](int ms, int interval, const QString& running, const QString& paused) {
        const int before = TicksShown();
        QElapsedTimer most;
        most.start();
        Key("p");
        QTRY_COMPARE(Title(), running);
        QElapsedTimer least;
        least.start();
        QTest::qWait(ms);
        const qint64 surely = least.elapsed();
        Key("p");
        QTRY_COMPARE(Title(), paused);
        const qint64 possibly = most.elapsed();
        const int ticks = TicksShown() - before;
        QVERIFY2(ticks >= surely / interval / 2 && ticks <= possibly / interval + 1,
                 qPrintable(QStringLiteral("%1 ticks of %2 ms in %3 to %4 ms").arg(ticks).arg(interval).arg(surely).arg(possibly)));
    };

    // One second at the normal speed: about ten ticks of 100 ms.
    runFor(1000, 100, QStringLiteral("Tarnivel"), QStringLiteral("Tarnivel – pozastaveno"));
    if (QTest::currentTestFailed()) return;

    // Two seconds at a quarter of the speed: about five ticks of 400 ms.
    Key("minus");
    Key("KP_Subtract");
    QTRY_COMPARE(Title(), QStringLiteral("Tarnivel – pozastaveno, zpomaleno 4x"));
    runFor(2000, 400, QStringLiteral("Tarnivel – zpomaleno 4x"), QStringLiteral("Tarnivel – pozastaveno, zpomaleno 4x"));
    if (QTest::currentTestFailed()) return;

    const QImage end = Grab();
    QTest::qWait(1000);
    QCOMPARE(Grab(), end);
    program.terminate();
    program.waitForFinished(5000);
}

QTEST_MAIN(TestTeacherScreen)
#include "tst_teacherscreen.moc"
