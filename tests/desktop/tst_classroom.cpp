// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window in a classroom: drawn at a whole-number scale (on request, maximized, full
// screen), started within a small screen, run from the keyboard, heard by assistive
// technology, and its command line. Runs on offscreen screens of 640 x 400, 1366 x 768 (a
// projector: full screen at a sharp fractional scale) and 1920 x 1080; every check
// holds on each.
#include <QAccessible>
#include <QClipboard>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QtTest>

#include "qt_form/label_view.h"
#include "desktop/main_window.h"
#include "qt_form/panel_view.h"
#include "desktop/program.h"
#include "presentation/catalogue.h"
#include "qt_form/scene_view.h"
#include "qt_form/scroll_bar_view.h"
#include "tarnivel_version.h"

#include "support/running_programs.h"
#include "window_test.h"

using namespace tarnivel;
using namespace tarnivel::testing;

namespace {


// Where `shown` (drawn at `scale`) is not `picture` enlarged `scale` times, block for
// block, outside the control panel; empty when it is.
QString SceneDifferences(const QImage& shown, const QImage& picture, int scale, QPoint offset = {}) {
    const QImage a = shown.convertToFormat(QImage::Format_RGB32);
    const QImage b = picture.convertToFormat(QImage::Format_RGB32);
    if (b.size() != kFormSize) return QStringLiteral("the picture is not 865 x 441");
    if (!QRect(QPoint(), a.size()).contains(QRect(offset, kFormSize * scale))) return QStringLiteral("too small");
    int count = 0;
    for (int y = 0; y < kFormSize.height() * scale; ++y) {
        for (int x = 0; x < kFormSize.width() * scale; ++x) {
            if (kControlPanel.contains(x / scale, y / scale)) continue;
            if ((a.pixel(offset.x() + x, offset.y() + y) & 0xffffff) != (b.pixel(x / scale, y / scale) & 0xffffff)) {
                ++count;
            }
        }
    }
    return count == 0 ? QString() : QStringLiteral("%1 pixels differ").arg(count);
}

int Distance(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// Where a line one pixel wide in `picture` (scale 1), outside the control panel, is no
// line in `shown` reduced into `area`: the reduced rows (columns) its pixel covers must
// hold a pixel nearer its colour than the colour on both sides of it. Counts the pixels
// checked into `checked`.
QString ThinLineLosses(const QImage& shown, const QImage& picture, QRect area, int& checked) {
    const QImage a = shown.convertToFormat(QImage::Format_RGB32);
    const QImage b = picture.convertToFormat(QImage::Format_RGB32);
    const double fx = double(area.width()) / kFormSize.width();
    const double fy = double(area.height()) / kFormSize.height();
    int lost = 0;
    QString first;
    checked = 0;
    for (int y = 1; y + 1 < kFormSize.height(); ++y) {
        for (int x = 1; x + 1 < kFormSize.width(); ++x) {
            if (kControlPanel.adjusted(-1, -1, 1, 1).contains(x, y)) continue;
            const QRgb c = b.pixel(x, y);
            for (const bool across : {false, true}) {   // a horizontal line, then a vertical one
                const QPoint along = across ? QPoint(0, 1) : QPoint(1, 0);
                const QPoint side(along.y(), along.x());
                const QPoint p(x, y);
                const QRgb beside = b.pixel(p + side);
                if (b.pixel(p - along) != c || b.pixel(p + along) != c || b.pixel(p - side) != beside ||
                    beside == c) {
                    continue;
                }
                ++checked;
                // The reduced pixels across the line, through the middle of its pixel.
                const double from = across ? x * fx : y * fy;
                const double to = across ? (x + 1) * fx : (y + 1) * fy;
                const int middle = across ? area.top() + int((y + 0.5) * fy) : area.left() + int((x + 0.5) * fx);
                bool seen = false;
                for (int i = int(from); i < int(std::ceil(to)) && !seen; ++i) {
                    const QRgb s = across ? a.pixel(area.left() + i, middle) : a.pixel(middle, area.top() + i);
                    seen = Distance(s, c) < Distance(s, beside);
                }
                if (!seen && lost++ == 0) first = QStringLiteral("first at %1, %2").arg(x).arg(y);
            }
        }
    }
    return lost == 0 ? QString() : QStringLiteral("%1 line pixels lost, %2").arg(lost).arg(first);
}

double Luminance(QRgb rgb) {
    const auto channel = [](int c) {
        const double s = c / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QProcessEnvironment WithoutDisplay() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
    return environment;
}

}  // namespace

class TestClassroom : public tarnivel::testing::WindowTest {
    Q_OBJECT
public:
    static void initMain() { PrepareApplication(); }

private slots:
    void init();
    void cleanup();

    void startsWithinTheScreen();
    void scaleDrawsEverySceneBlock_data();
    void scaleDrawsEverySceneBlock();
    void clicksLandWhereDrawn();
    void fullScreenAndMaximized();
    void keysSwitchLikeAClick();
    void copyAndQuit();
    void sliderThumbAndFocusRing();
    void accessibleTable();
    void commandLine_data();
    void commandLine();
    void lessonFromTheCommandLine_data();
    void lessonFromTheCommandLine();
    void programWithoutADisplay();
};

void TestClassroom::init() { BuildWindow(); }
void TestClassroom::cleanup() { DropWindow(); }

// The whole window, frame included, lies in the free area of the screen; where the form
// is larger, scroll bars appear, and every control can be scrolled to and clicked.
void TestClassroom::startsWithinTheScreen() {
    window_->SetStartScale(1);
    Show();
    const QRect room = window_->screen()->availableGeometry();
    QVERIFY2(room.contains(window_->frameGeometry()), qPrintable(QDebug::toString(window_->frameGeometry())));
    const bool tooSmall = room.width() < kFormSize.width() || room.height() < kFormSize.height();
    QCOMPARE(window_->size() == kFormSize, !tooSmall);
    QCOMPARE(window_->horizontalScrollBar()->isVisible(), room.width() < kFormSize.width());
    if (!tooSmall) QCOMPARE(window_->pos(), QPoint(14, 18));   // the stored place when it fits

    for (const char* name : {"Panel2", "Panel3", "ScrollBar1"}) {
        auto* control = Control<QWidget>(name);
        window_->ensureWidgetVisible(control, 0, 0);
        const QRect onViewport(control->mapTo(window_->viewport(), QPoint()), control->size());
        QVERIFY2(window_->viewport()->rect().contains(onViewport), name);
    }
    auto* panel3 = Control<PanelButton>("Panel3");
    window_->ensureWidgetVisible(panel3, 0, 0);
    QTest::mouseClick(panel3, Qt::LeftButton, {}, panel3->rect().center());
    QCOMPARE(window_->Form().Panel3.Color(), TColor::clSilver);
}

void TestClassroom::scaleDrawsEverySceneBlock_data() {
    QTest::addColumn<int>("scale");
    QTest::newRow("1") << 1;
    QTest::newRow("2") << 2;
    QTest::newRow("3") << 3;
    QTest::newRow("4") << 4;
}

// At scale k the scene is the scale-1 picture with every pixel a k x k block, in a busy
// state (photons, dashes, signs); the controls and their fonts are k times their size.
void TestClassroom::scaleDrawsEverySceneBlock() {
    QFETCH(int, scale);
    TForm1& form = window_->Form();
    window_->Dispatch([&] { form.ScrollBar1.SetPosition(2); });
    for (int i = 0; i < 5; ++i) window_->Dispatch([&] { form.Timer2.Tick(); });
    const QImage atOne = window_->ClientImage();

    window_->SetStartScale(scale);
    QCOMPARE(window_->Scale(), scale);
    const QImage atScale = window_->ClientImage();
    QCOMPARE(atScale.size(), kFormSize * scale);
    const QString differences = SceneDifferences(atScale, atOne, scale);
    QVERIFY2(differences.isEmpty(), qPrintable(differences));

    QCOMPARE(Control<QWidget>("Panel1")->geometry(), QRect(kControlPanel.topLeft() * scale, kControlPanel.size() * scale));
    QCOMPARE(Control<QWidget>("Panel3")->geometry(), QRect(QPoint(8, 48) * scale, QSize(137, 25) * scale));
    QCOMPARE(Control<QWidget>("ScrollBar1")->geometry(), QRect(QPoint(168, 80) * scale, QSize(89, 17) * scale));
    QCOMPARE(Control<QWidget>("Label1")->pos(), QPoint(174, 58) * scale);
    QCOMPARE(Control<QWidget>("Label1")->font().pixelSize(), 16 * scale);
    QCOMPARE(Control<QWidget>("Panel2")->font().pixelSize(), 11 * scale);

    // Back to 1: the very same picture as before, controls included.
    window_->SetStartScale(1);
    QCOMPARE(window_->ClientImage(), atOne);
}

// At scale 2 the mouse works on what is drawn: a click on the button switches, a click
// on the slider's right arrow steps it, a press on the thumb drags it.
void TestClassroom::clicksLandWhereDrawn() {
    window_->SetStartScale(2);
    Show();
    auto* panel3 = Control<PanelButton>("Panel3");
    window_->ensureWidgetVisible(panel3, 0, 0);
    // Near the bottom-right corner of the drawn button: outside it at scale 1.
    QTest::mouseClick(panel3, Qt::LeftButton, {}, QPoint(2 * 137 - 4, 2 * 25 - 4));
    QCOMPARE(window_->Form().Panel3.Color(), TColor::clSilver);

    auto* slider = Control<ScrollBarView>("ScrollBar2");
    window_->ensureWidgetVisible(slider, 0, 0);
    QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(slider->width() - 8, slider->height() / 2));
    QCOMPARE(window_->Form().ScrollBar2.Position(), 1);
    // The thumb now stands in the middle; dragged to the right end it reaches 2.
    const QPoint thumb(slider->width() / 2, slider->height() / 2);
    QTest::mousePress(slider, Qt::LeftButton, {}, thumb);
    QTest::mouseMove(slider, QPoint(slider->width() - 2 * 17 - 2, thumb.y()));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(slider->width() - 2 * 17 - 2, thumb.y()));
    QCOMPARE(window_->Form().ScrollBar2.Position(), 2);
}

// F11: full screen, the form at the largest scale that fits, centred on white; Escape
// goes back to the normal window at its chosen scale. Maximized: the largest scale too.
void TestClassroom::fullScreenAndMaximized() {
    window_->SetStartScale(1);
    Show();
    const QImage atOne = window_->ClientImage();
    const QRect screen = window_->screen()->geometry();
    const FitPlan plan = MainWindow::RoomPlan(screen.size());
    const int expected = plan.scale;

    QTest::keyClick(window_.get(), Qt::Key_F11);
    QTRY_VERIFY(window_->isFullScreen());
    QTRY_COMPARE(window_->size(), screen.size());
    QCOMPARE(window_->Scale(), expected);
    const QImage shown = window_->grab().toImage();
    QCOMPARE(shown.size(), screen.size());
    const QSize form = kFormSize * expected;
    if (plan.Reduced()) {
        // A projector: drawn at the next whole scale and reduced, it fills nine tenths of
        // the width or the height at least, centred, and keeps every thin line.
        const QRect area((screen.width() - plan.size.width) / 2, (screen.height() - plan.size.height) / 2,
                         plan.size.width, plan.size.height);
        QVERIFY(area.width() * 10 >= screen.width() * 9 || area.height() * 10 >= screen.height() * 9);
        int checked = 0;
        const QString losses = ThinLineLosses(shown, atOne, area, checked);
        QVERIFY2(losses.isEmpty(), qPrintable(losses));
        QVERIFY2(checked > 100, qPrintable(QString::number(checked)));
        QCOMPARE(QColor(shown.pixel(area.center().x(), area.top() - 1)), QColor(Qt::white));
        // Clicks land where the reduced form shows its controls: a button, then a slider's
        // right arrow.
        auto* reduced = Control<QWidget>("ReducedForm");
        const auto shownAt = [&](QWidget* control, QPoint at) {
            const QPointF inForm = control->mapTo(&window_->SceneWidget(), at);
            const QSizeF whole = window_->SceneWidget().size();
            return reduced->mapFrom(window_.get(),
                                    area.topLeft() + QPoint(int(inForm.x() * area.width() / whole.width()),
                                                            int(inForm.y() * area.height() / whole.height())));
        };
        auto* panel3 = Control<PanelButton>("Panel3");
        QTest::mouseClick(reduced, Qt::LeftButton, {}, shownAt(panel3, panel3->rect().center()));
        QCOMPARE(window_->Form().Panel3.Color(), TColor::clSilver);
        auto* slider = Control<ScrollBarView>("ScrollBar2");
        QTest::mouseClick(reduced, Qt::LeftButton, {}, shownAt(slider, QPoint(slider->width() - 8, slider->height() / 2)));
        QCOMPARE(window_->Form().ScrollBar2.Position(), 1);
    } else if (QRect(QPoint(), screen.size()).contains(QRect(QPoint(), form))) {
        const QPoint origin((screen.width() - form.width()) / 2, (screen.height() - form.height()) / 2);
        const QString differences = SceneDifferences(shown, atOne, expected, origin);
        QVERIFY2(differences.isEmpty(), qPrintable(differences));
        QCOMPARE(window_->SceneWidget().pos(), origin);
        if (origin.x() > 0) QCOMPARE(shown.pixelColor(origin.x() / 2, screen.height() / 2), QColor(Qt::white));
    } else {
        // A screen smaller than the form: scale 1 with scroll bars, from the top-left.
        QVERIFY(window_->horizontalScrollBar()->isVisible());
        QCOMPARE(window_->SceneWidget().pos(), QPoint(0, 0));
    }

    QTest::keyClick(window_.get(), Qt::Key_Escape);
    QTRY_VERIFY(!window_->isFullScreen());
    QTRY_COMPARE(window_->Scale(), 1);
    QCOMPARE(window_->SceneWidget().pos(), QPoint(0, 0));

    // Escape in the normal window changes nothing.
    const QRect normal = window_->geometry();
    QTest::keyClick(window_.get(), Qt::Key_Escape);
    QCOMPARE(window_->geometry(), normal);

    window_->showMaximized();
    QTRY_VERIFY(window_->isMaximized());
    QTRY_COMPARE(window_->Scale(), MainWindow::RoomPlan(window_->size()).scale);
    QCOMPARE(window_->SceneWidget().pos(), QPoint(0, 0));
    window_->showNormal();
    QTRY_COMPARE(window_->Scale(), 1);

    // --scale fit: the largest scale the screen's free area takes.
    window_->SetStartScale(MainWindow::kFitScale);
    // The offscreen platform has no frame; the window assumes a common one (8, 32, 8, 8).
    const FitPlan fit = MainWindow::RoomPlan(window_->screen()->availableGeometry().size(), QMargins(8, 32, 8, 8));
    QCOMPARE(window_->Scale(), fit.scale);
    // 1366 x 768: reduced from 2; 640 x 400: 1 with scroll bars; 1920 x 1080: 2.
    QCOMPARE(window_->Scale(), screen.width() >= kFormSize.width() ? 2 : 1);
}

// Alt+F and Alt+E run the buttons' click, no-op included; after a switch made so, the
// slider now shown has the focus and its ring, and the arrows move it at once.
void TestClassroom::keysSwitchLikeAClick() {
    Show();
    TForm1& form = window_->Form();
    QStringList clicks;
    for (Panel* panel : {&form.Panel2, &form.Panel3}) {
        panel->OnClick = [&clicks, panel, handler = panel->OnClick] {
            clicks << QString::fromStdString(panel->Name());
            handler();
        };
    }
    auto* slider1 = Control<ScrollBarView>("ScrollBar1");
    auto* slider2 = Control<ScrollBarView>("ScrollBar2");
    QCOMPARE(QApplication::focusWidget(), slider1);

    struct Step {
        Qt::Key key;
        const char* clicked;
        TColor panel2;
        ScrollBarView* focused;
    };
    const Step steps[] = {
        {Qt::Key_F, "Panel2", TColor::clSilver, slider1},     // on show already: nothing
        {Qt::Key_E, "Panel3", TColor::clBtnFace, slider2},
        {Qt::Key_E, "Panel3", TColor::clBtnFace, slider2},    // nothing, focus stays
        {Qt::Key_F, "Panel2", TColor::clSilver, slider1},
    };
    for (const Step& step : steps) {
        clicks.clear();
        QTest::keyClick(window_.get(), step.key, Qt::AltModifier);
        QCOMPARE(clicks, QStringList{step.clicked});
        QCOMPARE(form.Panel2.Color(), step.panel2);
        QCOMPARE(QApplication::focusWidget(), step.focused);
    }
    QVERIFY(slider1->ShowsFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(form.ScrollBar1.Position(), 1);

    // The no-op changes nothing in the scene.
    const QImage before = window_->ClientImage();
    QTest::keyClick(window_.get(), Qt::Key_F, Qt::AltModifier);
    QCOMPARE(window_->ClientImage(), before);
    QCOMPARE(form.ScrollBar1.Position(), 1);
}

void TestClassroom::copyAndQuit() {
    Show();
    QTest::keyClick(Control<QWidget>("ScrollBar1"), Qt::Key_End);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(window_.get(), Qt::Key_C, Qt::ControlModifier);
    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(copied.convertToFormat(QImage::Format_RGB32), window_->ClientImage().convertToFormat(QImage::Format_RGB32));

    QTest::keyClick(window_.get(), Qt::Key_Q, Qt::ControlModifier);
    QTRY_VERIFY(!window_->isVisible());
}

// The thumb stands out from its trough by at least 3:1, focused or not; the focused
// slider looks different once the keyboard is in use.
void TestClassroom::sliderThumbAndFocusRing() {
    Show();
    auto* slider = Control<ScrollBarView>("ScrollBar1");
    QVERIFY(slider->hasFocus());
    QVERIFY(!slider->ShowsFocus());   // focused at start, no key pressed yet
    const auto look = [&] { return slider->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = Qt::Horizontal;
    option.maximum = 2;
    option.pageStep = 1;
    const QRect thumb = slider->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, slider);
    const QPoint trough(slider->width() / 2 + thumb.width(), slider->height() / 2);

    const QImage plain = look();
    QVERIFY(Contrast(plain.pixel(thumb.center()), plain.pixel(trough)) >= 3.0);

    // Round the buttons and back to the slider by Tab: the ring shows.
    auto* panel3 = Control<PanelButton>("Panel3");
    auto* panel2 = Control<PanelButton>("Panel2");
    for (int i = 0; i < 3; ++i) QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), slider);
    QVERIFY(slider->ShowsFocus());
    const QImage focused = look();
    QVERIFY(focused != plain);
    QVERIFY(Contrast(focused.pixel(thumb.center()), focused.pixel(trough)) >= 3.0);

    // A mouse switch gives the slider on show the focus without the ring; Shift+Tab away
    // and Tab back bring it.
    QTest::mouseClick(panel3, Qt::LeftButton, {}, panel3->rect().center());
    QTest::mouseClick(panel2, Qt::LeftButton, {}, panel2->rect().center());
    QVERIFY(slider->hasFocus() && !slider->ShowsFocus());
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Backtab);
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Tab);
    QVERIFY(slider->ShowsFocus());
    QCOMPARE(look(), focused);
    // A click on the thumb gives the focus without the ring.
    QTest::mouseClick(panel3, Qt::LeftButton, {}, panel3->rect().center());
    QTest::mouseClick(panel2, Qt::LeftButton, {}, panel2->rect().center());
    QTest::mouseClick(slider, Qt::LeftButton, {}, thumb.center());
    QVERIFY(slider->hasFocus() && !slider->ShowsFocus());
    QCOMPARE(look(), plain);
}

// What assistive technology hears, state by state.
void TestClassroom::accessibleTable() {
    Show();
    TForm1& form = window_->Form();
    const auto read = [&](QObject* object) { return QAccessible::queryAccessibleInterface(object); };

    QAccessibleInterface* window = read(window_.get());
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Tarnivel"));
    QAccessibleInterface* scene = read(&window_->SceneWidget());
    QVERIFY(!scene->text(QAccessible::Name).isEmpty());

    struct Row {
        const char* state;
        std::function<void()> reach;
        const char* slider;
        QString name;
        QString value;
        const char* pressed;
        const char* released;
        QString description;
    };
    const Row rows[] = {
        {"start", [] {}, "ScrollBar1", "osvětlení", "0", "Panel2", "Panel3",
         "Fotovoltaický jev, osvětlení 0, animace stojí."},
        {"light 1", [&] { form.ScrollBar1.SetPosition(1); }, "ScrollBar1", "osvětlení", "1", "Panel2", "Panel3",
         "Fotovoltaický jev, osvětlení 1, animace běží."},
        {"light 2", [&] { form.ScrollBar1.SetPosition(2); }, "ScrollBar1", "osvětlení", "2", "Panel2", "Panel3",
         "Fotovoltaický jev, osvětlení 2, animace běží."},
        {"electroluminescence", [&] { form.Panel3.Click(); }, "ScrollBar2", "napětí", "0 V", "Panel3", "Panel2",
         "Elektroluminiscenční jev, napětí 0 V, animace stojí."},
        {"1,7 V", [&] { form.ScrollBar2.SetPosition(1); }, "ScrollBar2", "napětí", "1,7 V", "Panel3", "Panel2",
         "Elektroluminiscenční jev, napětí 1,7 V, animace běží."},
        {"1,9 V", [&] { form.ScrollBar2.SetPosition(2); }, "ScrollBar2", "napětí", "1,9 V", "Panel3", "Panel2",
         "Elektroluminiscenční jev, napětí 1,9 V, animace běží."},
    };
    for (const Row& row : rows) {
        window_->Dispatch(row.reach);
        QAccessibleInterface* slider = read(Control<QWidget>(row.slider));
        QCOMPARE(slider->role(), QAccessible::Slider);
        QCOMPARE(slider->text(QAccessible::Name), row.name);
        QCOMPARE(slider->text(QAccessible::Value), row.value);
        QAccessibleInterface* pressed = read(Control<QWidget>(row.pressed));
        QAccessibleInterface* released = read(Control<QWidget>(row.released));
        QVERIFY(pressed->state().checkable && pressed->state().checked);
        QVERIFY(released->state().checkable && !released->state().checked);
        QCOMPARE(scene->text(QAccessible::Description), row.description);
    }
}

void TestClassroom::commandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");   // -1: the window opens
    QTest::addColumn<int>("scale");
    QTest::addColumn<bool>("fit");
    QTest::addColumn<QString>("says");
    QTest::addColumn<QString>("language");   // as asked with --lang
    QTest::newRow("none") << QStringList{} << -1 << 1 << false << "" << "";
    QTest::newRow("--scale 3") << QStringList{"--scale", "3"} << -1 << 3 << false << "" << "";
    QTest::newRow("--scale=2") << QStringList{"--scale=2"} << -1 << 2 << false << "" << "";
    QTest::newRow("--scale fit") << QStringList{"--scale", "fit"} << -1 << 1 << true << "" << "";
    QTest::newRow("--help") << QStringList{"--help"} << 0 << 1 << false << "--scale <N|fit>" << "";
    QTest::newRow("--version") << QStringList{"--version"} << 0 << 1 << false << "tarnivel (Tarnivel) " TARNIVEL_VERSION
                                 "\nCopyright (C) 2026 The Tarnivel developers\nLicense GPLv3+: GNU GPL version 3 or later"
                              << "";
    QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << 1 << false << "tarnivel: Unknown option '--bogus'." << "";
    QTest::newRow("--scale 0") << QStringList{"--scale", "0"} << 2 << 1 << false << "--scale takes" << "";
    QTest::newRow("--scale 5") << QStringList{"--scale", "5"} << 2 << 1 << false << "--scale takes" << "";
    QTest::newRow("--scale big") << QStringList{"--scale", "big"} << 2 << 1 << false << "--scale takes" << "";
    QTest::newRow("--scale without value") << QStringList{"--scale"} << 2 << 1 << false << "value" << "";
    QTest::newRow("an argument") << QStringList{"file.txt"} << 2 << 1 << false << "unexpected argument" << "";
    QTest::newRow("--lang en") << QStringList{"--lang", "en"} << -1 << 1 << false << "" << "en";
    QTest::newRow("--lang=sk --scale 2") << QStringList{"--lang=sk", "--scale", "2"} << -1 << 2 << false << "" << "sk";
    QTest::newRow("--lang cs") << QStringList{"--lang", "cs"} << -1 << 1 << false << "" << "cs";
    QTest::newRow("--help names the languages") << QStringList{"--help"} << 0 << 1 << false << QString::fromStdString("(" + LanguageCodes() + ")") << "";
    QTest::newRow("--lang xx") << QStringList{"--lang", "xx"} << 2 << 1 << false
                               << QString::fromStdString("tarnivel: --lang: unknown language 'xx' (" + LanguageCodes() + ")") << "";
    QTest::newRow("--lang EN") << QStringList{"--lang", "EN"} << 2 << 1 << false << "unknown language 'EN'" << "";
    QTest::newRow("--lang without value") << QStringList{"--lang"} << 2 << 1 << false << "value" << "";
    QTest::newRow("--effect led") << QStringList{"--effect", "led"} << 2 << 1 << false
                                  << "tarnivel: --effect takes pv or el, not 'led'" << "";
    QTest::newRow("--level 3") << QStringList{"--level", "3"} << 2 << 1 << false << "--level takes 0, 1 or 2, not '3'" << "";
    QTest::newRow("--speed 8") << QStringList{"--speed=8"} << 2 << 1 << false << "--speed takes 1, 2 or 4, not '8'" << "";
    QTest::newRow("--paused=yes") << QStringList{"--paused=yes"} << 2 << 1 << false << "Unknown option '--paused'" << "";
    QTest::newRow("--help names the lesson") << QStringList{"--help"} << 0 << 1 << false << "--effect <pv|el>" << "";
}

void TestClassroom::lessonFromTheCommandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("description");   // the scene's, as a screen reader hears it
    QTest::addColumn<QString>("title");
    QTest::newRow("none") << QStringList{} << "Fotovoltaický jev, osvětlení 0, animace stojí." << "Tarnivel";
    QTest::newRow("light 2") << QStringList{"--level", "2"} << "Fotovoltaický jev, osvětlení 2, animace běží."
                             << "Tarnivel";
    QTest::newRow("el 1,7 V paused") << QStringList{"--effect", "el", "--level=1", "--paused"}
                                     << "Elektroluminiscenční jev, napětí 1,7 V, animace pozastavena." << "Tarnivel – pozastaveno";
    QTest::newRow("pv slowed 4x") << QStringList{"--speed", "4", "--effect=pv", "--level", "1"}
                                  << "Fotovoltaický jev, osvětlení 1, animace běží čtyřikrát pomaleji." << "Tarnivel – zpomaleno 4x";
    QTest::newRow("el at 0, half speed") << QStringList{"--effect", "el", "--speed", "2"}
                                         << "Elektroluminiscenční jev, napětí 0 V, animace stojí." << "Tarnivel – zpomaleno 2x";
}

// A lesson asked for on the command line: the window shows that state, reached through
// the same commands as the user's clicks and keys.
void TestClassroom::lessonFromTheCommandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, description);
    QFETCH(QString, title);
    const StartRequest request = ParseCommandLine(QStringList{"tarnivel", "--lang", "cs"} + arguments);
    QVERIFY(!request.exitStatus);
    for (const Command& command : request.lesson) window_->Perform(command);
    Show();
    QAccessibleInterface* scene = QAccessible::queryAccessibleInterface(&window_->SceneWidget());
    QCOMPARE(scene->text(QAccessible::Description), description);
    QCOMPARE(window_->windowTitle(), title);
}

// The parser, and the program itself for the cases that end without a window: they
// need no display.
void TestClassroom::commandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(int, scale);
    QFETCH(bool, fit);
    QFETCH(QString, says);
    QFETCH(QString, language);
    const StartRequest request = ParseCommandLine(QStringList{"/usr/bin/tarnivel"} + arguments);
    QCOMPARE(request.exitStatus.value_or(-1), status);
    QCOMPARE(request.scale, scale);
    QCOMPARE(request.fitScale, fit);
    QCOMPARE(request.language, language);
    QVERIFY2((request.output + request.error).contains(says), qPrintable(request.output + request.error));
    if (status == 2) QCOMPARE(request.error.count(QLatin1Char('\n')), 2);   // the fault, where to get help
    if (status < 0) return;

    QProcess program;
    program.setProcessEnvironment(WithoutDisplay());
    program.start(Binary("tarnivel"), arguments);
    QVERIFY(program.waitForFinished(15000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), status);
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardOutput()), request.output);
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()), request.error);
}

// No display: one line that says so and how to go on, status 1, no abort.
void TestClassroom::programWithoutADisplay() {
    QProcess program;
    program.setProcessEnvironment(WithoutDisplay());
    program.start(Binary("tarnivel"), {});
    QVERIFY(program.waitForFinished(15000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    const QString said = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(said.count(QLatin1Char('\n')), 1);
    QVERIFY2(said.startsWith(QStringLiteral("tarnivel: no display")), qPrintable(said));
    QVERIFY(said.contains(QStringLiteral("xvfb-run -a tarnivel")) && said.contains(QStringLiteral("tarnivel-script")));
}

QTEST_MAIN(TestClassroom)
#include "tst_classroom.moc"
