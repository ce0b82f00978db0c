// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every file the driver writes (png, gif, video) failing to be written, as one table: the
// line says why on the error stream, the script ends with status 2, nothing is left
// behind, an older file of that name is kept whole, and a device stays a device.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

namespace {

struct Run {
    int status = -1;
    QString out, err;
};

// The driver on `script`; `fileLimit` bytes, when given, is the most a file it writes may grow to.
Run Driver(const QString& script, rlim_t fileLimit = 0) {
    QProcess driver;
    if (fileLimit != 0) {
        driver.setChildProcessModifier([fileLimit] {
            std::signal(SIGXFSZ, SIG_IGN);   // a write past the limit fails with EFBIG instead
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = fileLimit;
            setrlimit(RLIMIT_FSIZE, &limit);
        });
    }
    driver.start(QStringLiteral(TARNIVEL_SCRIPT), {});
    driver.write(script.toUtf8());
    driver.closeWriteChannel();
    driver.waitForFinished(300000);
    return {driver.exitCode(), QString::fromUtf8(driver.readAllStandardOutput()),
            QString::fromUtf8(driver.readAllStandardError())};
}

}  // namespace

class TestFailedWrites : public QObject {
    Q_OBJECT
private slots:
    void failsClearlyAndKeepsTheOlderFile_data();
    void failsClearlyAndKeepsTheOlderFile();
};

// `{dir}` is a fresh folder holding one file, "older"; "{older}" is that file.
void TestFailedWrites::failsClearlyAndKeepsTheOlderFile_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("message");     // what the error line starts with, after "line 2: "
    QTest::addColumn<int>("fileLimit");       // bytes a file may grow to; 0: no limit
    const auto row = [](const char* name, const char* line, const char* message, int fileLimit = 0) {
        QTest::newRow(name) << QString::fromUtf8(line) << QString::fromUtf8(message) << fileLimit;
    };
    row("png, no folder", "png {dir}/chybí/frame.png", "png: cannot write {dir}/chybí/frame.png: ");
    row("gif, no folder", "gif {dir}/chybí/a.gif", "gif: cannot write {dir}/chybí/a.gif: ");
    row("video, no folder", "video {dir}/chybí/x.mp4 3", "video: cannot write {dir}/chybí/x.mp4");
    row("png, full device", "png /dev/full", "png: cannot write /dev/full: No space left on device");
    row("gif, full device", "gif /dev/full 3", "gif: cannot write /dev/full: No space left on device");
    row("video, full device", "video /dev/full 3", "video: cannot write /dev/full");
    row("png, read-only file system", "png /proc/version", "png: cannot write /proc/version: ");
    row("png, a folder", "png /tmp", "png: cannot write /tmp: Is a directory");
    row("video, not a video's name", "video {dir}/x.avi 3", "video: cannot write {dir}/x.avi: a video is an .mp4 or a .webm file");
    // A regular file that cannot grow past 4 KiB: the write fails half way.
    row("png over the older file, too large", "png {older}", "png: cannot write {older}: File too large", 4096);
    row("gif over the older file, too large", "gif {older}", "gif: cannot write {older}: File too large", 4096);
}

void TestFailedWrites::failsClearlyAndKeepsTheOlderFile() {
    QFETCH(QString, line);
    QFETCH(QString, message);
    QFETCH(int, fileLimit);
    QTemporaryDir dir;
    const QString older = dir.filePath(QStringLiteral("older"));
    QFile file(older);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("an older picture");
    file.close();
    const auto filled = [&](QString text) {
        return text.replace(QStringLiteral("{older}"), older).replace(QStringLiteral("{dir}"), dir.path());
    };

    const Run run = Driver("slide ScrollBar1 1\n" + filled(line) + "\nstate\n", static_cast<rlim_t>(fileLimit));
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.startsWith("line 2: " + filled(message)) && run.err.count('\n') == 1, qPrintable(run.err));
    QCOMPARE(run.out, QString());

    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("an older picture"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"older"});
    struct stat full {};
    QCOMPARE(stat("/dev/full", &full), 0);
    QVERIFY(S_ISCHR(full.st_mode));
}

QTEST_GUILESS_MAIN(TestFailedWrites)
#include "tst_failedwrites.moc"
