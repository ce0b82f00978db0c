// The headless driver: a script in, the exact state block out; every kind of bad line
// ends in its "line N:" message and status 2, after the lines before it were carried out.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "driver/script_runner.h"
#include "model/form.h"

namespace tarnivel {
namespace {

// What one run leaves behind once the runner has read its input: the value Run returned and the
// two streams, kept apart so that a test can demand an empty error stream beside exact output. The
// tests go through RunScript to fill it, except where they must reach the runner itself before
// Run.
struct ScriptResult {
    int status;
    std::string out;
    std::string err;
};

// What the fake pictures were asked for; it outlives the runner that owns them.
struct PictureLog {
    std::string failing;         // a path that fails to open
    std::string finishProblem;   // what Finish reports
    // Not owned. While it is null AddFrame records no state digest, though it records the phase
    // either way; when set, it must point to a runner that is still alive as frames are added.
    const ScriptRunner* runner = nullptr;
    std::vector<std::string> written;
    std::vector<int> scales, delays, framePhases;
    std::vector<std::uint64_t> frameStates;
};

struct FakePictures final : PictureOutput {
    // Keeps a reference to the log, so the log must outlive the recording as well as the picture
    // output that started it.
    struct Gif final : GifRecording {
        PictureLog& log;
        explicit Gif(PictureLog& l) : log(l) {}
        std::string AddFrame(TForm1& form) override {
            // Taken at the moment of the call, so entry i shows the state the runner was in when
            // frame i was asked for.
            if (log.runner != nullptr) log.frameStates.push_back(log.runner->StateDigest());
            log.framePhases.push_back(form.Phase);
            return {};
        }
        std::string Finish() override { return log.finishProblem; }
    };

    explicit FakePictures(PictureLog& l) : log(l) {}
    // The request is logged before its outcome is chosen, so a failing path also appears in
    // `written`. An empty return means success.
    std::string WritePng(TForm1&, const std::string& path, int scale) override {
        log.written.push_back(path);
        log.scales.push_back(scale);
        return path == log.failing ? "cannot write " + path : std::string();
    }
    std::unique_ptr<GifRecording> StartGif(const std::string& path, int scale, int delay, std::string& problem) override {
        log.written.push_back(path);
        log.scales.push_back(scale);
        log.delays.push_back(delay);
        // Failure is told twice over, by the null pointer and by the text in `problem`; on success
        // `problem` is left untouched.
        if (path == log.failing) {
            problem = "cannot write " + path;
            return nullptr;
        }
        return std::make_unique<Gif>(log);
    }
    PictureLog& log;
};

// Takes over `pictures`, and the runner destroys them before this returns. A test can therefore
// look only at the PictureLog it kept, never at the fake itself.
ScriptResult RunScript(const std::string& script, std::unique_ptr<PictureOutput> pictures = nullptr) {
    std::istringstream in(script);
    std::ostringstream out, err;
    ScriptRunner runner(out, err, std::move(pictures));
    const int status = runner.Run(in);
    return {status, out.str(), err.str()};
}

// Binary mode, so that line ends are compared byte for byte. A file that cannot be opened gives an
// empty string, which shows up as a mismatch in the comparing test and not as an error of its own.
std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(ScriptRunner, StatePrintsTheStartStateBlock) {
    const ScriptResult run = RunScript("state\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, ReadFile(TARNIVEL_TEST_DATA "/driver/start_state.txt"));
}

TEST(ScriptRunner, CommentsBlankLinesAndCarriageReturnsAreSkipped) {
    // Covers a comment at the line start, an empty line, blanks closed by a carriage return, and a
    // comment after blanks. The three ticks start from phase 0, hence Phase 3 below.
    const ScriptResult run = RunScript("# a comment\n\n   \r\nslide ScrollBar1 1\r\n  # indented comment\ntick 3\nstate\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Label1 174 58 shown osvětlení: 1\n"), std::string::npos);
    // The needle ends in two newlines: an empty line closes the state block.
    EXPECT_NE(run.out.find("Timer2 on 100\nPhase 3\n\n"), std::string::npos);
}

TEST(ScriptRunner, ASessionPrintsEveryKindOfLine) {
    const ScriptResult run = RunScript("click Panel3\nslide ScrollBar2 2\nstate\n");
    ASSERT_EQ(run.status, 0) << run.err;
    // Each line is looked for by itself, so the order within the block is not checked here. The
    // two sliders share the place 168 80, one hidden while the other is shown.
    for (const char* line : {"Panel2 8 8 shown clBtnFace raised\n", "Panel3 8 48 shown clSilver lowered\n",
                             "Label2 179 58 shown napětí: 1,9V\n", "ScrollBar2 168 80 shown 2\n",
                             "ScrollBar1 168 80 hidden 0\n", "Image15 0 7 shown\n", "Image14 447 157 shown\n",
                             "Panel4 544 248 shown clWhite none\n", "Timer1 off 50\n", "Timer2 off 100\n"}) {
        EXPECT_NE(run.out.find(line), std::string::npos) << line;
    }
}

TEST(ScriptRunner, WaitFollowsTheTimersOnVirtualTime) {
    // Enabled at t=0: ticks at 100, 200, 300; the interval of 50 from 1.9 V restarts the
    // period at 350: ticks at 400, 450.
    const ScriptResult run = RunScript(
        "click Panel3\nslide ScrollBar2 1\nwait 350\nstate\nslide ScrollBar2 2\nwait 100\nstate\n"
        "slide ScrollBar2 0\nwait 1000\ntick\n");
    // Status 2 is wanted here: the closing `tick` is the tenth line, and it is refused because
    // position 0 has stopped the timers. The `wait 1000` before it is accepted with no timer
    // running.
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.out.find("Phase 3\n"), std::string::npos);
    EXPECT_NE(run.out.find("Phase 5\n"), std::string::npos);
    EXPECT_EQ(run.err, "line 10: tick: no timer is running\n");
}

TEST(ScriptRunner, TickAndWaitGiveTheSameScene) {
    // At an interval of 100 ms, 1304 ticks take 130400 ms. The last tick falls due exactly when
    // the wait ends and must still count, or the second run would stop at 1303.
    const ScriptResult ticked = RunScript("slide ScrollBar1 1\ntick 1304\nstate\n");
    const ScriptResult waited = RunScript("slide ScrollBar1 1\nwait 130400\nstate\n");
    EXPECT_EQ(ticked.status, 0);
    EXPECT_EQ(ticked.out, waited.out);
}

TEST(ScriptRunner, BadLinesStopTheScriptWithTheirLineNumber) {
    struct Case {
        // A std::string and not a C string, because one case holds a NUL: built with its length of
        // 6 it keeps that byte, where a plain literal would end at 5 and be the valid command
        // "state".
        std::string line;
        std::string message;
    };
    // Several cases sit just outside a range, such as position 3, count 0 and 86400001 ms. The
    // twenty-digit position is too large for 64 bits and must be refused, not wrapped round.
    const Case cases[] = {
        {"jump", "unknown command \"jump\""},
        {"State", "unknown command \"State\""},
        {"state now", "state takes no arguments"},
        {"click", "usage: click Panel2 | click Panel3"},
        {"click Panel1", "click: \"Panel1\" is not an effect button (Panel2 or Panel3)"},
        {"click Image12", "click: \"Image12\" is not an effect button (Panel2 or Panel3)"},
        {"slide ScrollBar1", "usage: slide ScrollBar1|ScrollBar2 0..2"},
        {"slide ScrollBar3 1", "slide: \"ScrollBar3\" is not a slider (ScrollBar1 or ScrollBar2)"},
        {"slide ScrollBar1 3", "slide: position \"3\" is not 0, 1 or 2"},
        {"slide ScrollBar1 -1", "slide: position \"-1\" is not 0, 1 or 2"},
        {"slide ScrollBar1 1.0", "slide: position \"1.0\" is not 0, 1 or 2"},
        {"slide ScrollBar1 99999999999999999999", "slide: position \"99999999999999999999\" is not 0, 1 or 2"},
        {"slide ScrollBar2 1", "slide: ScrollBar2 is hidden"},
        {"tick", "tick: no timer is running"},
        {"tick 0", "tick: count \"0\" is not a number from 1 to 1000000"},
        {"tick x", "tick: count \"x\" is not a number from 1 to 1000000"},
        {"tick 1 2", "usage: tick [N]"},
        {"wait", "usage: wait MS"},
        {"wait -5", "wait: \"-5\" is not a number of milliseconds from 0 to 86400000"},
        {"wait 86400001", "wait: \"86400001\" is not a number of milliseconds from 0 to 86400000"},
        {"png", "usage: png FILE"},
        {std::string("state\0", 6), "unknown command \"state\\x00\""},
        {"\x01\x7f", "unknown command \"\\x01\\x7f\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const ScriptResult run = RunScript("state\n# comment\n" + c.line + "\nstate\n");
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "line 3: " + c.message + "\n");
        // The first state block was printed, the one after the bad line was not.
        EXPECT_EQ(run.out, ReadFile(TARNIVEL_TEST_DATA "/driver/start_state.txt"));
    }
}

TEST(ScriptRunner, PngHandsThePathToTheFrameWriterAndReportsItsFailure) {
    PictureLog log;
    // Two blanks before the path and one after it are dropped, while those inside it stay, so a
    // path with spaces needs no quotes.
    const ScriptResult ok = RunScript("png  out dir/frame 1.png \n", std::make_unique<FakePictures>(log));
    EXPECT_EQ(ok.status, 0);
    ASSERT_EQ(log.written.size(), 1u);
    EXPECT_EQ(log.written[0], "out dir/frame 1.png");

    // The log is reused, but with a second fake: the first one went with its runner.
    log.failing = "/nonexistent/x.png";
    const ScriptResult failed = RunScript("state\npng /nonexistent/x.png\n", std::make_unique<FakePictures>(log));
    EXPECT_EQ(failed.status, 2);
    EXPECT_EQ(failed.err, "line 2: png: cannot write /nonexistent/x.png\n");
}

TEST(ScriptRunner, ATimerThatCannotStartIsReportedAndTheScriptGoesOn) {
    std::istringstream in("slide ScrollBar1 1\nstate\n");
    std::ostringstream out, err;
    ScriptRunner runner(out, err);
    // Has to come before Run, since the slide on the first line is what starts the timer. This is
    // why the test builds its own runner.
    runner.Clock().FailNextStarts(1);
    // Not a bad line: the status stays 0 and the message carries no line number.
    EXPECT_EQ(runner.Run(in), 0);
    EXPECT_EQ(err.str(), "error: Not enough timers available\n");
    EXPECT_NE(out.str().find("Timer2 off 100\n"), std::string::npos);
    EXPECT_NE(out.str().find("Image30 0 8 shown\n"), std::string::npos);
}

}  // namespace
}  // namespace tarnivel
