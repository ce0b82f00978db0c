// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// QtTimerService: model timers on real QTimers. Times are loose (tens of milliseconds)
// so that a busy machine does not fail them; what they check is which period a tick
// belongs to. The teacher's time (pause, step, slow motion) is checked on the QTimers'
// own state, without waiting: its rules on virtual time are in tests/scene.
#include <QElapsedTimer>
#include <QtTest>

#include "desktop/qt_timer_service.h"

using namespace tarnivel;

class TestQtTimerService : public QObject {
    Q_OBJECT

private slots:
    void init();
    void firstTickOneFullIntervalAfterStart();
    void newIntervalStartsThePeriodAfresh();
    void stoppedTimerDoesNotTick();
    void refusedStartIsAToolkitError();
    void pausedNoQTimerRunsAndTheResumeStartsAFullPeriod();
    void slowSpeedsLengthenTheQTimersWait();
    void stepPausesAndNamesTheRunningTimer();

private:
    std::unique_ptr<QtTimerService> service_;
    std::unique_ptr<Timer> timer_;
    int ticks_ = 0;
};

void TestQtTimerService::init() {
    timer_.reset();
    service_ = std::make_unique<QtTimerService>();
    service_->OnDue = [](Timer& timer) { timer.Tick(); };
    timer_ = std::make_unique<Timer>("Timer", false, 200, *service_);
    ticks_ = 0;
    timer_->OnTimer = [this] { ++ticks_; };
}

void TestQtTimerService::firstTickOneFullIntervalAfterStart() {
    timer_->SetEnabled(true);
    const QTimer* qtimer = service_->QtTimer(*timer_);
    QVERIFY(qtimer && qtimer->isActive());
    QCOMPARE(qtimer->timerType(), Qt::PreciseTimer);
    QCOMPARE(qtimer->interval(), 200);
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(120);
    // A loaded machine may wake the wait late, past the tick; then it proves nothing.
    if (clock.elapsed() < 190) QCOMPARE(ticks_, 0);
    QTRY_COMPARE_WITH_TIMEOUT(ticks_, 1, 300);
}

// 150 ms into a 200 ms period the interval becomes 150: the next tick comes 150 ms after
// the change (at 300 ms), not at the end of the old period (200 ms).
void TestQtTimerService::newIntervalStartsThePeriodAfresh() {
    QElapsedTimer clock;
    clock.start();
    timer_->SetEnabled(true);
    QTest::qWait(150);
    if (clock.elapsed() >= 190) QSKIP("the machine woke the wait too late to tell the periods apart");
    QCOMPARE(ticks_, 0);
    clock.restart();
    timer_->SetInterval(150);
    QCOMPARE(service_->QtTimer(*timer_)->interval(), 150);
    QTest::qWait(90);   // past the end of the old period
    if (clock.elapsed() < 140) QCOMPARE(ticks_, 0);
    QTRY_COMPARE_WITH_TIMEOUT(ticks_, 1, 300);
}

void TestQtTimerService::stoppedTimerDoesNotTick() {
    timer_->SetInterval(20);
    timer_->SetEnabled(true);
    QTRY_VERIFY(ticks_ >= 1);
    timer_->SetEnabled(false);
    QVERIFY(!service_->QtTimer(*timer_)->isActive());
    const int ticks = ticks_;
    QTest::qWait(100);
    QCOMPARE(ticks_, ticks);
}

// A service that refuses, as when the system has no timer to give: enabling throws the
// toolkit error and the timer stays off, so that a later attempt tries again.
void TestQtTimerService::refusedStartIsAToolkitError() {
    struct Refusing : QtTimerService {
        bool refuse = true;
        bool Start(Timer& timer) override { return !refuse && QtTimerService::Start(timer); }
    } refusing;
    refusing.OnDue = [](Timer& timer) { timer.Tick(); };
    Timer timer("Timer", false, 20, refusing);
    QVERIFY_THROWS_EXCEPTION(ToolkitError, timer.SetEnabled(true));
    QVERIFY(!timer.Enabled());
    refusing.refuse = false;
    timer.SetEnabled(true);
    QVERIFY(timer.Enabled());
    QVERIFY(refusing.QtTimer(timer)->isActive());
}

// Paused, no QTimer is active: nothing can tick and nothing wakes the program. A timer
// started meanwhile gets its QTimer only at the resume, a full interval from then.
void TestQtTimerService::pausedNoQTimerRunsAndTheResumeStartsAFullPeriod() {
    timer_->SetEnabled(true);
    service_->Pause();
    QVERIFY(!service_->QtTimer(*timer_)->isActive());
    Timer held("Timer1", false, 100, *service_);
    held.SetEnabled(true);
    QVERIFY(held.Enabled());
    QCOMPARE(service_->QtTimer(held), nullptr);
    timer_->SetInterval(300);
    QVERIFY(!service_->QtTimer(*timer_)->isActive());

    service_->Resume();
    for (const Timer* t : {static_cast<const Timer*>(timer_.get()), static_cast<const Timer*>(&held)}) {
        const QTimer* qtimer = service_->QtTimer(*t);
        QVERIFY(qtimer && qtimer->isActive());
        QCOMPARE(qtimer->interval(), t->Interval());
        QVERIFY(qtimer->remainingTime() > t->Interval() - 50);
    }
    QCOMPARE(ticks_, 0);
}

void TestQtTimerService::slowSpeedsLengthenTheQTimersWait() {
    timer_->SetEnabled(true);
    for (const int slowdown : {2, 4, 1}) {
        QVERIFY(service_->SetSlowdown(slowdown));
        QCOMPARE(service_->QtTimer(*timer_)->interval(), 200 * slowdown);
        QVERIFY(service_->QtTimer(*timer_)->isActive());
        QCOMPARE(timer_->Interval(), 200);
    }
    QVERIFY(service_->SetSlowdown(4));
    timer_->SetInterval(50);
    QCOMPARE(service_->QtTimer(*timer_)->interval(), 200);
}

void TestQtTimerService::stepPausesAndNamesTheRunningTimer() {
    QCOMPARE(service_->Step(), nullptr);
    QVERIFY(!service_->Paused());
    timer_->SetEnabled(true);
    QCOMPARE(service_->Step(), timer_.get());
    QVERIFY(service_->Paused());
    QVERIFY(!service_->QtTimer(*timer_)->isActive());
    QCOMPARE(ticks_, 0);   // the front end delivers the step's tick
}

QTEST_MAIN(TestQtTimerService)
#include "tst_qttimerservice.moc"
