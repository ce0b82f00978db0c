// ScrollBarView in the window: every position the user reaches with keys, arrows, the
// trough or the thumb runs the model's change handler once (a move from 0 to 2 reaches 1
// on its way); positions set by the model come back into the widget without a second
// handler call.
#include <QAccessible>
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QtTest>

#include "desktop/main_window.h"
#include "desktop/program.h"
#include "qt_form/scroll_bar_view.h"
#include "script/script_runner.h"

using namespace tarnivel;

class TestScrollBarView : public QObject {
    Q_OBJECT
public:
    static void initMain() { PrepareApplication(); }

private slots:
    void init();
    void cleanup();

    void keys_data();
    void keys();
    void arrowsAndTrough_data();
    void arrowsAndTrough();
    void dragToTheFarEnd_data();
    void dragToTheFarEnd();
    void aJumpIsTheDriversSingleSteps_data();
    void aJumpIsTheDriversSingleSteps();
    void modelPositionComesBackWithoutAChange();
    void accessibleNameAndValue();
    void valueChangeIsAnnounced();

private:
    void StartAt(int position);
    QRect Part(QStyle::SubControl part) const;

    std::unique_ptr<MainWindow> window_;
    ScrollBarView* bar_ = nullptr;
    QList<int> reached_;   // the position at each run of ScrollBar1's change handler
};

void TestScrollBarView::init() {
    window_ = std::make_unique<MainWindow>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    bar_ = window_->findChild<ScrollBarView*>("ScrollBar1");
    QVERIFY(bar_);
    ScrollBar& model = window_->Form().ScrollBar1;
    model.OnChange = [this, &model, handler = model.OnChange] {
        reached_.push_back(model.Position());
        handler();
    };
    reached_.clear();
}

void TestScrollBarView::cleanup() { window_.reset(); }

void TestScrollBarView::StartAt(int position) {
    window_->Dispatch([&] { window_->Form().ScrollBar1.SetPosition(position); });
    QCOMPARE(bar_->value(), position);
    reached_.clear();
}

QRect TestScrollBarView::Part(QStyle::SubControl part) const {
    QStyleOptionSlider option;
    option.initFrom(bar_);
    option.subControls = QStyle::SC_All;
    option.orientation = bar_->orientation();
    option.minimum = bar_->minimum();
    option.maximum = bar_->maximum();
    option.sliderPosition = bar_->sliderPosition();
    option.sliderValue = bar_->value();
    option.singleStep = bar_->singleStep();
    option.pageStep = bar_->pageStep();
    option.upsideDown = false;
    return bar_->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar_);
}

// Qt's own QScrollBar turns the horizontal arrow keys around; here Right and Page Down
// go up, as on every desktop's scroll bar.
void TestScrollBarView::keys_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<QList<int>>("reached");
    using V = QList<int>;
    QTest::newRow("Right 0 -> 1") << 0 << int(Qt::Key_Right) << V{1};
    QTest::newRow("Right 1 -> 2") << 1 << int(Qt::Key_Right) << V{2};
    QTest::newRow("Right at 2 does nothing") << 2 << int(Qt::Key_Right) << V{};
    QTest::newRow("Left 2 -> 1") << 2 << int(Qt::Key_Left) << V{1};
    QTest::newRow("Left at 0 does nothing") << 0 << int(Qt::Key_Left) << V{};
    QTest::newRow("Down 0 -> 1") << 0 << int(Qt::Key_Down) << V{1};
    QTest::newRow("Up 1 -> 0") << 1 << int(Qt::Key_Up) << V{0};
    QTest::newRow("Page Down 0 -> 1") << 0 << int(Qt::Key_PageDown) << V{1};
    QTest::newRow("Page Up 2 -> 1") << 2 << int(Qt::Key_PageUp) << V{1};
    QTest::newRow("End 0 -> 2 through 1") << 0 << int(Qt::Key_End) << V{1, 2};
    QTest::newRow("End 1 -> 2") << 1 << int(Qt::Key_End) << V{2};
    QTest::newRow("Home 2 -> 0 in one change") << 2 << int(Qt::Key_Home) << V{0};
    QTest::newRow("End at 2 does nothing") << 2 << int(Qt::Key_End) << V{};
}

void TestScrollBarView::keys() {
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(QList<int>, reached);
    StartAt(start);
    QVERIFY(bar_->hasFocus());
    QTest::keyClick(bar_, Qt::Key(key));
    QCOMPARE(reached_, reached);
    QCOMPARE(window_->Form().ScrollBar1.Position(), reached.empty() ? start : reached.back());
    QCOMPARE(bar_->value(), window_->Form().ScrollBar1.Position());
}

enum class Place { AddArrow, SubArrow, AddTrough, SubTrough };
Q_DECLARE_METATYPE(Place)

void TestScrollBarView::arrowsAndTrough_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<Place>("place");
    QTest::addColumn<QList<int>>("reached");
    using V = QList<int>;
    QTest::newRow("right arrow 0 -> 1") << 0 << Place::AddArrow << V{1};
    QTest::newRow("left arrow 2 -> 1") << 2 << Place::SubArrow << V{1};
    QTest::newRow("left arrow at 0 does nothing") << 0 << Place::SubArrow << V{};
    QTest::newRow("trough right of the thumb 0 -> 1") << 0 << Place::AddTrough << V{1};
    QTest::newRow("trough left of the thumb 2 -> 1") << 2 << Place::SubTrough << V{1};
}

void TestScrollBarView::arrowsAndTrough() {
    QFETCH(int, start);
    QFETCH(Place, place);
    QFETCH(QList<int>, reached);
    StartAt(start);
    const QStyle::SubControl part = place == Place::AddArrow    ? QStyle::SC_ScrollBarAddLine
                                    : place == Place::SubArrow  ? QStyle::SC_ScrollBarSubLine
                                    : place == Place::AddTrough ? QStyle::SC_ScrollBarAddPage
                                                                : QStyle::SC_ScrollBarSubPage;
    const QRect rect = Part(part);
    QVERIFY2(!rect.isEmpty(), "the part is on the bar");
    // One quick click: a held button would repeat after a delay.
    QTest::mouseClick(bar_, Qt::LeftButton, {}, rect.center());
    QCOMPARE(reached_, reached);
    QCOMPARE(bar_->value(), window_->Form().ScrollBar1.Position());
}

void TestScrollBarView::dragToTheFarEnd_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QList<int>>("reached");
    QTest::newRow("0 -> 2 through 1") << 0 << 2 << QList<int>{1, 2};
    QTest::newRow("2 -> 0 in one change") << 2 << 0 << QList<int>{0};
}

// The thumb dragged from one end to the other in one mouse move: Qt reports only the far
// end, and the model's move passes 1 on the way up.
void TestScrollBarView::dragToTheFarEnd() {
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QList<int>, reached);
    StartAt(start);
    const QPoint grip = Part(QStyle::SC_ScrollBarSlider).center();
    const QPoint target(end > start ? bar_->width() + 40 : -40, grip.y());

    auto send = [this](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, bar_->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(bar_, &event);
    };
    send(QEvent::MouseButtonPress, grip, Qt::LeftButton);
    QVERIFY(bar_->isSliderDown());
    send(QEvent::MouseMove, target, Qt::LeftButton);
    QCOMPARE(reached_, reached);
    send(QEvent::MouseButtonRelease, target, Qt::NoButton);
    QCOMPARE(reached_, reached);
    QCOMPARE(bar_->value(), end);
}

void TestScrollBarView::aJumpIsTheDriversSingleSteps_data() {
    QTest::addColumn<bool>("voltage");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QList<int>>("steps");  // the driver's single steps, from the start
    using V = QList<int>;
    for (const bool voltage : {false, true}) {
        const char* name = voltage ? "voltage" : "illumination";
        QTest::addRow("%s 0 -> 2, End", name) << voltage << 0 << int(Qt::Key_End) << V{1, 2};
        QTest::addRow("%s 2 -> 0, Home", name) << voltage << 2 << int(Qt::Key_Home) << V{1, 2, 1, 0};
        QTest::addRow("%s 1 -> 2, End", name) << voltage << 1 << int(Qt::Key_End) << V{1, 2};
        QTest::addRow("%s 2 -> 1, Left", name) << voltage << 2 << int(Qt::Key_Left) << V{1, 2, 1};
    }
}

// A key that skips a level leaves the window's model in the driver's state after single
// steps, running timers included (paused, so that no tick comes between).
void TestScrollBarView::aJumpIsTheDriversSingleSteps() {
    QFETCH(bool, voltage);
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(QList<int>, steps);
    window_->Perform({Action::TogglePause, 0});
    QString script;
    if (voltage) {
        window_->Perform({Action::ChooseEffect, static_cast<int>(Effect::Electroluminescence)});
        script = QStringLiteral("click Panel3\n");
    }
    auto* bar = window_->findChild<ScrollBarView*>(voltage ? "ScrollBar2" : "ScrollBar1");
    for (int i = 0; i < from; ++i) QTest::keyClick(bar, Qt::Key_Right);
    QTest::keyClick(bar, Qt::Key(key));
    for (int step : steps) script += QStringLiteral("slide %1 %2\n").arg(bar->objectName()).arg(step);

    std::string shown;
    PrintState(window_->Form(), shown);
    StringOutput driven, errors;
    ScriptRunner driver(driven, errors);
    QCOMPARE(driver.Run((script + QStringLiteral("state\n")).toStdString()), ScriptRunner::kOk);
    // A stopped timer's interval shows nowhere (its next start sets it): Home from 1.9 V
    // leaves Timer1 at 50 ms, single steps at 100.
    const QRegularExpression stoppedInterval(QStringLiteral("(Timer. off) \\d+"));
    QCOMPARE(QString::fromStdString(shown).replace(stoppedInterval, QStringLiteral("\\1")),
             QString::fromStdString(driven.Text()).replace(stoppedInterval, QStringLiteral("\\1")));
    QCOMPARE(bar->value(), steps.back());
}

// A handler that sets the slider from code (the effect buttons set both sliders to 0)
// moves the widget without its valueChanged, so the handler does not run a second time.
void TestScrollBarView::modelPositionComesBackWithoutAChange() {
    QSignalSpy spy(bar_, &QAbstractSlider::valueChanged);
    window_->Dispatch([&] { window_->Form().ScrollBar1.SetPosition(2); });
    QCOMPARE(bar_->value(), 2);
    QCOMPARE(reached_, QList<int>{2});
    QCOMPARE(spy.count(), 0);

    QTest::keyClick(bar_, Qt::Key_Left);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(reached_, (QList<int>{2, 1}));
}

namespace {
QList<int> announcedValues;
void RecordValueChanges(QAccessibleEvent* event) {
    if (event->type() == QAccessible::ValueChanged) {
        announcedValues.push_back(static_cast<QAccessibleValueChangeEvent*>(event)->value().toInt());
    }
}
}  // namespace

void TestScrollBarView::accessibleNameAndValue() {
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(bar_);
    QVERIFY(bar);
    QCOMPARE(bar->role(), QAccessible::Slider);
    QCOMPARE(bar->text(QAccessible::Name), QStringLiteral("osvětlení"));
    QVERIFY(bar->valueInterface());
    QCOMPARE(bar->valueInterface()->currentValue().toInt(), 0);
    QCOMPARE(bar->valueInterface()->maximumValue().toInt(), 2);

    auto* second = window_->findChild<ScrollBarView*>("ScrollBar2");
    QCOMPARE(QAccessible::queryAccessibleInterface(second)->text(QAccessible::Name), QStringLiteral("napětí"));

    QTest::keyClick(bar_, Qt::Key_End);
    QCOMPARE(bar->valueInterface()->currentValue().toInt(), 2);
}

// QAbstractSlider announces every new value, from the user or mirrored from the model.
// Qt drops the announcement when no assistive technology listens, as on the offscreen
// platform and on a display without an accessibility bus.
void TestScrollBarView::valueChangeIsAnnounced() {
    QAccessible::installUpdateHandler(RecordValueChanges);
    QAccessible::setActive(true);
    const bool listening = QAccessible::isActive();
    announcedValues.clear();
    QTest::keyClick(bar_, Qt::Key_End);
    window_->Dispatch([&] { window_->Form().ScrollBar1.SetPosition(1); });
    QAccessible::setActive(false);
    QAccessible::installUpdateHandler(nullptr);
    if (!listening) QSKIP("no accessibility bridge on this platform");
    QCOMPARE(announcedValues, (QList<int>{2, 1}));
}

QTEST_MAIN(TestScrollBarView)
#include "tst_scrollbarview.moc"
