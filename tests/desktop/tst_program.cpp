// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// RunProgram: the program's start and end around the window.
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <stdexcept>

#include "desktop/main_window.h"
#include "desktop/program.h"

using namespace tarnivel;

// Runs RunProgram twice over inside the test process, once to a normal close and once to a failed
// start. RunProgram blocks until the program ends, so each test sets a timer first and lets its
// callback act from within the event loop. The callbacks write to the test's locals, which are
// checked after RunProgram returns.
class TestProgram : public QObject {
    Q_OBJECT
public:
    // QTEST_MAIN calls this before it constructs the application object, so the preparation comes
    // first.
    static void initMain() { PrepareApplication(); }

private slots:
    void closingEndsWithZero_data();
    void closingEndsWithZero();
    void errorWhileBuildingTheWindow();
};

void TestProgram::closingEndsWithZero_data() {
    QTest::addColumn<bool>("byWindowSystem");
    QTest::newRow("close box (window system)") << true;
    QTest::newRow("QWidget::close") << false;
}

// The window shown, then closed: the message loop ends with 0 and nothing is asked.
void TestProgram::closingEndsWithZero() {
    QFETCH(bool, byWindowSystem);
    // Becomes null by itself when the widget is destroyed, so it can be tested after the run.
    QPointer<QWidget> shown;
    bool visibleWhenClosed = false;
    bool askedSomething = false;
    int code = -1;
    {
        QTimer::singleShot(100, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (qobject_cast<MainWindow*>(widget)) shown = widget;
            }
            visibleWhenClosed = shown && shown->isVisible();
            if (!shown) {
                // Without a window nothing would end the loop; 99 makes the test fail instead of
                // hang.
                QApplication::exit(99);
                return;
            }
            if (byWindowSystem) {
                shown->windowHandle()->close();
            } else {
                shown->close();
            }
            // Looks on a later pass of the event loop, after the close call has returned.
            QTimer::singleShot(0, [&] { askedSomething = QApplication::activeModalWidget() != nullptr; });
        });
        code = RunProgram([] { return std::make_unique<MainWindow>(); });
    }
    QVERIFY(visibleWhenClosed);
    QCOMPARE(code, 0);
    QVERIFY(!askedSomething);
    QVERIFY(!shown);   // the window is destroyed
    // The task-bar title: the program file's name without extension.
    QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("tst_program"));
}

// A fault while the window is being built: the "Application Error" box, then exit code 1.
void TestProgram::errorWhileBuildingTheWindow() {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QTimer poll;
    // The box runs its own event loop, in which this timer goes on firing.
    connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        // Stopped before the click, so that no later tick handles the box again.
        poll.stop();
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        box->button(QMessageBox::Ok)->click();
    });
    poll.start(10);

    bool built = false;
    // The return type is spelled out because a body that only throws would deduce void. Unwinding
    // destroys the local window.
    const int code = RunProgram([&]() -> std::unique_ptr<QWidget> {
        auto window = std::make_unique<MainWindow>();
        built = true;
        throw std::runtime_error("the window could not be built");
    });
    QVERIFY(built);
    QCOMPARE(code, 1);
    QCOMPARE(title, QStringLiteral("Application Error"));
    QCOMPARE(text, QStringLiteral("the window could not be built"));
    QCOMPARE(icon, QMessageBox::Critical);
    for (QWidget* widget : QApplication::topLevelWidgets()) QVERIFY(qobject_cast<MainWindow*>(widget) == nullptr);
}

QTEST_MAIN(TestProgram)
#include "tst_program.moc"
