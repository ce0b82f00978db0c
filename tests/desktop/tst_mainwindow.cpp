// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// MainWindow: the window as the user meets it. Start state, clicks on the effect
// buttons, focus, the error box of a handler, resizing, and what gets repainted.
#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QtTest>

#include "qt_form/label_view.h"
#include "desktop/main_window.h"
#include "qt_form/panel_view.h"
#include "desktop/program.h"
#include "presentation/explanation.h"
#include "qt_form/scene_view.h"
#include "qt_form/scroll_bar_view.h"

#include "support/running_programs.h"
#include "window_test.h"

#include "qt_form/paint_recorder.h"

using namespace tarnivel;
using namespace tarnivel::testing;

namespace {

// A timer service that has no timer to give for the timers named in `refused`.
class RefusingTimers : public QtTimerService {
public:
    explicit RefusingTimers(QStringList refused) : refused_(std::move(refused)) {}
    bool Start(Timer& timer) override {
        if (refused_.contains(QString::fromStdString(timer.Name()))) return false;
        return QtTimerService::Start(timer);
    }

private:
    QStringList refused_;
};

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    bool seen = false;
};

// Waits for a modal message box, notes what it shows, runs `whileOpen` and closes it
// with its OK button `closeAfterMs` later.
void PollForBox(SeenBox& seen, const std::function<void()>& whileOpen, int closeAfterMs) {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) {
        QTimer::singleShot(10, [&seen, whileOpen, closeAfterMs] { PollForBox(seen, whileOpen, closeAfterMs); });
        return;
    }
    seen.seen = true;
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    seen.buttons = box->buttons().size();
    if (whileOpen) whileOpen();
    QTimer::singleShot(closeAfterMs, box, [box] { box->button(QMessageBox::Ok)->click(); });
}

void CloseNextBox(SeenBox& seen, std::function<void()> whileOpen = {}, int closeAfterMs = 0) {
    QTimer::singleShot(0, [&seen, whileOpen, closeAfterMs] { PollForBox(seen, whileOpen, closeAfterMs); });
}

}  // namespace

class TestMainWindow : public tarnivel::testing::WindowTest {
    Q_OBJECT
public:
    static void initMain() { PrepareApplication(); }

private slots:
    void init();
    void cleanup();

    void windowAtStart();
    void controlsAtStart_data();
    void controlsAtStart();
    void effectButtonsSwitch();
    void sliderDrivesItsLabel();
    void ticksRunTheirHandlerAndShow();
    void focusAtStartAndAfterEachSwitch();
    void errorBoxOfAHandler();
    void timersTickWhileTheErrorBoxIsOpen();
    void errorBoxDuringAnArrowPress();
    void resizingMovesNothing();
    void repaintsOnlyWhatChanged();
    void accessibleNames();
    void labelsAndExplanationSwitchAndTheWindowGrows();
};

void TestMainWindow::init() { BuildWindow(); }
void TestMainWindow::cleanup() { DropWindow(); }

void TestMainWindow::windowAtStart() {
    Show();
    QCOMPARE(window_->windowTitle(), QStringLiteral("Tarnivel"));
    QCOMPARE(window_->size(), kFormSize);
    QCOMPARE(window_->viewport()->size(), kFormSize);
    QVERIFY(!window_->horizontalScrollBar()->isVisible());
    QVERIFY(!window_->verticalScrollBar()->isVisible());
    // The offscreen platform has no frame: the outer bounds start at the stored place.
    QCOMPARE(window_->frameGeometry().topLeft(), QPoint(14, 18));
    const Qt::WindowFlags flags = window_->windowHandle()->flags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(window_->minimumSize().width() < 865 && window_->maximumSize().width() > 865);

    QCOMPARE(window_->SceneWidget().geometry(), QRect(QPoint(), kFormSize));
    // FormCreate has run before the window was shown: the carrier table holds 32
    // different pictures at their homes, and the second sets are hidden in the picture
    // the window shows (showing one of them changes it).
    TForm1& form = window_->Form();
    QSet<const Image*> carriers;
    for (int i = 1; i <= 32; ++i) {
        QVERIFY2(form.Carrier[i] != nullptr, qPrintable(QString::number(i)));
        carriers.insert(form.Carrier[i]);
        QCOMPARE(form.HomeLeft[i], form.Carrier[i]->Left());
        const bool firstSet = i <= 8 || (i >= 17 && i <= 24);
        QCOMPARE(form.Carrier[i]->Visible(), firstSet);
    }
    QCOMPARE(carriers.size(), 32);
    Image& secondSet = *form.Carrier[9];
    const QRect place(secondSet.Left(), secondSet.Top(), secondSet.Width(), secondSet.Height());
    const QImage hidden = window_->ClientImage().copy(place);
    window_->Dispatch([&] { secondSet.SetVisible(true); });
    QVERIFY(window_->ClientImage().copy(place) != hidden);
}

void TestMainWindow::controlsAtStart_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");   // labels: Left and Top only
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Panel1") << "Panel1" << "Panel6" << QRect(0, 328, 273, 113) << true << "";
    QTest::newRow("Panel2") << "Panel2" << "Panel1" << QRect(8, 8, 137, 25) << true << "fotovoltaický jev";
    QTest::newRow("Panel3") << "Panel3" << "Panel1" << QRect(8, 48, 137, 25) << true << "elektroluminiscenční jev";
    QTest::newRow("Label1") << "Label1" << "Panel1" << QRect(174, 58, 0, 0) << true << "osvětlení: 0";
    QTest::newRow("Label2") << "Label2" << "Panel1" << QRect(179, 58, 0, 0) << false << "napětí: 0V";
    QTest::newRow("ScrollBar1") << "ScrollBar1" << "Panel1" << QRect(168, 80, 89, 17) << true << "";
    QTest::newRow("ScrollBar2") << "ScrollBar2" << "Panel1" << QRect(168, 80, 89, 17) << false << "";
}

void TestMainWindow::controlsAtStart() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(bool, shown);
    QFETCH(QString, caption);
    Show();

    auto* control = window_->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(control->isVisible(), shown);
    if (geometry.isEmpty()) {
        QCOMPARE(control->pos(), geometry.topLeft());
    } else {
        QCOMPARE(control->geometry(), geometry);
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control)) QCOMPARE(button->text(), caption);
    if (auto* label = qobject_cast<QLabel*>(control)) {
        QCOMPARE(label->text(), caption);
        // Sized to its one-line caption.
        QCOMPARE(label->width(), label->fontMetrics().horizontalAdvance(caption));
        QVERIFY(label->height() >= label->fontMetrics().height());
    }
    if (auto* slider = qobject_cast<QScrollBar*>(control)) {
        QCOMPARE(slider->orientation(), Qt::Horizontal);
        QCOMPARE(slider->minimum(), 0);
        QCOMPARE(slider->maximum(), 2);
        QCOMPARE(slider->value(), 0);
        QCOMPARE(slider->singleStep(), 1);
        QCOMPARE(slider->pageStep(), 1);
    }
}

// Panel3, then Panel2, each clicked with the mouse: the view shows the state the handlers
// leave (the button of the effect on show lowered and silver, its slider and label shown).
void TestMainWindow::effectButtonsSwitch() {
    Show();
    auto* panel2 = Control<PanelButton>("Panel2");
    auto* panel3 = Control<PanelButton>("Panel3");
    const PanelLook selected{TColor::clSilver, Bevel::Lowered, 3};
    const PanelLook other{TColor::clBtnFace, Bevel::Raised, 3};
    QCOMPARE(panel2->Look(), selected);
    QCOMPARE(panel3->Look(), other);

    QTest::mouseClick(panel3, Qt::LeftButton, {}, panel3->rect().center());
    QCOMPARE(panel3->Look(), selected);
    QCOMPARE(panel2->Look(), other);
    QVERIFY(panel3->isChecked() && !panel2->isChecked());
    QVERIFY(Control<QWidget>("ScrollBar2")->isVisible());
    QVERIFY(!Control<QWidget>("ScrollBar1")->isVisible());
    QVERIFY(Control<QWidget>("Label2")->isVisible());
    QVERIFY(!Control<QWidget>("Label1")->isVisible());

    QTest::mouseClick(panel2, Qt::LeftButton, {}, panel2->rect().center());
    QCOMPARE(panel2->Look(), selected);
    QCOMPARE(panel3->Look(), other);
    QVERIFY(Control<QWidget>("ScrollBar1")->isVisible());
    QVERIFY(!Control<QWidget>("ScrollBar2")->isVisible());
}

// ScrollBar1 moved by the user: Label1 takes the new digit and resizes to it.
void TestMainWindow::sliderDrivesItsLabel() {
    Show();
    auto* slider = Control<ScrollBarView>("ScrollBar1");
    auto* label = Control<LabelView>("Label1");
    QTest::keyClick(slider, Qt::Key_Right);
    QCOMPARE(label->text(), QStringLiteral("osvětlení: 1"));
    QVERIFY(window_->Form().Timer2.Enabled());
    QTest::keyClick(slider, Qt::Key_Right);
    QCOMPARE(label->text(), QStringLiteral("osvětlení: 2"));
    QCOMPARE(label->pos(), QPoint(174, 58));
    QCOMPARE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
    QTest::keyClick(slider, Qt::Key_Home);
    QCOMPARE(label->text(), QStringLiteral("osvětlení: 0"));
    QVERIFY(!window_->Form().Timer2.Enabled());
}

// Illumination 1 starts Timer2; its ticks run Timer2Timer through the window, and what
// they change reaches the screen.
void TestMainWindow::ticksRunTheirHandlerAndShow() {
    Show();
    TForm1& form = window_->Form();
    QTest::keyClick(Control<QWidget>("ScrollBar1"), Qt::Key_Right);
    QVERIFY(form.Timer2.Enabled());
    QCOMPARE(form.Phase, 0);
    const QImage before = window_->SceneWidget().Image();
    QTRY_VERIFY(form.Phase != 0);
    QVERIFY(!form.scene.HasChanges());   // every change was mirrored
    QTRY_VERIFY(window_->SceneWidget().Image() != before);
}

// At start ScrollBar1 has the focus. After a press of a button, by mouse or key, the
// slider on show has it, so the arrows move it at once; Tab and Shift+Tab go round both
// buttons and that slider.
void TestMainWindow::focusAtStartAndAfterEachSwitch() {
    Show();
    auto* slider1 = Control<ScrollBarView>("ScrollBar1");
    auto* slider2 = Control<ScrollBarView>("ScrollBar2");
    auto* panel2 = Control<PanelButton>("Panel2");
    auto* panel3 = Control<PanelButton>("Panel3");
    QCOMPARE(QApplication::focusWidget(), slider1);

    QTest::mouseClick(panel3, Qt::LeftButton, {}, panel3->rect().center());
    QVERIFY(slider2->isVisible());
    QCOMPARE(QApplication::focusWidget(), slider2);
    QVERIFY(!slider2->ShowsFocus());   // a mouse's switch: no ring until a key
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Right);  // to the focus widget
    QCOMPARE(window_->Form().ScrollBar2.Position(), 1);

    const auto round = [&](Qt::Key key, const QList<QWidget*>& order) {
        for (QWidget* next : order) {
            QTest::keyClick(static_cast<QWidget*>(nullptr), key);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    };
    round(Qt::Key_Tab, {panel2, panel3, slider2, panel2});
    round(Qt::Key_Backtab, {slider2, panel3, panel2, slider2});
    if (QTest::currentTestFailed()) return;

    // Space on a focused button presses it; the slider now shown takes the focus.
    round(Qt::Key_Tab, {panel2});
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Space);
    QVERIFY(slider1->isVisible());
    QCOMPARE(QApplication::focusWidget(), slider1);
    QVERIFY(slider1->ShowsFocus());
    round(Qt::Key_Backtab, {panel3});
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), slider2);
    QCOMPARE(window_->Form().Panel3.BevelOuter(), Bevel::Lowered);
    // A press of the button already chosen changes nothing but the focus.
    round(Qt::Key_Backtab, {panel3});
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget(), slider2);
    QCOMPARE(window_->Form().ScrollBar2.Position(), 0);

    // Reactivating the window keeps the focus where it was.
    QTest::mouseClick(panel2, Qt::LeftButton, {}, panel2->rect().center());
    QCOMPARE(QApplication::focusWidget(), slider1);
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QCOMPARE(QApplication::focusWidget(), slider1);
}

// Timer2 cannot start: the step of ScrollBar1Change that enables it raises the toolkit
// error, which ends the handler. The box shows it; what the handler had done before
// stays, the rest of the handler is not done, and the slider stays where the user put it.
void TestMainWindow::errorBoxOfAHandler() {
    window_ = std::make_unique<MainWindow>(std::make_unique<RefusingTimers>(QStringList{"Timer2"}));
    Show();
    TForm1& form = window_->Form();
    auto* slider = Control<ScrollBarView>("ScrollBar1");

    SeenBox box;
    CloseNextBox(box);
    QTest::keyClick(slider, Qt::Key_Right);
    QTRY_VERIFY(box.seen);
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);

    QCOMPARE(box.title, QGuiApplication::applicationDisplayName());
    QCOMPARE(box.title, QStringLiteral("tst_mainwindow"));
    QCOMPARE(box.text, QStringLiteral("Not enough timers available"));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, 1);

    QCOMPARE(form.ScrollBar1.Position(), 1);
    QCOMPARE(slider->value(), 1);
    QVERIFY(!form.Timer2.Enabled());
    QVERIFY(form.Image30.Visible());   // done before the failing step
    QVERIFY(!form.Image2.Visible());
    QVERIFY(form.Image1.Visible());
    QVERIFY(!form.Image5.Visible());   // after it: not done
    QCOMPARE(Control<QLabel>("Label1")->text(), QStringLiteral("osvětlení: 0"));

    // The program goes on: the next step works as usual.
    QTest::keyClick(slider, Qt::Key_Right);
    QCOMPARE(form.ScrollBar1.Position(), 2);
    QCOMPARE(Control<QLabel>("Label1")->text(), QStringLiteral("osvětlení: 2"));
}

void TestMainWindow::timersTickWhileTheErrorBoxIsOpen() {
    window_ = std::make_unique<MainWindow>(std::make_unique<RefusingTimers>(QStringList{"Timer2"}));
    Show();
    TForm1& form = window_->Form();
    int ticks = 0;
    form.Timer1.OnTimer = [&ticks] { ++ticks; };
    window_->Dispatch([&] {
        form.Timer1.SetInterval(10);
        form.Timer1.SetEnabled(true);
    });

    SeenBox box;
    int ticksWhenOpened = -1;
    int ticksWhenClosed = -1;
    CloseNextBox(box, [&] {
        ticksWhenOpened = ticks;
        QTimer::singleShot(190, [&] { ticksWhenClosed = ticks; });
    }, 200);
    window_->Dispatch([&] { form.Timer2.SetEnabled(true); });
    QTRY_VERIFY(box.seen);
    QTRY_VERIFY(ticksWhenClosed >= 0);
    QCOMPARE(box.text, QStringLiteral("Not enough timers available"));
    QVERIFY2(ticksWhenClosed >= ticksWhenOpened + 5,
             qPrintable(QStringLiteral("%1 -> %2").arg(ticksWhenOpened).arg(ticksWhenClosed)));
}

// The user holds the slider's right arrow down and the step it makes fails. The box
// takes the mouse, so the slider never sees the release: it must not go on repeating the
// step under the box or after it.
void TestMainWindow::errorBoxDuringAnArrowPress() {
    window_ = std::make_unique<MainWindow>(std::make_unique<RefusingTimers>(QStringList{"Timer2"}));
    Show();
    auto* slider = Control<ScrollBarView>("ScrollBar1");
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = Qt::Horizontal;
    option.minimum = 0;
    option.maximum = 2;
    option.pageStep = 1;
    option.singleStep = 1;
    const QRect arrow =
        slider->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddLine, slider);

    SeenBox box;
    CloseNextBox(box, {}, 50);
    QTest::mousePress(window_->windowHandle(), Qt::LeftButton, {}, slider->mapTo(window_.get(), arrow.center()));
    QTRY_VERIFY(box.seen);
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    QTest::qWait(800);   // longer than the delay before a held arrow repeats
    QCOMPARE(window_->Form().ScrollBar1.Position(), 1);
    QCOMPARE(slider->value(), 1);
    QVERIFY(!slider->isSliderDown());
}

void TestMainWindow::resizingMovesNothing() {
    Show();
    auto* panel1 = Control<QWidget>("Panel1");
    auto* scene = &window_->SceneWidget();

    window_->resize(600, 300);
    QTRY_VERIFY(window_->horizontalScrollBar()->isVisible());
    QVERIFY(window_->verticalScrollBar()->isVisible());
    QCOMPARE(scene->pos(), QPoint(0, 0));
    QCOMPARE(scene->size(), kFormSize);
    QCOMPARE(panel1->pos(), QPoint(0, 328));

    window_->resize(1200, 800);
    QTRY_VERIFY(!window_->horizontalScrollBar()->isVisible());
    QVERIFY(!window_->verticalScrollBar()->isVisible());
    QCOMPARE(scene->pos(), QPoint(0, 0));
    QCOMPARE(panel1->pos(), QPoint(0, 328));
    // Beyond the scene the window is white, the colour of the form.
    const QImage grabbed = window_->grab(QRect(1000, 600, 10, 10)).toImage();
    QCOMPARE(grabbed.pixelColor(5, 5), QColor(Qt::white));

    // Maximized on 1280 x 1024 the form is drawn at 2 and reduced (presentation/fit.h).
    window_->showMaximized();
    QTRY_VERIFY(window_->isMaximized());
    QCOMPARE(scene->pos(), QPoint(0, 0));
    QCOMPARE(panel1->pos(), QPoint(0, 328 * window_->Scale()));
}

// After an event only the scene rectangles it made stale are repainted, never the whole
// scene: an electron moved by a few pixels repaints within its old and new place.
void TestMainWindow::repaintsOnlyWhatChanged() {
    Show();
    SceneView* scene = &window_->SceneWidget();
    QTest::qWait(50);

    PaintRecorder recorder;
    scene->installEventFilter(&recorder);

    Image& electron = window_->Form().Image12;   // 538, 182, 17 x 17
    window_->Dispatch([&] { electron.SetLeft(548); });
    QTRY_VERIFY(!recorder.painted.isEmpty());
    // Within the element's old place (Left 538) and new place (Left 548), nothing else.
    const QRegion outside = recorder.painted - QRegion(538, 182, 17 + 10, 17);
    QVERIFY2(outside.isEmpty(), qPrintable(QDebug::toString(recorder.painted)));

    // An event that changes nothing repaints nothing.
    recorder.painted = QRegion();
    window_->Dispatch([] {});
    QTest::qWait(50);
    QVERIFY(recorder.painted.isEmpty());
}

void TestMainWindow::accessibleNames() {
    Show();
    struct Case {
        const char* name;
        QAccessible::Role role;
        QString text;
    };
    const Case cases[] = {
        {"Panel2", QAccessible::Button, QStringLiteral("fotovoltaický jev")},
        {"Panel3", QAccessible::Button, QStringLiteral("elektroluminiscenční jev")},
        {"Label1", QAccessible::StaticText, QStringLiteral("osvětlení: 0")},
        {"ScrollBar1", QAccessible::Slider, QStringLiteral("osvětlení")},
        {"ScrollBar2", QAccessible::Slider, QStringLiteral("napětí")},
    };
    for (const Case& c : cases) {
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(Control<QWidget>(c.name));
        QVERIFY2(control, c.name);
        QCOMPARE(control->role(), c.role);
        QCOMPARE(control->text(QAccessible::Name), c.text);
    }
    // The selected effect reads as a pressed toggle button.
    QAccessibleInterface* panel2 = QAccessible::queryAccessibleInterface(Control<QWidget>("Panel2"));
    QVERIFY(panel2->state().checkable);
    QVERIFY(panel2->state().checked);
    QVERIFY(!QAccessible::queryAccessibleInterface(Control<QWidget>("Panel3"))->state().checked);
    QVERIFY(panel2->state().focusable);   // by Tab

    // Pressing a button through assistive technology is a click.
    QAccessibleInterface* panel3 = QAccessible::queryAccessibleInterface(Control<QWidget>("Panel3"));
    QVERIFY(panel3->actionInterface());
    panel3->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(window_->Form().Panel3.Color(), TColor::clSilver);
    QVERIFY(panel3->state().checked);

    // A new caption is the label's new name.
    QTest::keyClick(Control<QWidget>("ScrollBar2"), Qt::Key_End);
    QAccessibleInterface* label2 = QAccessible::queryAccessibleInterface(Control<QWidget>("Label2"));
    QCOMPARE(label2->text(QAccessible::Name), QStringLiteral("napětí: 1,9V"));
}

// V switches the explanation on: the window grows by its strip, and each new
// explanation is the strip's new accessible name (Qt raises the name change with it);
// L switches the labels, and the menu shows both.
void TestMainWindow::labelsAndExplanationSwitchAndTheWindowGrows() {
    QStandardPaths::setTestModeEnabled(true);   // the switches are remembered
    Show();
    const QSize before = window_->size();
    QTest::keyClick(Control<QWidget>("ScrollBar1"), Qt::Key_V);
    auto* strip = window_->findChild<QWidget*>(QStringLiteral("Explanation"));
    QVERIFY(strip != nullptr);
    QCOMPARE(window_->size(), before + QSize(0, ExplanationHeight()));
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(strip);
    QCOMPARE(text->role(), QAccessible::StaticText);
    QCOMPARE(text->text(QAccessible::Name), QString::fromStdString(std::string(Explanation(window_->Form()))));
    QTest::keyClick(Control<QWidget>("ScrollBar1"), Qt::Key_Right);
    QVERIFY(text->text(QAccessible::Name).startsWith(QStringLiteral("Fotony pohlcené v přechodu")));
    QTest::keyClick(Control<QWidget>("ScrollBar1"), Qt::Key_L);
    QCOMPARE(window_->findChild<QWidget*>(QStringLiteral("Explanation")), strip);

    QMenu& menu = window_->ContextMenu();
    QStringList checked;
    for (QAction* action : menu.actions()) {
        if (action->isCheckable() && action->isChecked()) checked << action->text();
    }
    QVERIFY(checked.contains(QStringLiteral("Popisky")) && checked.contains(QStringLiteral("Vysvětlení")));
    QTest::keyClick(Control<QWidget>("ScrollBar1"), Qt::Key_V);
    QTest::keyClick(Control<QWidget>("ScrollBar1"), Qt::Key_L);
    QCOMPARE(window_->size(), before);
    QCOMPARE(window_->findChild<QWidget*>(QStringLiteral("Explanation")), nullptr);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
