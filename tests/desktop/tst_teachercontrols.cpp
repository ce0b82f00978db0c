// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's controls in the window: the keys by the character they type (and only
// those), the context menu, the title, the full-screen mark, the description and the
// announcements, and a step that is the driver's `tick` pixel for pixel. Offscreen, on a
// 1280 x 1024 screen. The timing itself is checked on virtual time in tests/scene.
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "desktop/main_window.h"
#include "presentation/about.h"
#include "presentation/menu.h"
#include "qt_form/scene_view.h"
#include "qt_form/scroll_bar_view.h"

#include "support/running_programs.h"
#include "window_test.h"

using namespace tarnivel;
using namespace tarnivel::testing;

namespace {

// Where the window's picture is not the driver's, outside the control panel (there the
// focused slider shows its focus ring, which the driver's picture has no reason to).
QString SceneDifferences(const QImage& shown, const QImage& written) {
    const QImage a = shown.convertToFormat(QImage::Format_RGB32);
    const QImage b = written.convertToFormat(QImage::Format_RGB32);
    if (a.size() != b.size()) return QStringLiteral("sizes differ");
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (!kControlPanel.contains(x, y) && (a.pixel(x, y) & 0xffffff) != (b.pixel(x, y) & 0xffffff)) ++count;
        }
    }
    return count == 0 ? QString() : QStringLiteral("%1 pixels differ").arg(count);
}

// A key as a layout types it: the Qt key, the text, and the key's scan code.
struct Typed {
    Qt::Key key;
    QString text;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    quint32 scanCode = 0;
};

QString FromStd(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

void Press(QWidget* target, const Typed& typed) {
    QKeyEvent press(QEvent::KeyPress, typed.key, typed.modifiers, typed.scanCode, 0, 0, typed.text);
    QKeyEvent release(QEvent::KeyRelease, typed.key, typed.modifiers, typed.scanCode, 0, 0, typed.text);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

}  // namespace

class TestTeacherControls : public tarnivel::testing::WindowTest {
    Q_OBJECT

private slots:
    void init() {
        auto timers = std::make_unique<QtTimerService>();
        timers_ = timers.get();
        window_ = std::make_unique<MainWindow>(std::move(timers));
    }
    void cleanup() { DropWindow(); }
    void keysByTheCharacterTheyType();
    void theOtherKeysWorkWhilePaused();
    void aStepIsTheDriversTick();
    void contextMenu();
    void menuIsTheFloors();
    void aboutBox();
    void descriptionAndAnnouncements();
    void fullScreenMarkBesideTheForm();
    void fullScreenMarkWithTheExplanation();

private:
    QWidget* Focused() const { return QApplication::focusWidget(); }
    // Whether a QTimer runs for the model's timer: none may while paused.
    bool Ticking(const Timer& timer) const {
        const QTimer* qtimer = timers_->QtTimer(timer);
        return qtimer != nullptr && qtimer->isActive();
    }

    QtTimerService* timers_ = nullptr;
};

// Each row is one key pressed on the focused slider, and the state after it. The slider
// never moves: the key is the teacher's, not the control's.
void TestTeacherControls::keysByTheCharacterTheyType() {
    Show();
    window_->Dispatch([&] { window_->Form().ScrollBar1.SetPosition(1); });
    struct Row {
        const char* what;
        Typed typed;
        bool paused;
        int slowdown;
        const char* title;
    };
    const Row rows[] = {
        {"P", {Qt::Key_P, "p"}, true, 1, "Tarnivel – pozastaveno"},
        {"P again", {Qt::Key_P, "p"}, false, 1, "Tarnivel"},
        {"P with Caps Lock", {Qt::Key_P, "P"}, true, 1, "Tarnivel – pozastaveno"},
        {"P on a Russian layout", {Qt::Key_unknown, QStringLiteral("з"), Qt::NoModifier, 33}, false, 1, "Tarnivel"},
        {"another Cyrillic letter", {Qt::Key_unknown, QStringLiteral("ж"), Qt::NoModifier, 47}, false, 1, "Tarnivel"},
        {"- main row", {Qt::Key_Minus, "-"}, false, 2, "Tarnivel – zpomaleno 2x"},
        {"- keypad", {Qt::Key_Minus, "-", Qt::KeypadModifier}, false, 4, "Tarnivel – zpomaleno 4x"},
        {"- at the slowest", {Qt::Key_Minus, "-"}, false, 4, "Tarnivel – zpomaleno 4x, nejnižší rychlost"},
        {"+ keypad", {Qt::Key_Plus, "+", Qt::KeypadModifier}, false, 2, "Tarnivel – zpomaleno 2x"},
        {"+ with Shift (US)", {Qt::Key_Plus, "+", Qt::ShiftModifier}, false, 1, "Tarnivel"},
        {"+ at normal", {Qt::Key_Plus, "+"}, false, 1, "Tarnivel – nejvyšší rychlost"},
        // The words stay until the teacher's next action.
        {"= is not +", {Qt::Key_Equal, "="}, false, 1, "Tarnivel – nejvyšší rychlost"},
        {"Ctrl+P is not P", {Qt::Key_P, QString(), Qt::ControlModifier}, false, 1, "Tarnivel – nejvyšší rychlost"},
        {"Alt+P is not P", {Qt::Key_P, "p", Qt::AltModifier}, false, 1, "Tarnivel – nejvyšší rychlost"},
        {"full stop steps", {Qt::Key_Period, "."}, true, 1, "Tarnivel – pozastaveno"},
    };
    for (const Row& row : rows) {
        Press(Focused(), row.typed);
        QCOMPARE(window_->CurrentPace(), (Pace{row.paused, row.slowdown}));
        QVERIFY2(window_->windowTitle() == QString::fromUtf8(row.title), row.what);
        QCOMPARE(window_->Form().ScrollBar1.Position(), 1);
    }
}

// Paused, the controls behave as always: their handlers run at once (the picture
// changes), a timer they start waits for the resume; Alt+E, F11, Ctrl+C as before.
void TestTeacherControls::theOtherKeysWorkWhilePaused() {
    Show();
    TForm1& form = window_->Form();
    QTest::keyClick(Focused(), Qt::Key_P);
    QTest::keyClick(Focused(), Qt::Key_Minus);
    struct Row {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int illumination;
    };
    // The window's scroll bar: Right, Down and Page Down increase.
    const Row rows[] = {
        {Qt::Key_Right, {}, 1}, {Qt::Key_End, {}, 2}, {Qt::Key_Home, {}, 0}, {Qt::Key_PageDown, {}, 1},
        {Qt::Key_Left, {}, 0},  {Qt::Key_Down, {}, 1}, {Qt::Key_PageUp, {}, 0}, {Qt::Key_Right, {}, 1},
    };
    for (const Row& row : rows) {
        QTest::keyClick(Focused(), row.key, row.modifiers);
        QCOMPARE(form.ScrollBar1.Position(), row.illumination);
        QCOMPARE(form.Label1.Caption(), "osvětlení: " + std::to_string(row.illumination));
    }
    QVERIFY(form.Timer2.Enabled());
    QVERIFY(!Ticking(form.Timer2));
    const QImage held = window_->ClientImage();

    QGuiApplication::clipboard()->clear();
    QTest::keyClick(Focused(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
             held.convertToFormat(QImage::Format_RGB32));

    QTest::keyClick(window_.get(), Qt::Key_E, Qt::AltModifier);
    QCOMPARE(form.Panel3.Color(), TColor::clSilver);
    QCOMPARE(Focused(), window_->findChild<QWidget*>("ScrollBar2"));
    QTest::keyClick(Focused(), Qt::Key_Right);
    QCOMPARE(form.ScrollBar2.Position(), 1);
    QVERIFY(form.Timer1.Enabled());
    QVERIFY(!Ticking(form.Timer1));
    QCOMPARE(window_->CurrentPace(), (Pace{true, 2}));

    QTest::keyClick(window_.get(), Qt::Key_F11);
    QTRY_VERIFY(window_->isFullScreen());
    QTest::keyClick(window_.get(), Qt::Key_Escape);
    QTRY_VERIFY(!window_->isFullScreen());
    QCOMPARE(window_->CurrentPace(), (Pace{true, 2}));
    QTest::keyClick(Focused(), Qt::Key_P);
    QVERIFY(Ticking(form.Timer1));
    QCOMPARE(timers_->QtTimer(form.Timer1)->interval(), 200);
}

// From a state reached while paused, each "." is one tick of the driver, picture for
// picture, for both effects (1.9 V ticks every 50 ms, the step is still one tick).
void TestTeacherControls::aStepIsTheDriversTick() {
    Show();
    TForm1& form = window_->Form();
    QTest::keyClick(Focused(), Qt::Key_P);
    QTest::keyClick(Focused(), Qt::Key_Right);
    QString script = QStringLiteral("slide ScrollBar1 1\n");
    for (int step = 1; step <= 3; ++step) {
        QTest::keyClick(Focused(), Qt::Key_Period);
        const QString differences =
            SceneDifferences(window_->ClientImage(), DriverPicture(script + QStringLiteral("tick %1\n").arg(step)));
        QVERIFY2(differences.isEmpty(), qPrintable(differences));
    }
    QTest::keyClick(window_.get(), Qt::Key_E, Qt::AltModifier);
    QTest::keyClick(Focused(), Qt::Key_End);
    QTest::keyClick(Focused(), Qt::Key_Left);
    QTest::keyClick(Focused(), Qt::Key_End);
    QVERIFY(form.Timer1.Enabled());
    QCOMPARE(form.Timer1.Interval(), 50);
    QTest::keyClick(Focused(), Qt::Key_Period);
    QTest::keyClick(Focused(), Qt::Key_Period);
    const QString differences = SceneDifferences(
        window_->ClientImage(), DriverPicture(script + QStringLiteral("tick 3\nclick Panel3\nslide ScrollBar2 2\n"
                                                                      "slide ScrollBar2 1\nslide ScrollBar2 2\ntick 2\n")));
    QVERIFY2(differences.isEmpty(), qPrintable(differences));
    QCOMPARE(window_->CurrentPace(), (Pace{true, 1}));
}

// Right click, Shift+F10 and the Menu key open the same menu, in Czech with the keys
// shown; its items do what their keys do.
void TestTeacherControls::contextMenu() {
    Show();
    QMenu& menu = window_->ContextMenu();
    QStringList items;
    for (QAction* action : menu.actions()) {
        if (action->isSeparator()) continue;
        items << action->text() + QLatin1Char('\t') + action->shortcut().toString(QKeySequence::PortableText);
    }
    QCOMPARE(items, (QStringList{"Pozastavit\tP", "Krok\t.", "fotovoltaický jev\tAlt+F",
                                 "elektroluminiscenční jev\tAlt+E", "Pomaleji\t-", "Rychleji\t+", "Rychlost 1x\t",
                                 "Rychlost 1/2x\t", "Rychlost 1/4x\t", "Popisky\tL", "Vysvětlení\tV", "Celá obrazovka\tF11",
                                 "Kopírovat obrázek\tCtrl+C", "Uložit obrázek…\tCtrl+S",
                                 "Uložit animaci…\tCtrl+Shift+S", "Jazyk\t", "O programu\t", "Konec\tCtrl+Q"}));
    const auto item = [&](const QString& text) {
        for (QAction* action : menu.actions()) {
            if (action->text() == text) return action;
        }
        qFatal("no menu item %s", qPrintable(text));
    };
    QVERIFY(item("Rychlost 1x")->isChecked());

    auto* slider = window_->findChild<QWidget*>("ScrollBar1");
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"right click on a slider", [&] {
             // Through the window, as the system delivers it: Qt makes the context menu
             // event from the window's mouse press.
             QTest::mouseClick(window_->windowHandle(), Qt::RightButton, {},
                               slider->mapTo(window_.get(), slider->rect().center()));
         }},
        {"right click on the scene", [&] {
             QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(600, 100), window_->mapToGlobal(QPoint(600, 100)));
             QApplication::sendEvent(window_->viewport(), &event);
         }},
        {"Shift+F10", [&] { QTest::keyClick(Focused(), Qt::Key_F10, Qt::ShiftModifier); }},
        {"the Menu key", [&] { QTest::keyClick(Focused(), Qt::Key_Menu); }},
    };
    for (const auto& [way, open] : ways) {
        open();
        QVERIFY2(menu.isVisible(), way);
        menu.hide();
    }
    QCOMPARE(window_->Form().ScrollBar1.Position(), 0);

    item("Pozastavit")->trigger();
    QCOMPARE(window_->CurrentPace(), (Pace{true, 1}));
    QVERIFY(item("Pokračovat"));
    item("Rychlost 1/4x")->trigger();
    QCOMPARE(window_->CurrentPace(), (Pace{true, 4}));
    QVERIFY(item("Rychlost 1/4x")->isChecked());
    QTest::keyClick(Focused(), Qt::Key_Plus);
    QVERIFY(item("Rychlost 1/2x")->isChecked());
    item("Pokračovat")->trigger();
    QCOMPARE(window_->CurrentPace(), (Pace{false, 2}));
    QCOMPARE(window_->windowTitle(), QStringLiteral("Tarnivel – zpomaleno 2x"));
    // An effect from the menu is chosen as by its button: the slider beside it has the focus.
    item("elektroluminiscenční jev")->trigger();
    QVERIFY(window_->Form().ScrollBar2.Visible());
    QCOMPARE(Focused()->objectName(), QStringLiteral("ScrollBar2"));
}

// The menu is the floor's teacher's menu for the desktop, entry for entry, in every
// language and in both paces: captions, keys, separators, the speeds, the languages.
void TestTeacherControls::menuIsTheFloors() {
    Show();
    for (const Catalogue& language : Catalogues()) {
        window_->SetLanguage(language);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const bool paused : {false, true}) {
            if (window_->CurrentPace().paused != paused) window_->Perform({Action::TogglePause, 0});
            const Pace pace = window_->CurrentPace();
            const QList<QAction*> shown = window_->ContextMenu().actions();
            qsizetype i = 0;
            const auto next = [&]() -> QAction* {
                if (i >= shown.size()) qFatal("the menu ends early");
                return shown[i++];
            };
            for (const MenuEntry& entry : TeacherMenu(Platform::Desktop)) {
                const char* where = ActionName(entry.command.action).data();
                switch (entry.item) {
                    case MenuItem::Separator: QVERIFY(next()->isSeparator()); break;
                    case MenuItem::Command: {
                        QAction* action = next();
                        QCOMPARE(action->text().toStdString(), std::string(MenuCaption(entry, pace)));
                        QVERIFY2(action->shortcut().toString(QKeySequence::PortableText).toStdString() ==
                                     KeyHint(Platform::Desktop, entry.command),
                                 where);
                        break;
                    }
                    case MenuItem::Speeds:
                        for (const int slowdown : PacedTimerService::kSlowdowns) {
                            QAction* speed = next();
                            QCOMPARE(speed->text().toStdString(), std::string(SpeedCaption(slowdown)));
                            QCOMPARE(speed->isChecked(), slowdown == pace.slowdown);
                        }
                        break;
                    case MenuItem::Languages: {
                        QAction* submenu = next();
                        QCOMPARE(submenu->text().toStdString(), std::string(MenuCaption(entry, pace)));
                        QVERIFY(submenu->menu() != nullptr);
                        QCOMPARE(submenu->menu()->actions().size(), static_cast<qsizetype>(Catalogues().size()));
                        break;
                    }
                }
            }
            QCOMPARE(i, shown.size());
        }
    }
    window_->SetLanguage(SourceCatalogue());
}

// "O programu" opens the box over the window, in the language on show, as a screen reader
// reads it; the animation runs on under it (no loop of its own) and Escape closes it.
void TestTeacherControls::aboutBox() {
    Show();
    window_->Dispatch([&] { window_->Form().ScrollBar1.SetPosition(1); });
    window_->SetLanguage(*FindCatalogue("en"));
    const auto czechAgain = qScopeGuard([&] { window_->SetLanguage(SourceCatalogue()); });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QAction* about = nullptr;
    for (QAction* action : window_->ContextMenu().actions()) {
        if (action->text() == QStringLiteral("About")) about = action;
    }
    QVERIFY(about != nullptr);
    about->trigger();
    QMessageBox* box = window_->AboutBox();
    QVERIFY(box != nullptr);
    QTRY_VERIFY(box->isVisible());
    QCOMPARE(box->windowTitle(), QStringLiteral("About"));
    QCOMPARE(box->text().toStdString(), AboutText(Edition::Desktop));
    QVERIFY(box->text().startsWith(QStringLiteral("Tarnivel, version ") + FromStd(Version()) + QLatin1Char('\n')));
    QVERIFY(box->text().contains(QStringLiteral("NO WARRANTY")));
    QVERIFY(box->text().contains(QStringLiteral("Qt 6 (LGPL-3.0-only)")));
    // What assistive technology reads: the box's text among its parts.
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(box);
    QVERIFY(shown != nullptr);
    QString read;
    for (int i = 0; i < shown->childCount(); ++i) read += shown->child(i)->text(QAccessible::Name) + QLatin1Char('\n');
    QVERIFY2(read.contains(QStringLiteral("GNU GPL, version 3 or later")), qPrintable(read));
    // A second request shows the same box.
    window_->Perform({Action::About, 0});
    QCOMPARE(window_->AboutBox(), box);

    const QImage before = window_->ClientImage();
    QTRY_VERIFY(window_->ClientImage() != before);
    QTest::keyClick(box, Qt::Key_Escape);
    QTRY_VERIFY(window_->AboutBox() == nullptr);
}

void TestTeacherControls::descriptionAndAnnouncements() {
    Show();
    QAccessibleInterface* scene = QAccessible::queryAccessibleInterface(&window_->SceneWidget());
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(window_.get());
    struct Row {
        std::function<void()> act;
        const char* description;
        const char* announced;
    };
    const Row rows[] = {
        {[&] { QTest::keyClick(Focused(), Qt::Key_P); }, "Fotovoltaický jev, osvětlení 0, animace stojí.",
         "Animace pozastavena."},
        {[&] { QTest::keyClick(Focused(), Qt::Key_Right); }, "Fotovoltaický jev, osvětlení 1, animace pozastavena.",
         "Animace pozastavena."},
        {[&] { QTest::keyClick(Focused(), Qt::Key_Period); }, "Fotovoltaický jev, osvětlení 1, animace pozastavena.",
         "O krok dál."},
        {[&] { QTest::keyClick(Focused(), Qt::Key_Minus); }, "Fotovoltaický jev, osvětlení 1, animace pozastavena.",
         "Poloviční rychlost."},
        {[&] { QTest::keyClick(Focused(), Qt::Key_P); },
         "Fotovoltaický jev, osvětlení 1, animace běží dvakrát pomaleji.", "Animace běží."},
        {[&] { QTest::keyClick(Focused(), Qt::Key_Minus); },
         "Fotovoltaický jev, osvětlení 1, animace běží čtyřikrát pomaleji.", "Čtvrtinová rychlost."},
        {[&] { QTest::keyClick(Focused(), Qt::Key_Plus); QTest::keyClick(Focused(), Qt::Key_Plus); },
         "Fotovoltaický jev, osvětlení 1, animace běží.", "Normální rychlost."},
        {[&] { QTest::keyClick(Focused(), Qt::Key_Plus); }, "Fotovoltaický jev, osvětlení 1, animace běží.",
         "Už je nejvyšší rychlost."},
    };
    for (const Row& row : rows) {
        row.act();
        QCOMPARE(scene->text(QAccessible::Description), QString::fromUtf8(row.description));
        QCOMPARE(window_->Announced(), QString::fromUtf8(row.announced));
        QCOMPARE(window->text(QAccessible::Name), window_->windowTitle());
    }
}

// In full screen the state stands in the white margin and never on the form; the form's
// pixels are what they were; outside full screen, and at normal speed running, no mark.
void TestTeacherControls::fullScreenMarkBesideTheForm() {
    Show();
    QTest::keyClick(window_.get(), Qt::Key_F11);
    QTRY_VERIFY(window_->isFullScreen());
    QTRY_COMPARE(window_->size(), window_->screen()->geometry().size());
    QCOMPARE(window_->findChild<QLabel*>("PaceMark"), nullptr);
    const QImage form = window_->ClientImage();

    QTest::keyClick(Focused(), Qt::Key_P);
    QTest::keyClick(Focused(), Qt::Key_Minus);
    auto* mark = window_->findChild<QLabel*>("PaceMark");
    QVERIFY(mark != nullptr);
    QVERIFY(mark->isVisible());
    QCOMPARE(mark->text(), QStringLiteral("pozastaveno, zpomaleno 2x"));
    const QRect scene(window_->SceneWidget().mapTo(window_.get(), QPoint()), window_->SceneWidget().size());
    const QRect marked(mark->mapTo(window_.get(), QPoint()), mark->size());
    QVERIFY(!scene.intersects(marked));
    QVERIFY(window_->rect().contains(marked));
    QCOMPARE(window_->ClientImage(), form);

    QTest::keyClick(Focused(), Qt::Key_P);
    QTest::keyClick(Focused(), Qt::Key_Plus);
    QVERIFY(!mark->isVisible());
    QTest::keyClick(Focused(), Qt::Key_P);
    QVERIFY(mark->isVisible());
    QTest::keyClick(Focused(), Qt::Key_Plus);   // at normal speed already
    QCOMPARE(mark->text(), QStringLiteral("pozastaveno, nejvyšší rychlost"));
    QTest::keyClick(window_.get(), Qt::Key_Escape);
    QTRY_VERIFY(!window_->isFullScreen());
    QVERIFY(!mark->isVisible());
}

// With the explanation's strip the form may fill the screen's height: the mark then
// stands over the form's corner, still large enough to read from the back of a
// classroom, and the form's own picture (what Ctrl+C and Ctrl+S take) is without it.
void TestTeacherControls::fullScreenMarkWithTheExplanation() {
    QStandardPaths::setTestModeEnabled(true);   // the switch is remembered
    Show();
    QTest::keyClick(Focused(), Qt::Key_V);
    QTest::keyClick(window_.get(), Qt::Key_F11);
    QTRY_VERIFY(window_->isFullScreen());
    QTRY_COMPARE(window_->size(), window_->screen()->geometry().size());
    const QImage form = window_->ClientImage();

    QTest::keyClick(Focused(), Qt::Key_P);
    auto* mark = window_->findChild<QLabel*>("PaceMark");
    QVERIFY(mark != nullptr);
    QVERIFY(mark->isVisible());
    QCOMPARE(mark->text(), QStringLiteral("pozastaveno"));
    QVERIFY(mark->height() * 768 >= 20 * window_->screen()->geometry().height());
    QVERIFY(window_->rect().contains(QRect(mark->mapTo(window_.get(), QPoint()), mark->size())));
    QCOMPARE(window_->ClientImage(), form);

    QTest::keyClick(Focused(), Qt::Key_P);
    QVERIFY(!mark->isVisible());
    QTest::keyClick(Focused(), Qt::Key_V);
    QTest::keyClick(window_.get(), Qt::Key_Escape);
    QTRY_VERIFY(!window_->isFullScreen());
}

QTEST_MAIN(TestTeacherControls)
#include "tst_teachercontrols.moc"
