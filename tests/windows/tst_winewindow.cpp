// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Windows edition's window as a user meets it: tarnivel.exe under Wine on a real X
// server (Xvfb), driven by real clicks and keys (xdotool, by coordinates: Wine's child
// controls are no X windows). Its scene shows, pixel for pixel, what the Linux driver's
// `png` writes for the same state (all but the control panel, whose fonts are Wine's);
// Alt+E, the scroll bar's keys, a mouse click and the teacher's menu reach the program; a
// timer that cannot start shows the error box, and the program goes on after it; the
// language of --lang or of the menu shows at once and is kept for the next start; in full
// screen the pace mark shows where the title cannot, and the window comes back at the
// size of the form it holds. tools/windows_checks.sh runs it with TARNIVEL_WINDOWS_BUILD
// (the Windows build folder) and WINEPREFIX set.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <sstream>

#include "presentation/about.h"
#include "presentation/catalogue.h"
#include "presentation/labels.h"
#include "presentation/texts.h"
#include "script/script_runner.h"
#include "support/running_programs.h"

using namespace tarnivel::testing;

namespace {

struct Place {
    QString className;
    bool shown = false;
    QRect client;   // on the screen
    QString text;
};

QString WindowsBuild() { return qEnvironmentVariable("TARNIVEL_WINDOWS_BUILD"); }

// Where the program's windows are, as Wine sees them (window_probe.exe).
QList<Place> Probe(const QStringList& arguments = {}) {
    QProcess probe;
    probe.start(QStringLiteral("wine"), QStringList{WindowsBuild() + QStringLiteral("/bin/window_probe.exe")} + arguments);
    probe.waitForFinished(30000);
    QList<Place> places;
    for (const QString& line : QString::fromUtf8(probe.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QStringList words = line.split(QLatin1Char(' '));
        if (words.size() < 7) continue;
        places.append({words[0], words[2] == QLatin1String("shown"),
                       QRect(words[3].toInt(), words[4].toInt(), words[5].toInt(), words[6].toInt()),
                       words.mid(7).join(QLatin1Char(' ')).trimmed()});
    }
    return places;
}

Place Find(const QList<Place>& places, const QString& className, const QString& text = {}) {
    for (const Place& place : places) {
        if (place.className == className && place.shown && (text.isEmpty() || place.text == text)) return place;
    }
    return {};
}

// The caption of the label on show.
QString Label(const QList<Place>& places) { return Find(places, QStringLiteral("Static")).text; }

bool WaitFor(const std::function<bool()>& condition, int ms = 20000) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        if (condition()) return true;
        QTest::qWait(300);
    }
    return false;
}

// Pixels of the scene that differ, the control panel left out; both pictures at `scale`.
int SceneDifferences(const QImage& shown, const QImage& written, int scale = 1) {
    if (shown.size() != written.size()) return -1;
    int count = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (kControlPanel.contains(x / scale, y / scale)) continue;
            if ((shown.pixel(x, y) & 0xffffff) != (written.pixel(x, y) & 0xffffff)) ++count;
        }
    }
    return count;
}

// Pixels that differ anywhere.
int Differences(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) count += (a.pixel(x, y) & 0xffffff) != (b.pixel(x, y) & 0xffffff);
    }
    return count;
}

struct Run {
    int status = -1;
    QString error;
};

// tarnivel-script.exe on `script`, in the folder `folder`.
Run WindowsDriver(const QString& script, const QString& folder) {
    QProcess driver;
    driver.setWorkingDirectory(folder);
    driver.start(QStringLiteral("wine"), {WindowsBuild() + QStringLiteral("/bin/tarnivel-script.exe")});
    driver.write(script.toUtf8());
    driver.closeWriteChannel();
    driver.waitForFinished(60000);
    return {driver.exitCode(), QString::fromUtf8(driver.readAllStandardError()).trimmed()};
}

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class Program {
public:
    explicit Program(const QStringList& arguments = {}, const QString& failTimerStarts = {}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Failing timer starts are a hook of the test build only.
        if (!failTimerStarts.isEmpty()) environment.insert(QStringLiteral("TARNIVEL_FAIL_TIMER_STARTS"), failTimerStarts);
        process.setProcessEnvironment(environment);
        const QString program = failTimerStarts.isEmpty() ? QStringLiteral("/bin/tarnivel.exe") : QStringLiteral("/bin/tarnivel-checks.exe");
        process.start(QStringLiteral("wine"), QStringList{WindowsBuild() + program} + arguments);
    }
    ~Program() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    // Waits for the window and its first paint; returns the scene's place.
    QRect Shown() {
        QRect scene;
        WaitFor([&] {
            scene = Find(Probe(), QStringLiteral("TarnivelScene")).client;
            return !scene.isEmpty();
        });
        QTest::qWait(1000);
        return scene;
    }
    QProcess process;
};

// The user's remembered choices gone, as on a first start.
void ForgetSettings() {
    QProcess reg;
    reg.start(QStringLiteral("wine"), {"reg", "delete", "HKCU\\Software\\Tarnivel", "/f"});
    reg.waitForFinished(30000);
}

QImage Grab(const QRect& area) {
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The window as it shows `picture`: the thumb of the focused scroll bar blinks (Wine
// inverts it now and then, as Windows does), so the window is grabbed until it shows the
// plain phase, for a few seconds at most. `shown` is the last grab.
void ShownAsPlain(const QRect& scene, const QImage& picture, QImage& shown, int& differences) {
    WaitFor([&] {
        shown = Grab(scene);
        differences = Differences(shown, picture);
        return differences == 0;
    }, 5000);
}

void Click(const QRect& target) {
    const QPoint centre = target.center();
    Xdotool({"mousemove", QString::number(centre.x()), QString::number(centre.y()), "click", "1"});
    Xdotool({"mousemove", "0", "0"});
}

void Key(const QString& key) { Xdotool({"key", key}); }

// The control with the keyboard focus; its text is the control's.
Place Focused() {
    for (const Place& place : Probe()) {
        if (place.className == QLatin1String("focus")) return place;
    }
    return {};
}

// Times New Roman as Wine finds it for the programs started from now on: `font`, or
// Wine's own choice when empty.
void ReplaceTimes(const QString& font) {
    QProcess reg;
    const QString key = QStringLiteral("HKCU\\Software\\Wine\\Fonts\\Replacements");
    if (font.isEmpty()) {
        reg.start(QStringLiteral("wine"), {"reg", "delete", key, "/v", "Times New Roman", "/f"});
    } else {
        reg.start(QStringLiteral("wine"), {"reg", "add", key, "/v", "Times New Roman", "/t", "REG_SZ", "/d", font, "/f"});
    }
    reg.waitForFinished(30000);
}

// The columns of a button's inside (its bevel is 3 pixels at scale 1) where its caption
// has ink: a caption clipped by the inside reaches its first or last column.
QPair<int, int> InkColumns(const QImage& button) {
    const QRect inside = button.rect().adjusted(3, 3, -3, -3);
    int first = -1;
    int last = -1;
    for (int x = inside.left(); x <= inside.right(); ++x) {
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            if (qGray(button.pixel(x, y)) < 96) {
                if (first < 0) first = x;
                last = x;
                break;
            }
        }
    }
    return {first - inside.left(), inside.right() - last};
}

}  // namespace

class TestWineWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void sceneFollowsClicksAndKeys();
    void errorBoxAndTheProgramGoesOn();
    void scaleTwoDoublesEveryPixel();
    void lessonFromTheCommandLine();
    void aboutBoxSaysWhatItIs();
    void languageOfTheMenuIsKept();
    void longCaptionStaysInsideItsPanel();
    void tabGoesRoundTheButtonsAndTheSlider();
    void noCaptionIsClipped_data();
    void noCaptionIsClipped();
    void driverWritesTheWindowsPicture();
    void saveEntryWritesWhatTheWindowShows();
    void labelsAndExplanationAsTheDriverPlacesThem();
    void fullScreenShowsThePaceMarkAndGivesTheSizeBack();
};

void TestWineWindow::init() {
    if (WindowsBuild().isEmpty()) QSKIP("no Windows build: run tools/windows_checks.sh");
    if (QGuiApplication::platformName() != QLatin1String("xcb")) QSKIP("needs an X server: run under xvfb-run");
    ForgetSettings();
}

void TestWineWindow::sceneFollowsClicksAndKeys() {
    QTemporaryDir dir;
    Program program({QStringLiteral("--lang"), QStringLiteral("cs")});  // whatever Wine says of the system
    const QRect scene = program.Shown();
    QVERIFY2(!scene.isEmpty(), "the window did not show");
    QCOMPARE(scene.size(), kFormSize);
    // The animation held (a level moved from 0 to 2 runs it), so that each state on show is
    // the driver's picture of it, taken before any tick.
    const auto title = [] { return Find(Probe(), QStringLiteral("TarnivelForm")).text; };
    Key("p");
    QVERIFY(WaitFor([&] { return title() == QStringLiteral("Tarnivel – pozastaveno"); }, 10000));

    struct Step {
        const char* name;
        std::function<void()> act;
        const char* script;     // the same state for the driver
        const char* label;      // the label on show afterwards
    };
    const QString start;
    const Step steps[] = {
        {"start", [] {}, "", "osvětlení: 0"},
        {"Alt+E", [] { Key("alt+e"); }, "click Panel3\n", "napětí: 0V"},
        // Alt+E gave the voltage's scroll bar the focus: End and Home are its own keys.
        {"End", [] { Key("End"); }, "click Panel3\nslide ScrollBar2 2\n", "napětí: 1,9V"},
        {"Home", [] { Key("Home"); }, "click Panel3\nslide ScrollBar2 2\nslide ScrollBar2 0\n", "napětí:  0V"},
        {"a click on fotovoltaický jev",
         [] { Click(Find(Probe(), QStringLiteral("Button"), QStringLiteral("fotovoltaický jev")).client); },
         "click Panel3\nslide ScrollBar2 2\nslide ScrollBar2 0\nclick Panel2\n", "osvětlení: 0"},
        // After a click the slider on show has the focus: End is its key.
        {"End after a click", [] { Key("End"); },
         "click Panel3\nslide ScrollBar2 2\nslide ScrollBar2 0\nclick Panel2\nslide ScrollBar1 2\n", "osvětlení: 2"},
    };
    for (const Step& step : steps) {
        step.act();
        QString label;
        const bool labelled = WaitFor([&] { return (label = Label(Probe())) == QString::fromUtf8(step.label); }, 10000);
        QVERIFY2(labelled, qPrintable(QStringLiteral("%1: the label says '%2'").arg(step.name, label)));
        QTest::qWait(500);
        const QImage shown = Grab(scene);
        const QImage written = DriverPicture(QString::fromUtf8(step.script), dir.filePath(QStringLiteral("%1.png").arg(step.name)));
        const int differences = SceneDifferences(shown, written);
        if (differences != 0) shown.save(dir.filePath(QStringLiteral("%1-shown.png").arg(step.name)));
        dir.setAutoRemove(differences == 0);
        QVERIFY2(differences == 0, qPrintable(QStringLiteral("%1: %2 pixels differ (pictures kept in %3)")
                                                  .arg(step.name).arg(differences).arg(dir.path())));
    }
    Key("p");
    QVERIFY(WaitFor([&] { return title() == QStringLiteral("Tarnivel"); }, 10000));
    // Page Down and Left are the scroll bar's steps: 2 stays 2, then 1 starts the light.
    Key("Next");
    Key("Left");
    QVERIFY(WaitFor([] { return Label(Probe()) == QStringLiteral("osvětlení: 1"); }, 10000));
    // The teacher's menu from the keyboard: its first entry holds the animation; '-' slows it.
    Key("shift+F10");
    QTest::qWait(500);
    Key("Down");
    Key("Return");
    QVERIFY(WaitFor([&] { return title() == QStringLiteral("Tarnivel – pozastaveno"); }, 10000));
    Key("minus");
    QVERIFY(WaitFor([&] { return title() == QStringLiteral("Tarnivel – pozastaveno, zpomaleno 2x"); }, 10000));
    Key("ctrl+q");
    QVERIFY(program.process.waitForFinished(20000));
    QCOMPARE(program.process.exitCode(), 0);
}

// The first timer start fails (in the test build, tarnivel-checks.exe): the slider's move
// shows the error box titled after the program ("tarnivel-checks", as the shipped one is
// "tarnivel"), with the toolkit's message; after OK the program goes on, and the next
// start works.
void TestWineWindow::errorBoxAndTheProgramGoesOn() {
    Program program({QStringLiteral("--lang"), QStringLiteral("cs")}, QStringLiteral("1"));
    QVERIFY2(!program.Shown().isEmpty(), "the window did not show");
    Key("Right");
    QList<Place> box;
    QVERIFY2(WaitFor([&] { return !(box = Probe({QStringLiteral("box")})).isEmpty(); }, 10000), "no error box");
    QCOMPARE(box.first().text, QStringLiteral("tarnivel-checks"));
    QVERIFY(!Find(box, QStringLiteral("Static"), QStringLiteral("Not enough timers available")).client.isEmpty());
    Key("Return");
    QVERIFY2(WaitFor([] { return Probe({QStringLiteral("box")}).isEmpty(); }, 10000), "the box stayed");
    Key("Right");
    QVERIFY(WaitFor([] { return Label(Probe()) == QStringLiteral("osvětlení: 2"); }, 10000));
    QVERIFY(Probe({QStringLiteral("box")}).isEmpty());
    Key("ctrl+q");
    QVERIFY(program.process.waitForFinished(20000));
    QCOMPARE(program.process.exitCode(), 0);
}

// "O programu", the menu's entry above Quit, opens the system's message box over the
// window with the Windows edition's text (its window text, as a screen reader reads it);
// the animation goes on under it, and Escape closes it.
void TestWineWindow::aboutBoxSaysWhatItIs() {
    Program program({QStringLiteral("--lang"), QStringLiteral("cs")});
    QVERIFY2(!program.Shown().isEmpty(), "the window did not show");
    Key("Right");
    QVERIFY(WaitFor([] { return Label(Probe()) == QStringLiteral("osvětlení: 1"); }, 10000));
    Key("shift+F10");
    QTest::qWait(500);
    Key("Up");
    Key("Up");
    Key("Return");
    QList<Place> box;
    QVERIFY2(WaitFor([&] { return !(box = Probe({QStringLiteral("box")})).isEmpty(); }, 10000), "no box");
    QCOMPARE(box.first().text, QStringLiteral("O programu"));
    std::string expected;
    {
        const tarnivel::LanguageScope czech(tarnivel::SourceCatalogue());
        expected = tarnivel::AboutText(tarnivel::Edition::Windows);
    }
    const QString written = QString::fromStdString(expected).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    QVERIFY2(!Find(box, QStringLiteral("Static"), written).client.isEmpty(), qPrintable(written));
    QVERIFY(written.contains(QStringLiteral("MinGW-w64")));
    const QRect scene = Find(Probe(), QStringLiteral("TarnivelScene")).client;
    const QImage before = Grab(scene);
    QVERIFY2(WaitFor([&] { return Grab(scene) != before; }, 5000), "the animation stopped under the box");
    Key("Escape");
    QVERIFY2(WaitFor([] { return Probe({QStringLiteral("box")}).isEmpty(); }, 10000), "the box stayed");
    Key("ctrl+q");
    QVERIFY(program.process.waitForFinished(20000));
    QCOMPARE(program.process.exitCode(), 0);
}

// --scale 2: every scene pixel a 2 x 2 block of the driver's picture.
void TestWineWindow::scaleTwoDoublesEveryPixel() {
    QTemporaryDir dir;
    Program program({QStringLiteral("--scale"), QStringLiteral("2")});
    const QRect scene = program.Shown();
    QCOMPARE(scene.size(), 2 * kFormSize);
    const QImage shown = Grab(scene);
    const QImage written = DriverPicture(QString(), dir.filePath(QStringLiteral("start.png")));
    int count = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (kControlPanel.contains(x / 2, y / 2)) continue;
            if ((shown.pixel(x, y) & 0xffffff) != (written.pixel(x / 2, y / 2) & 0xffffff)) ++count;
        }
    }
    if (count != 0) shown.save(dir.filePath(QStringLiteral("scale2-shown.png")));
    dir.setAutoRemove(count == 0);
    QVERIFY2(count == 0, qPrintable(QStringLiteral("%1 pixels differ (pictures kept in %2)").arg(count).arg(dir.path())));
    Key("ctrl+q");
    QVERIFY(program.process.waitForFinished(20000));
}

// A lesson from the command line, as a desktop shortcut asks for it: the window opens on
// that state (the driver's picture of the same clicks, the label, the pause in the
// title); a value out of range ends with status 2 and the values allowed.
void TestWineWindow::lessonFromTheCommandLine() {
    QTemporaryDir dir;
    {
        Program program({"--lang", "cs", "--effect", "el", "--level", "1", "--paused"});
        const QRect scene = program.Shown();
        QCOMPARE(scene.size(), kFormSize);
        QVERIFY(WaitFor([] { return Label(Probe()) == QStringLiteral("napětí: 1,7V"); }, 10000));
        QCOMPARE(Find(Probe(), QStringLiteral("TarnivelForm")).text, QStringLiteral("Tarnivel – pozastaveno"));
        const QImage shown = Grab(scene);
        const QImage written = DriverPicture(QStringLiteral("click Panel3\nslide ScrollBar2 1\n"), dir.filePath("lesson.png"));
        const int differences = SceneDifferences(shown, written);
        if (differences != 0) shown.save(dir.filePath(QStringLiteral("lesson-shown.png")));
        dir.setAutoRemove(differences == 0);
        QVERIFY2(differences == 0, qPrintable(QStringLiteral("%1 pixels differ (pictures kept in %2)").arg(differences).arg(dir.path())));
        Key("ctrl+q");
        QVERIFY(program.process.waitForFinished(20000));
    }
    {
        Program program({"--speed", "3"});
        QVERIFY(program.process.waitForFinished(30000));
        QCOMPARE(program.process.exitCode(), 2);
        const QString said = QString::fromUtf8(program.process.readAllStandardError());
        QVERIFY2(said.contains(QStringLiteral("tarnivel: --speed takes 1, 2 or 4, not '3'")), qPrintable(said));
    }
}

// --lang en: the buttons and the label in English, for the eye and the screen reader
// alike (the window texts are what it reads). The menu's language submenu switches at
// once, and the next start without --lang comes up in the language chosen.
void TestWineWindow::languageOfTheMenuIsKept() {
    {
        Program program({QStringLiteral("--lang"), QStringLiteral("en")});
        QVERIFY2(!program.Shown().isEmpty(), "the window did not show");
        QVERIFY(!Find(Probe(), QStringLiteral("Button"), QStringLiteral("photovoltaic effect")).client.isEmpty());
        QCOMPARE(Label(Probe()), QStringLiteral("illumination: 0"));
        // The submenu is the entry above About and Quit, the menu's last; its languages are
        // cs, de, en, sk.
        Key("shift+F10");
        QTest::qWait(500);
        Key("Up");
        Key("Up");
        Key("Up");
        Key("Right");
        QTest::qWait(300);
        Key("Down");
        Key("Return");
        QVERIFY(WaitFor([] { return Label(Probe()) == QStringLiteral("Beleuchtung: 0"); }, 10000));
        QVERIFY(!Find(Probe(), QStringLiteral("Button"), QStringLiteral("photovoltaischer Effekt")).client.isEmpty());
        Key("ctrl+q");
        QVERIFY(program.process.waitForFinished(20000));
    }
    Program program;
    QVERIFY2(!program.Shown().isEmpty(), "the window did not show");
    QCOMPARE(Label(Probe()), QStringLiteral("Beleuchtung: 0"));
    Key("ctrl+q");
    QVERIFY(program.process.waitForFinished(20000));
    ForgetSettings();
}

// "Spannung: 1,9 V" is longer than its panel has room for right of the label's place:
// it starts further left, inside the control panel's bevel, as in the other editions.
void TestWineWindow::longCaptionStaysInsideItsPanel() {
    Program program({QStringLiteral("--lang"), QStringLiteral("de")});
    const QRect scene = program.Shown();
    QVERIFY2(!scene.isEmpty(), "the window did not show");
    Key("alt+e");
    QVERIFY(WaitFor([] { return Label(Probe()) == QStringLiteral("Spannung: 0 V"); }, 10000));
    Key("End");
    QVERIFY(WaitFor([] { return Label(Probe()) == QStringLiteral("Spannung: 1,9 V"); }, 10000));
    const QRect label = Find(Probe(), QStringLiteral("Static")).client.translated(-scene.topLeft());
    const QRect inside = kControlPanel.adjusted(1, 1, -1, -1);   // within Panel1's raised bevel
    QVERIFY2(inside.contains(label), qPrintable(QStringLiteral("the label lies at %1..%2, the panel's inside is %3..%4")
                                                    .arg(label.left()).arg(label.right())
                                                    .arg(inside.left()).arg(inside.right())));
    Key("ctrl+q");
    QVERIFY(program.process.waitForFinished(20000));
}

// Tab and Shift+Tab go round both buttons and the slider on show; Space and Return
// press a focused button, after which the slider now shown has the focus.
void TestWineWindow::tabGoesRoundTheButtonsAndTheSlider() {
    Program program({QStringLiteral("--lang"), QStringLiteral("cs")});
    QVERIFY2(!program.Shown().isEmpty(), "the window did not show");
    const QList<Place> places = Probe();
    const QRect photovoltaic = Find(places, QStringLiteral("Button"), QStringLiteral("fotovoltaický jev")).client;
    const QRect electroluminescence =
        Find(places, QStringLiteral("Button"), QStringLiteral("elektroluminiscenční jev")).client;
    const auto slider = [] { return Find(Probe(), QStringLiteral("ScrollBar")).client; };
    QCOMPARE(Focused().client, slider());
    struct Step {
        const char* key;
        std::function<QRect()> focused;
    };
    const Step steps[] = {
        {"Tab", [&] { return photovoltaic; }},
        {"Tab", [&] { return electroluminescence; }},
        {"Tab", slider},
        {"Tab", [&] { return photovoltaic; }},
        {"shift+Tab", slider},
        {"shift+Tab", [&] { return electroluminescence; }},
    };
    for (const Step& step : steps) {
        Key(QString::fromLatin1(step.key));
        QRect focused;
        QVERIFY2(WaitFor([&] { return (focused = Focused().client) == step.focused(); }, 10000),
                 qPrintable(QStringLiteral("%1: the focus is at %2,%3").arg(step.key).arg(focused.x()).arg(focused.y())));
    }
    Key("space");
    QVERIFY(WaitFor([] { return Label(Probe()) == QStringLiteral("napětí: 0V"); }, 10000));
    QVERIFY(WaitFor([&] { return Focused().client == slider(); }, 10000));
    Key("End");
    QVERIFY(WaitFor([] { return Label(Probe()) == QStringLiteral("napětí: 1,9V"); }, 10000));
    Key("shift+Tab");
    Key("shift+Tab");
    QVERIFY(WaitFor([&] { return Focused().client == photovoltaic; }, 10000));
    Key("Return");
    QVERIFY(WaitFor([] { return Label(Probe()) == QStringLiteral("osvětlení: 0"); }, 10000));
    QVERIFY(WaitFor([&] { return Focused().client == slider(); }, 10000));
    Key("Right");
    QVERIFY(WaitFor([] { return Label(Probe()) == QStringLiteral("osvětlení: 1"); }, 10000));
    Key("ctrl+q");
    QVERIFY(program.process.waitForFinished(20000));
}

void TestWineWindow::noCaptionIsClipped_data() {
    QTest::addColumn<QString>("font");
    QTest::newRow("Liberation Serif, as the checks set it up") << QStringLiteral("Liberation Serif");
    QTest::newRow("Wine's own choice") << QString();
    QTest::newRow("a wide substitute, DejaVu Sans") << QStringLiteral("DejaVu Sans");
}

// In every language, with Times New Roman replaced by each font: each button's caption
// keeps a clear column at both ends of its inside, and the longest labels (the levels 2)
// lie inside the control panel's bevel.
void TestWineWindow::noCaptionIsClipped() {
    QFETCH(QString, font);
    ReplaceTimes(font);
    const auto restore = qScopeGuard([] { ReplaceTimes(QStringLiteral("Liberation Serif")); });
    for (const char* language : {"cs", "en", "sk", "de"}) {
        Program program({QStringLiteral("--lang"), QString::fromLatin1(language)});
        const QRect scene = program.Shown();
        QVERIFY2(!scene.isEmpty(), "the window did not show");
        const auto labelInside = [&](const char* state) {
            const Place label = Find(Probe(), QStringLiteral("Static"));
            const QRect at = label.client.translated(-scene.topLeft());
            const QRect inside = kControlPanel.adjusted(1, 1, -1, -1);
            QVERIFY2(inside.contains(at), qPrintable(QStringLiteral("%1, %2: \"%3\" lies at %4..%5, the panel's inside is %6..%7")
                                                         .arg(QLatin1String(language), QLatin1String(state), label.text)
                                                         .arg(at.left()).arg(at.right())
                                                         .arg(inside.left()).arg(inside.right())));
        };
        Key("End");
        QTest::qWait(1000);
        labelInside("light 2");
        Key("alt+e");
        QTest::qWait(500);
        Key("End");
        QTest::qWait(1000);
        labelInside("1,9 V");
        Xdotool({"mousemove", "0", "0"});   // nothing over the buttons
        QTest::qWait(300);
        for (const Place& button : Probe()) {
            if (button.className != QLatin1String("Button")) continue;
            const QImage picture = Grab(button.client);
            const auto [left, right] = InkColumns(picture);
            if (left <= 0 || right <= 0) picture.save(QDir::temp().filePath(QStringLiteral("clipped-%1.png").arg(button.text)));
            QVERIFY2(left > 0 && right > 0, qPrintable(QStringLiteral("%1: \"%2\" has ink %3 and %4 columns from its inside's ends")
                                                          .arg(QLatin1String(language), button.text).arg(left).arg(right)));
        }
        Key("ctrl+q");
        QVERIFY(program.process.waitForFinished(20000));
    }
    ForgetSettings();
}

// tarnivel-script.exe writes pictures: the scene the Linux driver's pixel for pixel, at
// scale 1 and 2, in a folder whose name has spaces and Czech letters; the control panel
// as the window on show draws it. A file it cannot write: status 2, the line with the
// system's reason, an older file kept and nothing left beside it.
void TestWineWindow::driverWritesTheWindowsPicture() {
    QTemporaryDir dir;
    const QString folder = QStringLiteral("obrázky s mezerou");
    QVERIFY(QDir(dir.path()).mkdir(folder));
    const QString state = QStringLiteral("click Panel3\nslide ScrollBar2 2\ntick 7\n");
    const Run written = WindowsDriver(state + QStringLiteral("png %1/stav 1.png\nscale 2\npng %1/stav 2.png\n").arg(folder),
                                      dir.path());
    QVERIFY2(written.status == 0, qPrintable(written.error));
    for (const int scale : {1, 2}) {
        const QImage windows = QImage(dir.filePath(QStringLiteral("%1/stav %2.png").arg(folder).arg(scale)))
                                   .convertToFormat(QImage::Format_RGB32);
        const QImage linux = DriverPicture(state + QStringLiteral("scale %1\n").arg(scale),
                                           dir.filePath(QStringLiteral("linux %1.png").arg(scale)));
        QCOMPARE(windows.size(), scale * kFormSize);
        dir.setAutoRemove(false);
        QVERIFY2(SceneDifferences(windows, linux, scale) == 0,
                 qPrintable(QStringLiteral("scale %1: the scenes differ (pictures in %2)").arg(scale).arg(dir.path())));
        dir.setAutoRemove(true);
    }

    // The control panel: the start state's picture is the window's, every pixel.
    Program program({QStringLiteral("--lang"), QStringLiteral("cs")});
    const QRect scene = program.Shown();
    QVERIFY2(!scene.isEmpty(), "the window did not show");
    QCOMPARE(WindowsDriver(QStringLiteral("png start.png\n"), dir.path()).status, 0);
    const QImage start = QImage(dir.filePath(QStringLiteral("start.png"))).convertToFormat(QImage::Format_RGB32);
    QImage shown;
    int differences = -1;
    ShownAsPlain(scene, start, shown, differences);
    if (differences != 0) {
        shown.save(dir.filePath(QStringLiteral("start-shown.png")));
        dir.setAutoRemove(false);
    }
    QVERIFY2(differences == 0, qPrintable(QStringLiteral("%1 pixels differ from the window (pictures in %2)").arg(differences).arg(dir.path())));
    Key("ctrl+q");
    QVERIFY(program.process.waitForFinished(20000));

    // An older file that cannot be replaced (read-only) stays as it was; a missing folder
    // gets nothing.
    const QString kept = dir.filePath(QStringLiteral("%1/stav 1.png").arg(folder));
    const QByteArray before = Bytes(kept);
    QVERIFY(QFile::setPermissions(kept, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    const QStringList entries = QDir(dir.filePath(folder)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    const Run readOnly = WindowsDriver(state + QStringLiteral("png %1/stav 1.png\n").arg(folder), dir.path());
    QCOMPARE(readOnly.status, 2);
    QVERIFY2(readOnly.error.startsWith(QStringLiteral("line 4: png: cannot write %1/stav 1.png: ").arg(folder)), qPrintable(readOnly.error));
    QCOMPARE(Bytes(kept), before);
    QCOMPARE(QDir(dir.filePath(folder)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), entries);
    const Run missing = WindowsDriver(QStringLiteral("png no such folder/x.png\n"), dir.path());
    QCOMPARE(missing.status, 2);
    QVERIFY2(missing.error.startsWith(QStringLiteral("line 1: png: cannot write no such folder/x.png: ")), qPrintable(missing.error));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("no such folder"))));

    // With the labels and the explanation the window draws at the script's scale: the
    // picture has the Linux driver's size, 865 x 514 at 1.
    const QString overlays = QStringLiteral("labels on\nexplain on\n");
    const Run overlaid = WindowsDriver(overlays + QStringLiteral("png overlays 1.png\nscale 2\npng overlays 2.png\n"),
                                       dir.path());
    QVERIFY2(overlaid.status == 0, qPrintable(overlaid.error));
    for (const int scale : {1, 2}) {
        const QImage linux = DriverPicture(overlays + QStringLiteral("scale %1\n").arg(scale),
                                           dir.filePath(QStringLiteral("linux overlays %1.png").arg(scale)));
        if (scale == 1) QCOMPARE(linux.size(), QSize(865, 514));
        QCOMPARE(QImage(dir.filePath(QStringLiteral("overlays %1.png").arg(scale))).size(), linux.size());
    }
}

// "Uložit obrázek…" (Ctrl+S): the save dialog takes a name with spaces and Czech letters,
// and the file holds exactly what the window shows (its scene the Linux driver's).
// "Uložit animaci…" (Ctrl+Shift+S) says that this edition saves pictures only.
void TestWineWindow::saveEntryWritesWhatTheWindowShows() {
    QTemporaryDir dir;
    Program program({QStringLiteral("--lang"), QStringLiteral("cs")});
    const QRect scene = program.Shown();
    QVERIFY2(!scene.isEmpty(), "the window did not show");
    Key("ctrl+s");
    QVERIFY2(WaitFor([] { return !Probe({QStringLiteral("box")}).isEmpty(); }, 10000), "no save dialog");
    const QString path = dir.filePath(QStringLiteral("Přechod PN.png"));
    const QString windowsPath = QStringLiteral("Z:") + QString(path).replace(QLatin1Char('/'), QLatin1Char('\\'));
    QProcess name;
    name.start(QStringLiteral("wine"), {WindowsBuild() + QStringLiteral("/bin/window_probe.exe"), QStringLiteral("box"),
                                        QStringLiteral("name"), windowsPath});
    QVERIFY(name.waitForFinished(30000));
    QCOMPARE(name.exitCode(), 0);
    QVERIFY2(WaitFor([&] { return QFile::exists(path); }, 10000), "no file saved");
    QVERIFY(WaitFor([] { return Probe({QStringLiteral("box")}).isEmpty(); }, 10000));
    const QImage saved = QImage(path).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(saved.size(), kFormSize);
    QImage shown;
    int differences = -1;
    ShownAsPlain(scene, saved, shown, differences);
    if (differences != 0) {
        shown.save(dir.filePath(QStringLiteral("shown.png")));
        dir.setAutoRemove(false);
    }
    QVERIFY2(differences == 0, qPrintable(QStringLiteral("%1 pixels differ from the window (pictures in %2)").arg(differences).arg(dir.path())));
    QCOMPARE(SceneDifferences(saved, DriverPicture(QString(), dir.filePath(QStringLiteral("linux.png")))), 0);

    Key("ctrl+shift+s");
    QList<Place> box;
    QVERIFY2(WaitFor([&] { return !(box = Probe({QStringLiteral("box")})).isEmpty(); }, 10000), "no box");
    QVERIFY(!Find(box, QStringLiteral("Static"), QStringLiteral("Verze pro Windows ukládá jen obrázky (Ctrl+S).")).client.isEmpty());
    Key("Return");
    QVERIFY(WaitFor([] { return Probe({QStringLiteral("box")}).isEmpty(); }, 10000));
    Key("ctrl+q");
    QVERIFY(program.process.waitForFinished(20000));
    QCOMPARE(program.process.exitCode(), 0);
}

// The model of `script` as the Linux driver runs it: the labels' boxes at scale 1 and
// the explanation, in the script's language.
struct Labelled {
    tarnivel::DiagramLabels labels;
    QString explanation;
};
Labelled LabelledState(const QString& script) {
    std::istringstream in((script + QStringLiteral("explanation\n")).toStdString());
    std::ostringstream out, err;
    tarnivel::ScriptRunner runner(out, err);
    runner.Run(in);
    const tarnivel::LanguageScope shown(runner.Language());
    return {tarnivel::LabelsOnShow(runner.Form(), 1),
            QString::fromStdString(out.str()).trimmed().remove(QStringLiteral("explanation: "))};
}

bool InLabel(const tarnivel::DiagramLabels& labels, int x, int y) {
    for (const auto& text : labels.texts) if (text.box.Contains(x, y)) return true;
    for (const auto& sprite : labels.sprites) if (sprite.rect.Contains(x, y)) return true;
    return labels.bracket && labels.bracket->Contains(x, y);
}

// L and V: the labels over the scene and the explanation in a strip under it, the window
// grown by the strip. Outside the labels' boxes the scene is the Linux driver's labelled
// picture pixel for pixel; inside, the glyphs are Wine's font (Liberation Serif drawn by
// GDI, not Qt's), so each box is asked only for ink, at the place the floor gave it. The
// strip's static text reads the explanation the driver's `explanation` prints. Both are
// kept for the next start; the menu switches them off; --explain wins over what was kept.
void TestWineWindow::labelsAndExplanationAsTheDriverPlacesThem() {
    QTemporaryDir dir;
    const QString on = QStringLiteral("labels on\nexplain on\n");
    const QSize grown = DriverPicture(on, dir.filePath(QStringLiteral("size.png"))).size();
    QVERIFY(grown.height() > kFormSize.height());
    const auto sceneSize = [] { return Find(Probe(), QStringLiteral("TarnivelScene")).client.size(); };
    {
        Program program({QStringLiteral("--lang"), QStringLiteral("cs")});
        QVERIFY2(!program.Shown().isEmpty(), "the window did not show");
        Key("p");
        QVERIFY(WaitFor([] { return Find(Probe(), QStringLiteral("TarnivelForm")).text == QStringLiteral("Tarnivel – pozastaveno"); }, 10000));
        Key("l");
        Key("v");
        QVERIFY(WaitFor([&] { return sceneSize() == grown; }, 10000));
        struct Step {
            const char* name;
            std::function<void()> act;
            const char* script;
            const char* label;
        };
        const Step steps[] = {
            {"start", [] {}, "", "osvětlení: 0"},
            {"1,9 V", [] { Key("alt+e"); Key("End"); }, "click Panel3\nslide ScrollBar2 2\n", "napětí: 1,9V"},
        };
        for (const Step& step : steps) {
            step.act();
            QVERIFY(WaitFor([&] { return Label(Probe()) == QString::fromUtf8(step.label); }, 10000));
            QTest::qWait(500);
            const QRect scene = Find(Probe(), QStringLiteral("TarnivelScene")).client;
            const QImage shown = Grab(scene);
            const QString script = QString::fromUtf8(step.script);
            const QImage written = DriverPicture(script + on, dir.filePath(QStringLiteral("%1.png").arg(step.name)));
            const Labelled state = LabelledState(script);
            QCOMPARE(shown.size(), written.size());
            int outside = 0;
            for (int y = 0; y < kFormSize.height(); ++y) {
                for (int x = 0; x < kFormSize.width(); ++x) {
                    if (kControlPanel.contains(x, y) || InLabel(state.labels, x, y)) continue;
                    outside += (shown.pixel(x, y) & 0xffffff) != (written.pixel(x, y) & 0xffffff);
                }
            }
            if (outside != 0) {
                shown.save(dir.filePath(QStringLiteral("%1-shown.png").arg(step.name)));
                dir.setAutoRemove(false);
            }
            QVERIFY2(outside == 0, qPrintable(QStringLiteral("%1: %2 pixels outside the labels differ (pictures in %3)")
                                                  .arg(QLatin1String(step.name)).arg(outside).arg(dir.path())));
            for (const auto& text : state.labels.texts) {
                int ink = 0;
                for (int y = text.box.top; y < text.box.Bottom(); ++y) {
                    for (int x = text.box.left; x < text.box.Right(); ++x) ink += qGray(shown.pixel(x, y)) < 128;
                }
                QVERIFY2(ink > 0, text.text.c_str());
            }
            int stripInk = 0;
            for (int y = kFormSize.height(); y < shown.height(); ++y) {
                for (int x = 0; x < shown.width(); ++x) stripInk += qGray(shown.pixel(x, y)) < 128;
            }
            QVERIFY(stripInk > 100);
            QString explanation;
            for (const Place& place : Probe()) {
                if (place.className == QLatin1String("Static") && place.client.top() >= scene.top() + kFormSize.height()) {
                    explanation = place.text;
                }
            }
            QCOMPARE(explanation, state.explanation);
        }
        Key("ctrl+q");
        QVERIFY(program.process.waitForFinished(20000));
    }
    {
        // Kept from the last start; the menu's switches (below the speeds) turn them off.
        Program program({QStringLiteral("--lang"), QStringLiteral("cs")});
        QVERIFY2(!program.Shown().isEmpty(), "the window did not show");
        QCOMPARE(sceneSize(), grown);
        for (const int downs : {10, 11}) {
            Key("shift+F10");
            QTest::qWait(500);
            for (int i = 0; i < downs; ++i) Key("Down");
            Key("Return");
            QTest::qWait(500);
        }
        QVERIFY(WaitFor([&] { return sceneSize() == kFormSize; }, 10000));
        const QRect scene = Find(Probe(), QStringLiteral("TarnivelScene")).client;
        QCOMPARE(SceneDifferences(Grab(scene), DriverPicture(QString(), dir.filePath(QStringLiteral("plain.png")))), 0);
        Key("ctrl+q");
        QVERIFY(program.process.waitForFinished(20000));
    }
    Program program({QStringLiteral("--lang"), QStringLiteral("cs"), QStringLiteral("--explain")});
    QVERIFY2(!program.Shown().isEmpty(), "the window did not show");
    QCOMPARE(sceneSize(), grown);
    Key("ctrl+q");
    QVERIFY(program.process.waitForFinished(20000));
    ForgetSettings();
}

// Full screen (F11) with the explanation on: the title cannot be seen, so P shows the
// pace mark, "pozastaveno" in dark letters on a light box at least 20 rows high for 768
// (the screen here has 1080), off the scene and its panel. V there takes the strip away:
// the mark stays off the form and nothing of the strip stays on the screen. Escape
// brings the window back at the size of the form without the strip.
void TestWineWindow::fullScreenShowsThePaceMarkAndGivesTheSizeBack() {
    Program program({QStringLiteral("--lang"), QStringLiteral("cs")});
    const QRect start = program.Shown();
    QVERIFY2(!start.isEmpty(), "the window did not show");
    const auto scene = [] { return Find(Probe(), QStringLiteral("TarnivelScene")).client; };
    const auto mark = [] { return Find(Probe(), QStringLiteral("TarnivelMark")); };
    Key("v");
    QVERIFY(WaitFor([&] { return scene().height() > kFormSize.height(); }, 10000));
    Key("F11");
    const QSize screen = QGuiApplication::primaryScreen()->size();
    QVERIFY(WaitFor([&] { return Find(Probe(), QStringLiteral("TarnivelForm")).client.size() == screen; }, 10000));
    QVERIFY2(mark().client.isEmpty(), "a mark at full speed");
    Key("p");
    QVERIFY(WaitFor([&] { return mark().text == QStringLiteral("pozastaveno"); }, 10000));
    for (const bool strip : {true, false}) {
        const char* where = strip ? "with the strip" : "without the strip";
        const QRect form = scene();
        const QRect shown = mark().client;
        const int scale = form.width() / kFormSize.width();
        QVERIFY2(shown.height() >= 20 * screen.height() / 768, where);
        QVERIFY2(!shown.intersects(QRect(form.topLeft(), scale * kFormSize)), where);
        QVERIFY2(QRect(QPoint(), screen).contains(shown), where);
        QTest::qWait(500);
        const QImage box = Grab(shown);
        int dark = 0, light = 0;
        for (int y = 0; y < box.height(); ++y) {
            for (int x = 0; x < box.width(); ++x) {
                dark += qGray(box.pixel(x, y)) < 64;
                light += qGray(box.pixel(x, y)) > 200;
            }
        }
        QVERIFY2(dark > 30 && light > box.width() * box.height() / 2, where);
        if (!strip) break;
        Key("v");
        QVERIFY(WaitFor([&] { return scene().height() == scale * kFormSize.height(); }, 10000));
        QVERIFY(WaitFor([&] { return !mark().client.isEmpty() && mark().client != shown; }, 10000));
        QTest::qWait(500);
        // Below the form, where the strip was, only white (and the mark, if it is there).
        const QRect below(form.left(), scene().bottom() + 1, form.width(), form.bottom() - scene().bottom());
        const QImage left = Grab(below);
        const QRect moved = mark().client;
        int other = 0;
        for (int y = 0; y < left.height(); ++y) {
            for (int x = 0; x < left.width(); ++x) {
                if (!moved.contains(below.topLeft() + QPoint(x, y))) other += (left.pixel(x, y) & 0xffffff) != 0xffffff;
            }
        }
        QVERIFY2(other == 0, qPrintable(QStringLiteral("%1 pixels of the strip left").arg(other)));
    }
    Key("Escape");
    QVERIFY(WaitFor([&] { return scene().size() == kFormSize; }, 10000));
    QTRY_COMPARE_WITH_TIMEOUT(Find(Probe(), QStringLiteral("TarnivelForm")).client.size(), kFormSize, 10000);
    QVERIFY(mark().client.isEmpty());
    Key("ctrl+q");
    QVERIFY(program.process.waitForFinished(20000));
    ForgetSettings();
}

QTEST_MAIN(TestWineWindow)
#include "tst_winewindow.moc"
