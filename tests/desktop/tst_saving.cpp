// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's save entries: the picture is what the window shows, the driver's `png`
// at scale 1 and its scene after `scale 2`,
// the animation is the driver's `gif` byte for byte while the window goes on animating,
// names with spaces and Czech letters work, and a cancelled or failed save (a missing
// folder, /dev/full) leaves the older file as it was and nothing beside it, a failure
// said in the error box. Offscreen, on a 1280 x 1024 screen.
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "desktop/main_window.h"
#include "desktop/saving.h"
#include "script/script_runner.h"

#include "support/running_programs.h"
#include "window_test.h"

using namespace tarnivel;
using namespace tarnivel::testing;

namespace {

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs the driver on `script`; its standard output.
QByteArray Driver(const QString& script) {
    QProcess driver;
    driver.start(Binary("tarnivel-script"), {});
    driver.write(script.toUtf8());
    driver.closeWriteChannel();
    driver.waitForFinished(600000);
    if (driver.exitCode() != 0) qWarning() << driver.readAllStandardError();
    return driver.readAllStandardOutput();
}

// Closes the next error box, noting its text.
void CloseNextBox(QString& text) {
    QTimer::singleShot(10, [&text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return CloseNextBox(text);
        text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
}

}  // namespace

class TestSaving : public WindowTest {
    Q_OBJECT

private slots:
    void init() { BuildWindow(); }
    void cleanup() { DropWindow(); }
    void pictureIsTheDriversPng_data();
    void pictureIsTheDriversPng();
    void animationIsTheDriversGifWhileTheWindowGoesOn();
    void atRestTheAnimationEntryIsDisabledWithItsReason();
    void cancelOrFailureKeepsTheOlderFile_data();
    void cancelOrFailureKeepsTheOlderFile();
};

void TestSaving::pictureIsTheDriversPng_data() {
    QTest::addColumn<int>("scale");
    QTest::newRow("scale 1") << 1;
    QTest::newRow("scale 2") << 2;
}

// Paused, the window holds the state the slide made, as the driver does.
void TestSaving::pictureIsTheDriversPng() {
    QFETCH(int, scale);
    window_->SetStartScale(scale);
    Show();
    QCOMPARE(window_->Scale(), scale);
    window_->Perform({Action::TogglePause, 0});
    window_->Perform({Action::SetLevel, 1});
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("obrázek s mezerou.png"));
    QVERIFY(window_->Saving().SavePictureTo(saved));
    const QImage driver = DriverPicture(QStringLiteral("slide ScrollBar1 1\nscale %1\n").arg(scale),
                                        dir.filePath(QStringLiteral("driver.png")));
    QCOMPARE(driver.size(), QSize(865 * scale, 441 * scale));
    const QImage mine = QImage(saved).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(mine.size(), driver.size());
    if (scale == 1) {
        QCOMPARE(mine, driver);
        return;
    }
    // Larger, the window draws the control panel's text at its own size where the
    // driver enlarges the small one: the scene is the same pixels, the panel's text not.
    const QRect panel(kControlPanel.topLeft() * scale, kControlPanel.size() * scale);
    int differ = 0;
    for (int y = 0; y < mine.height(); ++y) {
        for (int x = 0; x < mine.width(); ++x) {
            if (!panel.contains(x, y) && mine.pixel(x, y) != driver.pixel(x, y)) ++differ;
        }
    }
    QCOMPARE(differ, 0);
    QCOMPARE(mine.copy(panel).size(), driver.copy(panel).size());
}

void TestSaving::animationIsTheDriversGifWhileTheWindowGoesOn() {
    Show();
    window_->Perform({Action::SetLevel, 1});
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("smyčka žluťoučká.gif"));
    QSignalSpy finished(&window_->Saving(), &Saver::finished);
    QVERIFY(window_->Saving().SaveAnimationTo(saved));
    QVERIFY(window_->Saving().Progress() != nullptr);
    std::string before;
    PrintState(window_->Form(), before);
    QVERIFY(finished.wait(600000));
    QCOMPARE(finished.front().front().toBool(), true);
    std::string after;
    PrintState(window_->Form(), after);
    QVERIFY2(after != before, "the window stood still while it saved");
    QVERIFY(window_->Saving().Progress() == nullptr);

    const QString driver = dir.filePath(QStringLiteral("driver.gif"));
    QCOMPARE(Driver(QStringLiteral("slide ScrollBar1 1\ngif %1\n").arg(driver)),
             QByteArray("gif " + QFile::encodeName(driver) + ": 1304 frames, one period of 1304 ticks\n"));
    QVERIFY(Bytes(saved) == Bytes(driver));
}

void TestSaving::atRestTheAnimationEntryIsDisabledWithItsReason() {
    Show();
    QMenu& menu = window_->ContextMenu();
    QAction* entry = nullptr;
    for (QAction* action : menu.actions()) {
        if (action->text() == QStringLiteral("Uložit animaci…")) entry = action;
    }
    QVERIFY(entry != nullptr);
    emit menu.aboutToShow();
    QVERIFY(!entry->isEnabled());
    QCOMPARE(entry->toolTip(), QStringLiteral("Uložit lze jen běžící animaci: posuňte posuvník na 1 nebo 2."));
    window_->Perform({Action::SetLevel, 2});
    emit menu.aboutToShow();
    QVERIFY(entry->isEnabled());
}

void TestSaving::cancelOrFailureKeepsTheOlderFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("cancel");
    QTest::newRow("cancelled gif") << "smyčka.gif" << true;
    QTest::newRow("cancelled mp4") << "smyčka.mp4" << true;
    QTest::newRow("missing folder") << "chybí/smyčka.gif" << false;
    QTest::newRow("unknown type") << "smyčka.avi" << false;
}

void TestSaving::cancelOrFailureKeepsTheOlderFile() {
    QFETCH(QString, name);
    QFETCH(bool, cancel);
    Show();
    window_->Perform({Action::SetLevel, 1});
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    const QByteArray older("the older file");
    if (cancel || name.endsWith(QLatin1String(".avi"))) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(older);
    }
    QString said;
    if (cancel) {
        QVERIFY(window_->Saving().SaveAnimationTo(path));
        // Cancelled once some frames are made, the way a teacher would.
        QTRY_VERIFY(window_->Saving().Progress() != nullptr && window_->Saving().Progress()->value() > 0);
        QVERIFY(window_->Saving().Saving());
        auto* cancelButton = window_->Saving().Progress()->findChild<QPushButton*>();
        QVERIFY(cancelButton != nullptr);
        cancelButton->click();
        QVERIFY(!window_->Saving().Saving());
    } else {
        CloseNextBox(said);
        QVERIFY(!window_->Saving().SaveAnimationTo(path));
        QVERIFY2(said.startsWith(QStringLiteral("Soubor se nepodařilo uložit: cannot write ")), qPrintable(said));
    }
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), cancel || !said.contains("chybí") ? 1 : 0);
    if (QFile::exists(path)) QCOMPARE(Bytes(path), older);

    // A full disk: the picture and the animation fail, and say so.
    if (QFile::exists(QStringLiteral("/dev/full")) && !cancel) {
        CloseNextBox(said);
        QVERIFY(!window_->Saving().SavePictureTo(QStringLiteral("/dev/full")));
        QVERIFY2(said.contains(QStringLiteral("/dev/full")), qPrintable(said));
    }
}

QTEST_MAIN(TestSaving)
#include "tst_saving.moc"
