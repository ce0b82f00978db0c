// tarnivel-script run as a user runs it: its options, a script that is no file, a line of
// binary garbage on the error stream, standard input, and pictures with no display.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "tarnivel_version.h"

// Each test starts the built program as a child process through Run and judges it by its exit
// status and its two output streams alone.
class TestScriptProgram : public QObject {
    Q_OBJECT
private slots:
    void options_data();
    void options();
    void aLineOfGarbageIsShownEscapedAndCut();
    void aByteOrderMarkIsNoCommand();
    void picturesNeedNoDisplay();
};

namespace {

struct Result {
    int status;
    QByteArray out, err;
};

// Feeds `input` to the child's standard input and waits for it to end. With an empty `environment`
// the child inherits the one of the test.
Result Run(const QStringList& arguments, const QByteArray& input = {}, const QProcessEnvironment& environment = {}) {
    QProcess process;
    if (!environment.isEmpty()) process.setProcessEnvironment(environment);
    // The arguments go over as a list with no shell between, so blanks and leading dashes arrive
    // as written.
    process.start(QStringLiteral(TARNIVEL_SCRIPT), arguments);
    process.write(input);
    // Gives the child its end of input. Without it a script read from standard input would never
    // end, and the wait below would run to its limit of 120 seconds.
    process.closeWriteChannel();
    process.waitForFinished(120000);
    // An exit code means something only after a normal exit; -1 keeps a crash from passing for the
    // expected 0 or 2.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

}  // namespace

void TestScriptProgram::options_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("out");   // the start of standard output
    QTest::addColumn<QByteArray>("err");   // the start of standard error
    QTest::newRow("--help") << QStringList{"--help"} << QByteArray() << 0 << QByteArray("usage: tarnivel-script")
                            << QByteArray();
    QTest::newRow("-h") << QStringList{"-h"} << QByteArray() << 0 << QByteArray("usage: tarnivel-script") << QByteArray();
    QTest::newRow("--version") << QStringList{"--version"} << QByteArray() << 0
                               << QByteArray("tarnivel-script " TARNIVEL_VERSION "\n") << QByteArray();
    QTest::newRow("unknown option") << QStringList{"--scale", "2"} << QByteArray() << 2 << QByteArray()
                                    << QByteArray("tarnivel-script: unknown option --scale\nusage:");
    QTest::newRow("two scripts") << QStringList{"a", "b"} << QByteArray() << 2 << QByteArray()
                                 << QByteArray("tarnivel-script: one script at most\n");
    QTest::newRow("a folder as the script") << QStringList{"/tmp"} << QByteArray() << 2 << QByteArray()
                                            << QByteArray("tarnivel-script: /tmp is a directory, not a script\n");
    QTest::newRow("no such script") << QStringList{"/nonexistent.script"} << QByteArray() << 2 << QByteArray()
                                    << QByteArray("tarnivel-script: cannot open /nonexistent.script\n");
    QTest::newRow("- is standard input") << QStringList{"-"} << QByteArray("slide ScrollBar1 1\ntick 3\nstate\n") << 0
                                         << QByteArray("Panel6 0 0 shown") << QByteArray();
    // After `--` even `--help` is a file name. The row relies on no file of that name in the
    // working directory.
    QTest::newRow("after --, a script named like an option")
        << QStringList{"--", "--help"} << QByteArray() << 2 << QByteArray()
        << QByteArray("tarnivel-script: cannot open --help\n");
}

void TestScriptProgram::options() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(int, status);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    const Result run = Run(arguments, input);
    QCOMPARE(run.status, status);
    QVERIFY2(run.out.startsWith(out), run.out.constData());
    // Every text starts with the empty one, so a row that expects no error text has to ask for an
    // empty stream outright.
    QVERIFY2(err.isEmpty() ? run.err.isEmpty() : run.err.startsWith(err), run.err.constData());
}

void TestScriptProgram::aLineOfGarbageIsShownEscapedAndCut() {
    QByteArray garbage;
    for (int i = 0; i < 300; ++i) garbage += char((i * 37 + 16) % 256 == ' ' ? 1 : (i * 37 + 16) % 256);
    const Result run = Run({}, "state\n" + garbage + "\n");
    QCOMPARE(run.status, 2);
    QVERIFY(run.err.startsWith("line 2: unknown command \"\\x10"));
    QVERIFY(run.err.endsWith("...\"\n"));
    // An escaped byte takes four characters, so the line shown in full would run well past this
    // bound.
    QVERIFY2(run.err.size() < 200, run.err.constData());
    // The closing newline is taken off first, as the one byte allowed outside printable ASCII.
    for (char c : run.err.chopped(1)) QVERIFY2(c >= 0x20 && c < 0x7f, run.err.constData());
}

// A script saved by older Notepad starts with a UTF-8 byte-order mark: from a file and
// from standard input it runs as without it.
void TestScriptProgram::aByteOrderMarkIsNoCommand() {
    const QByteArray script = "slide ScrollBar1 1\ntick 3\nstate\n";
    // The reference run without the mark; both runs below must match its output exactly.
    const Result plain = Run({}, script);
    QCOMPARE(plain.status, 0);
    QTemporaryDir dir;
    QFile file(dir.filePath("notepad.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("\xef\xbb\xbf" + script);
    // Closed before the child starts, so that the buffered bytes are on disk when it reads the
    // file.
    file.close();
    for (const Result& run : {Run({file.fileName()}), Run({"-"}, "\xef\xbb\xbf" + script)}) {
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, plain.out);
    }
}

// No display and no platform chosen: the pictures are drawn offscreen all the same.
void TestScriptProgram::picturesNeedNoDisplay() {
    QTemporaryDir dir;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Changes only the copy handed to the child. QT_QPA_PLATFORM goes too, because a value set for
    // the test run would choose the platform for the program.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
    const QString gif = dir.filePath("a.gif");
    const Result run = Run({}, ("slide ScrollBar1 1\npng " + dir.filePath("a.png") + "\ngif " + gif + " 2\n").toUtf8(),
                           environment);
    // An empty error stream also rules out warnings from Qt about a missing display.
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.status, 0);
    // Two ticks make three frames, the first being the state before them.
    QCOMPARE(run.out, ("gif " + gif + ": 3 frames\n").toUtf8());
    QVERIFY(QFileInfo(dir.filePath("a.png")).size() > 0);
}

QTEST_GUILESS_MAIN(TestScriptProgram)
#include "tst_scriptprogram.moc"
