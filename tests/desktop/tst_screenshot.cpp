// The running program on a real X server (Xvfb): what its window shows is, pixel for
// pixel, what the driver's `png` writes for the same state, at start and after a click
// on "elektroluminiscenční jev", and in the language of --lang or of the system as the
// driver's `lang` draws it; at scale 2 its scene is the driver's picture with every pixel
// doubled. A window destroyed from outside ends the program with 0.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "support/running_programs.h"

using namespace tarnivel::testing;

namespace {

// The program started on the X server with its window found and painted once; ended
// when the test lets go of it.
class RunningProgram {
public:
    // False when the program did not start or its window did not show.
    bool Start(const QStringList& arguments,
               const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
        process_.setProcessEnvironment(environment);
        process_.start(Binary("tarnivel"), arguments);
        if (!process_.waitForStarted()) return false;
        const QString window = Xdotool({"search", "--sync", "--onlyvisible", "--name", "^Tarnivel$"}).section('\n', 0, 0);
        if (window.isEmpty()) return false;
        QTest::qWait(1000);  // first paint
        origin_ = WindowOrigin(window);
        return true;
    }
    ~RunningProgram() {
        process_.terminate();
        process_.waitForFinished(5000);
    }
    QPoint Origin() const { return origin_; }
    // The client area as the screen shows it, `scale` screen pixels to a form pixel.
    QImage Grab(int scale = 1) const {
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, origin_.x(), origin_.y(), scale * kFormSize.width(), scale * kFormSize.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

private:
    QProcess process_;
    QPoint origin_;
};

QString Differences(const QImage& shown, const QImage& written) {
    if (shown.size() != written.size()) return QStringLiteral("sizes differ");
    int count = 0;
    QRect box;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if ((shown.pixel(x, y) & 0xffffff) != (written.pixel(x, y) & 0xffffff)) {
                ++count;
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    if (count == 0) return {};
    return QStringLiteral("%1 pixels differ within (%2, %3) %4 x %5")
        .arg(count).arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height());
}

}  // namespace

class TestScreenshot : public QObject {
    Q_OBJECT
private slots:
    void windowShowsWhatTheDriverWrites();
    void windowSpeaksTheLanguageAskedFor_data();
    void windowSpeaksTheLanguageAskedFor();
    void scaleTwoDoublesEveryPixel();
    void windowDestroyedFromOutside();
};

void TestScreenshot::windowShowsWhatTheDriverWrites() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) QSKIP("needs an X server: run under xvfb-run");
    QTemporaryDir dir;
    RunningProgram program;
    QVERIFY2(program.Start({}), "the window did not show");

    struct Step {
        const char* name;
        QString script;
    };
    const Step steps[] = {
        {"start", QString()},
        {"after a click on Panel3", QStringLiteral("click Panel3\n")},
    };
    for (const Step& step : steps) {
        if (!step.script.isEmpty()) {
            // The button "elektroluminiscenční jev" sits at (8, 376) in the client area.
            const QPoint button = program.Origin() + QPoint(8 + 68, 376 + 12);
            Xdotool({"mousemove", QString::number(button.x()), QString::number(button.y()), "click", "1"});
            Xdotool({"mousemove", "0", "0"});
            QTest::qWait(1000);
        }
        const QImage shown = program.Grab();
        const QImage written = DriverPicture(step.script, dir.filePath(QString("%1.png").arg(step.name)));
        const QString differences = Differences(shown, written);
        if (!differences.isEmpty()) shown.save(dir.filePath(QString("%1-shown.png").arg(step.name)));
        dir.setAutoRemove(differences.isEmpty());
        QVERIFY2(differences.isEmpty(), qPrintable(QString("%1: %2 (pictures kept in %3)")
                                                       .arg(step.name, differences, dir.path())));
    }
}

void TestScreenshot::windowSpeaksTheLanguageAskedFor_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("lang");       // the system's language
    QTest::addColumn<QString>("script");     // the same state in the driver
    QTest::newRow("--lang en") << QStringList{"--lang", "en"} << "C" << "lang en\n";
    QTest::newRow("LANG=de_DE.UTF-8") << QStringList{} << "de_DE.UTF-8" << "lang de\n";
    QTest::newRow("LANG=sk_SK.UTF-8") << QStringList{} << "sk_SK.UTF-8" << "lang sk\n";
    QTest::newRow("--lang cs over LANG=en_GB.UTF-8") << QStringList{"--lang", "cs"} << "en_GB.UTF-8" << "";
    QTest::newRow("LANG=C") << QStringList{} << "C" << "";
    QTest::newRow("LANG=fr_FR.UTF-8") << QStringList{} << "fr_FR.UTF-8" << "";
}

// The window in the language of --lang or of the system, drawn exactly as the driver
// draws that language.
void TestScreenshot::windowSpeaksTheLanguageAskedFor() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) QSKIP("needs an X server: run under xvfb-run");
    QFETCH(QStringList, arguments);
    QFETCH(QString, lang);
    QFETCH(QString, script);
    QTemporaryDir dir;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("LANG"), lang);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath("config"));  // nothing remembered
    RunningProgram program;
    QVERIFY2(program.Start(arguments, environment), "the window did not show");
    const QImage shown = program.Grab();
    const QImage written = DriverPicture(script, dir.filePath("written.png"));
    const QString differences = Differences(shown, written);
    if (!differences.isEmpty()) shown.save(dir.filePath("shown.png"));
    dir.setAutoRemove(differences.isEmpty());
    QVERIFY2(differences.isEmpty(), qPrintable(QString("%1 (pictures kept in %2)").arg(differences, dir.path())));
}

// The scene only: the control panel (0, 328, 273 x 113) holds widgets whose fonts are
// drawn at their own size, not enlarged pixels.
void TestScreenshot::scaleTwoDoublesEveryPixel() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) QSKIP("needs an X server: run under xvfb-run");
    QTemporaryDir dir;
    RunningProgram program;
    QVERIFY2(program.Start({QStringLiteral("--scale"), QStringLiteral("2")}), "the window did not show");
    const QImage shown = program.Grab(2);
    const QImage written = DriverPicture(QString(), dir.filePath("start.png"));
    QCOMPARE(shown.size(), 2 * kFormSize);
    QCOMPARE(written.size(), kFormSize);
    const QRect controls(0, 328, 273, 113);
    int count = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (controls.contains(x / 2, y / 2)) continue;
            if ((shown.pixel(x, y) & 0xffffff) != (written.pixel(x / 2, y / 2) & 0xffffff)) ++count;
        }
    }
    if (count != 0) shown.save(dir.filePath("scale2-shown.png"));
    dir.setAutoRemove(count == 0);
    QVERIFY2(count == 0, qPrintable(QString("%1 pixels differ (pictures kept in %2)").arg(count).arg(dir.path())));
}

// `xdotool windowclose` destroys the X window without asking the program.
void TestScreenshot::windowDestroyedFromOutside() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) QSKIP("needs an X server: run under xvfb-run");
    QProcess program;
    program.start(Binary("tarnivel"), {});
    QVERIFY(program.waitForStarted());
    const QString window = Xdotool({"search", "--sync", "--onlyvisible", "--name", "^Tarnivel$"}).section('\n', 0, 0);
    QVERIFY2(!window.isEmpty(), "the window did not show");
    QTest::qWait(500);
    Xdotool({"windowclose", window});
    const bool ended = program.waitForFinished(5000);
    if (!ended) program.kill();
    QVERIFY2(ended, "the program went on without its window");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

QTEST_MAIN(TestScreenshot)
#include "tst_screenshot.moc"
