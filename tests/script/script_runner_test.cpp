// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The headless driver: a script in, the exact state block out; every kind of bad line
// ends in its "line N:" message and status 2, after the lines before it were carried out.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

#include "presentation/catalogue.h"
#include "script/script_runner.h"
#include "model/form.h"

namespace tarnivel {
namespace {

// Runs short command scripts through ScriptRunner and compares the status, the output and the
// error text with exact expected strings. RunScript builds a new runner for each call, so no state
// carries over from one script to the next. Tests of pictures swap the writer for FakePictures,
// which notes each request in a PictureLog owned by the test and opens no file. Tests that must
// look at the clock, the form or the state digest after the script hold a runner of their own or
// use PictureSession.
struct ScriptResult {
    int status;
    std::string out;
    std::string err;
};

// What the fake pictures were asked for; it outlives the runner that owns them.
struct PictureLog {
    std::string failing;         // a path that fails to open
    std::string finishProblem;   // what Finish reports
    // Stays null unless a PictureSession sets it; with null, AddFrame notes phases but no state
    // digests.
    const ScriptRunner* runner = nullptr;
    std::vector<std::string> written;
    // Only StartGif adds to delays. Its index therefore does not match scales, written or overlays
    // once a script also makes a png or a video.
    std::vector<int> scales, delays, framePhases;
    std::vector<std::uint64_t> frameStates;
    std::vector<Overlays> overlays;
};

// Each request is logged before it is answered, so a path that fails is in the log as well. An
// empty string means success, any other text is the problem to report. The log is held by
// reference and must outlive this object and its recordings.
struct FakePictures final : PictureOutput {
    struct Gif final : GifRecording {
        PictureLog& log;
        explicit Gif(PictureLog& l) : log(l) {}
        std::string AddFrame(TForm1& form) override {
            // The digest is taken during the call, while the runner still stands on the state this
            // frame shows; read after the script, it would give only the last state.
            if (log.runner != nullptr) log.frameStates.push_back(log.runner->StateDigest());
            log.framePhases.push_back(form.Phase);
            return {};
        }
        // Lets a recording that started and took its frames without trouble still fail at the end,
        // as a full disk would make it.
        std::string Finish() override { return log.finishProblem; }
    };

    explicit FakePictures(PictureLog& l) : log(l) {}
    std::string WritePng(TForm1&, const std::string& path, int scale, Overlays overlays) override {
        log.overlays.push_back(overlays);
        log.written.push_back(path);
        log.scales.push_back(scale);
        return path == log.failing ? "cannot write " + path : std::string();
    }
    std::unique_ptr<GifRecording> StartGif(const std::string& path, int scale, Overlays overlays, int delay,
                                           std::string& problem) override {
        log.overlays.push_back(overlays);
        log.written.push_back(path);
        log.scales.push_back(scale);
        log.delays.push_back(delay);
        // Failure takes both parts, the text in problem and a null recording.
        if (path == log.failing) {
            problem = "cannot write " + path;
            return nullptr;
        }
        return std::make_unique<Gif>(log);
    }
    // A video is recorded with the same Gif fake. The two unnamed parameters are ignored, so no
    // delay is logged, and a path equal to log.failing does not fail here.
    std::unique_ptr<AnimationRecording> StartVideo(const std::string& path, int scale, Overlays overlays, int,
                                                   std::string&) override {
        log.overlays.push_back(overlays);
        log.written.push_back(path);
        log.scales.push_back(scale);
        return std::make_unique<Gif>(log);
    }
    PictureLog& log;
};

// The runner, and the pictures moved into it, are destroyed on return. What a test wants to know
// about pictures must therefore be in a log outside. Without the second argument the runner gets a
// null picture output, and picture commands are expected to be refused.
ScriptResult RunScript(const std::string& script, std::unique_ptr<PictureOutput> pictures = nullptr) {
    std::istringstream in(script);
    std::ostringstream out, err;
    ScriptRunner runner(out, err, std::move(pictures));
    const int status = runner.Run(in);
    return {status, out.str(), err.str()};
}

// Opened in binary so that line ends are compared byte for byte. A file that cannot be opened
// reads as an empty string, which then shows up as a mismatch with the printed block.
std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The whole block is compared with the stored file, including its order and the blank line that
// ends it. Other tests use the same file as the known output of the start state.
TEST(ScriptRunner, StatePrintsTheStartStateBlock) {
    const ScriptResult run = RunScript("state\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, ReadFile(TARNIVEL_TEST_DATA "/script/start_state.txt"));
}

TEST(ScriptRunner, CommentsBlankLinesAndCarriageReturnsAreSkipped) {
    // The carriage return after "slide ScrollBar1 1" must be dropped before the arguments are
    // read, since a position is accepted only as exactly 0, 1 or 2. The phase of 3 shows that the
    // lines after the skipped ones were carried out.
    const ScriptResult run = RunScript("# a comment\n\n   \r\nslide ScrollBar1 1\r\n  # indented comment\ntick 3\nstate\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Label1 174 58 shown osvětlení: 1\n"), std::string::npos);
    EXPECT_NE(run.out.find("Timer2 on 100\nPhase 3\n\n"), std::string::npos);
}

// One script reaches the second effect and its upper level, so the block holds shown and hidden
// sliders, raised and lowered buttons, and a running and a stopped timer. Each expected text ends
// in a newline, so extra characters at the end of a line would fail.
TEST(ScriptRunner, ASessionPrintsEveryKindOfLine) {
    const ScriptResult run = RunScript("click Panel3\nslide ScrollBar2 2\nstate\n");
    ASSERT_EQ(run.status, 0) << run.err;
    for (const char* line : {"Panel2 8 8 shown clBtnFace raised\n", "Panel3 8 48 shown clSilver lowered\n",
                             "Label2 179 58 shown napětí: 1,9V\n", "ScrollBar2 168 80 shown 2\n",
                             "ScrollBar1 168 80 hidden 0\n", "Image15 0 7 shown\n", "Image14 447 157 shown\n",
                             "Panel4 544 248 shown clWhite none\n", "Timer1 on 50\n", "Timer2 off 100\n"}) {
        EXPECT_NE(run.out.find(line), std::string::npos) << line;
    }
}

TEST(ScriptRunner, WaitFollowsTheTimersOnVirtualTime) {
    // Enabled at t=0: ticks at 100, 200, 300; the interval of 50 from 1.9 V restarts the
    // period at 350: ticks at 400, 450.
    const ScriptResult run = RunScript(
        "click Panel3\nslide ScrollBar2 1\nwait 350\nstate\nslide ScrollBar2 2\nwait 100\nstate\n"
        "slide ScrollBar2 0\nwait 1000\ntick\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.out.find("Phase 3\n"), std::string::npos);
    EXPECT_NE(run.out.find("Phase 5\n"), std::string::npos);
    EXPECT_EQ(run.err, "line 10: tick: no timer is running; 'slide ScrollBar2 1' starts one\n");
}

// A slider moved past a level ends where single steps end, ticking as they do: 0 -> 2
// runs through 1 (the animation starts), the other moves are as they were.
TEST(ScriptRunner, ASliderJumpIsItsSingleSteps) {
    struct Case {
        const char* before;  // the start, and the slider brought to where the move begins
        const char* jump;
        const char* steps;
    };
    // Where jump and steps are the same text, the move is a single step or starts from the level
    // next to it. Those rows fix that such a move gives a repeatable result. The others cross
    // level 1 in one line and must match the two lines that stop there. A wait of 130 puts the
    // move between two ticks, so a wrong restart of the period would show.
    const Case cases[] = {
        {"", "slide ScrollBar1 2", "slide ScrollBar1 1\nslide ScrollBar1 2"},
        {"slide ScrollBar1 1\nslide ScrollBar1 2\ntick 3", "slide ScrollBar1 0",
         "slide ScrollBar1 1\nslide ScrollBar1 0"},
        {"slide ScrollBar1 1\ntick 3", "slide ScrollBar1 2", "slide ScrollBar1 2"},
        {"slide ScrollBar1 1\nslide ScrollBar1 2\ntick 3", "slide ScrollBar1 1", "slide ScrollBar1 1"},
        {"click Panel3", "slide ScrollBar2 2", "slide ScrollBar2 1\nslide ScrollBar2 2"},
        {"click Panel3\nslide ScrollBar2 1\nslide ScrollBar2 2\nwait 130", "slide ScrollBar2 0",
         "slide ScrollBar2 1\nslide ScrollBar2 0"},
        {"click Panel3\nslide ScrollBar2 1\nwait 130", "slide ScrollBar2 2", "slide ScrollBar2 2"},
        {"click Panel3\nslide ScrollBar2 1\nslide ScrollBar2 2\nwait 130", "slide ScrollBar2 1",
         "slide ScrollBar2 1"},
    };
    // A stopped timer's interval is in the state block and nowhere else (its next start
    // sets it): 2 -> 0 at 1.9 V leaves "Timer1 off 50", single steps "Timer1 off 100".
    const auto shown = [](const std::string& state) {
        // "Timer1 off 50" and "Timer1 off 100" both become "Timer1 off". A line such as "Timer1 on
        // 50" does not match the pattern, so the interval of a running timer is still compared.
        return std::regex_replace(state, std::regex("(Timer. off) \\d+"), "$1");
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " | " + c.jump);
        // The first block compares the state right after the move, the second one a second of
        // virtual time later. A timer left stopped, or running at another interval, may look alike
        // at once but gives another phase by then.
        const std::string after = "\nstate\nwait 1000\nstate\n";
        const ScriptResult jumped = RunScript(std::string(c.before) + '\n' + c.jump + after);
        const ScriptResult stepped = RunScript(std::string(c.before) + '\n' + c.steps + after);
        EXPECT_EQ(jumped.status, 0) << jumped.err;
        EXPECT_EQ(shown(jumped.out), shown(stepped.out));
    }
    // The freeze that was: the jump now leaves a timer running.
    EXPECT_EQ(RunScript("slide ScrollBar1 2\ntick 3\n").err, "");
}

// A script saved with a UTF-8 byte-order mark runs as without it; a mark anywhere
// else is a stray character.
TEST(ScriptRunner, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
    const std::string script = "slide ScrollBar1 1\ntick 3\nstate\n";
    const ScriptResult plain = RunScript(script);
    const ScriptResult marked = RunScript("\xef\xbb\xbf" + script);
    EXPECT_EQ(marked.status, 0) << marked.err;
    EXPECT_EQ(marked.out, plain.out);
    // The text overload of Run is tried as well as the stream one, here with a comment as the
    // marked line: the mark has to be gone before the line is tested for its leading #.
    StringOutput out, err;
    ScriptRunner runner(out, err);
    EXPECT_EQ(runner.Run("\xef\xbb\xbf# saved by Notepad\n" + script), ScriptRunner::kOk) << err.Text();
    EXPECT_EQ(out.Text(), plain.out);

    // On the second line the mark stays part of the word, so the command is unknown. It is valid
    // UTF-8 and is therefore printed as it is, not escaped.
    const ScriptResult second = RunScript("state\n\xef\xbb\xbfstate\n");
    EXPECT_EQ(second.status, 2);
    EXPECT_EQ(second.err, "line 2: unknown command \"\xef\xbb\xbfstate\"\n");
}

// With an interval of 100 ms, 1304 ticks take 130400 ms. The tick at exactly the end of the wait
// has to be counted, or the waited scene would be one phase behind.
TEST(ScriptRunner, TickAndWaitGiveTheSameScene) {
    const ScriptResult ticked = RunScript("slide ScrollBar1 1\ntick 1304\nstate\n");
    const ScriptResult waited = RunScript("slide ScrollBar1 1\nwait 130400\nstate\n");
    EXPECT_EQ(ticked.status, 0);
    EXPECT_EQ(ticked.out, waited.out);
}

// Each row breaks one rule and gives the exact message. Where a line breaks several rules, the row
// also fixes which is reported first.
TEST(ScriptRunner, BadLinesStopTheScriptWithTheirLineNumber) {
    struct Case {
        std::string line;
        std::string message;
    };
    // Words are case-sensitive and numbers are plain digits, so "State", "ON", "+7" and "1.0" are
    // refused. Arguments are checked before the state: "tick 0" complains about the count although
    // no timer runs, and "gif a.gif 0" about the ticks although there is no picture output. That
    // missing output is in turn reported before the stopped timer, as "gif a.gif" shows.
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
        {"tick", "tick: no timer is running; 'slide ScrollBar1 1' starts one"},
        {"tick 0", "tick: count \"0\" is not a number from 1 to 1000000"},
        {"tick x", "tick: count \"x\" is not a number from 1 to 1000000"},
        {"tick 1 2", "usage: tick [N]"},
        {"wait", "usage: wait MS"},
        {"wait -5", "wait: \"-5\" is not a number of milliseconds from 0 to 86400000"},
        {"wait 86400001", "wait: \"86400001\" is not a number of milliseconds from 0 to 86400000"},
        {"png", "usage: png FILE"},
        {std::string("state\0", 6), "unknown command \"state\\x00\""},
        {"\x01\x7f", "unknown command \"\\x01\\x7f\""},
        // Binary garbage: bytes that are no UTF-8 escaped, a long word cut after 40 bytes.
        {"\x10\xff\xfe" + std::string(60, 'z'), "unknown command \"\\x10\\xff\\xfe" + std::string(37, 'z') + "...\""},
        {"\xc4\x8d" "as\\", "unknown command \"\xc4\x8d" "as\\\\\""},
        {"click " + std::string(41, '\x10'), "click: \"" + [] {
             // The word holds 41 control bytes and is cut after 40, so 40 escapes are expected and
             // then the dots. The limit counts bytes of the input, not the four characters that
             // each escape takes in the message.
             std::string shown;
             for (int i = 0; i < 40; ++i) shown += "\\x10";
             return shown;
         }() + "...\" is not an effect button (Panel2 or Panel3)"},
        {"scale", "usage: scale N"},
        {"scale 0", "scale: \"0\" is not a number from 1 to 4"},
        {"scale 5", "scale: \"5\" is not a number from 1 to 4"},
        {"scale two", "scale: \"two\" is not a number from 1 to 4"},
        {"scale 1 2", "usage: scale N"},
        {"gif", "usage: gif FILE [TICKS]"},
        {"gif a.gif 0", "gif: ticks \"0\" is not a number from 1 to 100000"},
        {"gif a.gif 100001", "gif: ticks \"100001\" is not a number from 1 to 100000"},
        {"gif a.gif -5", "gif: ticks \"-5\" is not a number from 1 to 100000"},
        {"gif a.gif +7", "gif: ticks \"+7\" is not a number from 1 to 100000"},
        {"gif a.gif", "gif: this build cannot write pictures"},
        {"lang", "usage: lang CODE (" + LanguageCodes() + ")"},
        {"lang en sk", "usage: lang CODE (" + LanguageCodes() + ")"},
        {"lang xx", "lang: unknown language \"xx\" (" + LanguageCodes() + ")"},
        {"lang EN", "lang: unknown language \"EN\" (" + LanguageCodes() + ")"},
        {"lang en_US", "lang: unknown language \"en_US\" (" + LanguageCodes() + ")"},
        {"labels", "usage: labels on|off"},
        {"labels on off", "usage: labels on|off"},
        {"labels yes", "labels: \"yes\" is not on or off"},
        {"labels ON", "labels: \"ON\" is not on or off"},
        {"explain", "usage: explain on|off"},
        {"explain 1", "explain: \"1\" is not on or off"},
        {"explanation now", "explanation takes no arguments"},
        {"meter now", "meter takes no arguments"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The bad line is the third, because the comment before it counts as a line too. The last
        // "state" would print a second block if the script went on.
        const ScriptResult run = RunScript("state\n# comment\n" + c.line + "\nstate\n");
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "line 3: " + c.message + "\n");
        // The first state block was printed, the one after the bad line was not.
        EXPECT_EQ(run.out, ReadFile(TARNIVEL_TEST_DATA "/script/start_state.txt"));
    }
}

// The explanation of every state in every language, as the driver prints it; the state
// block and the pictures' overlays follow the switches.
TEST(ScriptRunner, ExplanationOfEachStateInEveryLanguage) {
    // Each row gives the commands that lead from the start to a state, and the English text
    // expected there. The empty row is the start state itself.
    const std::pair<const char*, const char*> states[] = {
        {"", "Without light the junction is in equilibrium: the Fermi level is flat throughout and no current flows."},
        {"slide ScrollBar1 1\n", "Photons absorbed at the junction create electron\u2013hole pairs. The junction's electric "
                                 "field drives the electrons into the N region and the holes into the P region, so a "
                                 "current flows through the load."},
        {"slide ScrollBar1 2\n", "Stronger light: more photons, more electron\u2013hole pairs and a larger current."},
        {"click Panel3\n", "Without voltage the junction is in equilibrium: the barrier keeps the electrons in the N "
                           "region and the holes in the P region. The diode is dark."},
        {"click Panel3\nslide ScrollBar2 1\n", "A forward voltage lowers the barrier. Electrons from the N region and "
                                              "holes from the P region enter the junction and recombine; each "
                                              "recombination gives off a photon: the diode shines."},
        {"click Panel3\nslide ScrollBar2 2\n", "A higher voltage lowers the barrier further: more current flows, there "
                                              "are more recombinations and photons, and the diode shines brighter."},
    };
    const std::string prefix = "explanation: ";
    for (const auto& [steps, english] : states) {
        const ScriptResult czech = RunScript(std::string(steps) + "explanation\n");
        ASSERT_EQ(czech.status, 0) << czech.err;
        // Checked with ASSERT because the next line cuts by these lengths; on a shorter output the
        // subtraction would wrap around or substr would throw.
        ASSERT_TRUE(czech.out.starts_with(prefix) && czech.out.ends_with("\n"));
        // The Czech text without its prefix and newline is the key under which each catalogue is
        // asked for its translation.
        const std::string source = czech.out.substr(prefix.size(), czech.out.size() - prefix.size() - 1);
        for (const Catalogue& language : Catalogues()) {
            const ScriptResult run = RunScript(std::string(steps) + "lang " + std::string(language.Code()) + "\nexplanation\n");
            EXPECT_EQ(run.out, prefix + std::string(language.Text(source)) + "\n");
            // A catalogue that hands back the Czech source for a text it lacks would still agree
            // with the runner's output above. Only this check, which exempts Czech itself, catches
            // that.
            EXPECT_TRUE(language.Code() == "cs" || language.Text(source) != source) << language.Code() << " " << source;
        }
        // Compared with the literal text, so that at least one language is checked against
        // something other than the catalogue the runner itself uses.
        EXPECT_EQ(RunScript(std::string(steps) + "lang en\nexplanation\n").out, prefix + english + "\n");
    }
    // The switches change no state line.
    EXPECT_EQ(RunScript("labels on\nexplain on\nstate\n").out, ReadFile(TARNIVEL_TEST_DATA "/script/start_state.txt"));
}

// The meter of each state, the same in every language; the state block does not change.
TEST(ScriptRunner, MeterOfEachState) {
    // Power is volts times milliamperes: 1.900 V at 20.00 mA is 38.00 mW. It cannot always be
    // worked out again from the printed figures: 0.540 times 18.01 gives 9.73, while the line
    // shows 9.74. New expected values should therefore not be multiplied from rounded ones.
    const std::pair<const char*, const char*> states[] = {
        {"", "meter: U=0.000 V, I=0.00 mA, P=0.00 mW"},
        {"slide ScrollBar1 1\n", "meter: U=0.442 V, I=14.73 mA, P=6.51 mW"},
        {"slide ScrollBar1 2\n", "meter: U=0.540 V, I=18.01 mA, P=9.74 mW"},
        {"click Panel3\n", "meter: U=0.000 V, I=0.00 mA, P=0.00 mW"},
        {"click Panel3\nslide ScrollBar2 1\n", "meter: U=1.700 V, I=0.42 mA, P=0.71 mW"},
        {"click Panel3\nslide ScrollBar2 2\n", "meter: U=1.900 V, I=20.00 mA, P=38.00 mW"},
    };
    for (const auto& [steps, line] : states) {
        EXPECT_EQ(RunScript(std::string(steps) + "meter\n").out, std::string(line) + "\n");
        // German captions write a decimal comma, but the meter line has to keep its point, so that
        // it reads the same whatever language is set.
        EXPECT_EQ(RunScript(std::string(steps) + "lang de\nmeter\n").out, std::string(line) + "\n");
    }
    EXPECT_EQ(RunScript("meter\nstate\n").out, "meter: U=0.000 V, I=0.00 mA, P=0.00 mW\n" +
                                                    ReadFile(TARNIVEL_TEST_DATA "/script/start_state.txt"));
}

TEST(ScriptRunner, PicturesShowTheOverlaysSwitchedOn) {
    PictureLog log;
    // The switches are changed between pictures of all three kinds, and each picture has to get
    // the setting in force at its own line. For instance, d.png comes after "labels off" but
    // before "explain off", so it gets the explanation alone.
    const ScriptResult run = RunScript("png a.png\nlabels on\npng b.png\nexplain on\nslide ScrollBar1 1\ngif c.gif 2\n"
                                       "video f.mp4 2\nlabels off\npng d.png\nexplain off\nvideo g.webm 2\npng e.png\n",
                                       std::make_unique<FakePictures>(log));
    ASSERT_EQ(run.status, 0) << run.err;
    // Has to stop the test on a wrong count, since the loop below indexes seven entries.
    ASSERT_EQ(log.overlays.size(), 7u);
    const std::pair<bool, bool> expected[] = {{false, false}, {true, false}, {true, true}, {true, true},
                                              {false, true},  {false, false}, {false, false}};
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(log.overlays[i].labels, expected[i].first) << log.written[i];
        EXPECT_EQ(log.overlays[i].explanation, expected[i].second) << log.written[i];
    }
}

TEST(ScriptRunner, PngHandsThePathToTheFrameWriterAndReportsItsFailure) {
    PictureLog log;
    // The spaces around the file name are dropped and those inside it kept, so a path with spaces
    // needs no quotes.
    const ScriptResult ok = RunScript("png  out dir/frame 1.png \n", std::make_unique<FakePictures>(log));
    EXPECT_EQ(ok.status, 0);
    ASSERT_EQ(log.written.size(), 1u);
    EXPECT_EQ(log.written[0], "out dir/frame 1.png");

    // The fake compares the path when asked, so setting this between two runs is enough. The
    // message gets the line number and the command name in front of the fake's own text.
    log.failing = "/nonexistent/x.png";
    const ScriptResult failed = RunScript("state\npng /nonexistent/x.png\n", std::make_unique<FakePictures>(log));
    EXPECT_EQ(failed.status, 2);
    EXPECT_EQ(failed.err, "line 2: png: cannot write /nonexistent/x.png\n");
}

// A runner with fake pictures that can be reached after the run.
struct PictureSession {
    // The order of the members matters. The runner is built from the log and both streams, so they
    // have to be declared before it; being destroyed in reverse order, it also goes first.
    PictureLog log;
    std::ostringstream out, err;
    ScriptRunner runner{out, err, std::make_unique<FakePictures>(log)};
    // The pointer can be set only once the runner exists, and it points into this same object, so
    // a session has to stay where it was made.
    PictureSession() { log.runner = &runner; }
    // The runner keeps its state between calls, so a test can go on from where the script ended.
    int Run(const std::string& script) {
        std::istringstream in(script);
        return runner.Run(in);
    }
};

TEST(ScriptRunner, GifLoopRecordsOnePeriodAndStopsOnItsLastFrame) {
    struct Case {
        const char* setup;
        int delay;
    };
    // The delay is in hundredths of a second, the unit of the GIF format: the timer interval of
    // 100 ms gives 10, the one of 50 ms at the second voltage level gives 5.
    for (const Case& c : {Case{"slide ScrollBar1 1\n", 10}, Case{"click Panel3\nslide ScrollBar2 1\nslide ScrollBar2 2\n", 5}}) {
        SCOPED_TRACE(c.setup);
        PictureSession s;
        ASSERT_EQ(s.Run(std::string(c.setup) + "gif loop 1.gif\n"), 0) << s.err.str();
        const auto& frames = s.log.frameStates;
        ASSERT_GT(frames.size(), 1u);
        // A loop of N frames covers N ticks, because the state that closes the period equals the
        // first frame and is not recorded again. With a given tick count there is one frame more
        // than ticks.
        EXPECT_EQ(s.out.str(), "gif loop 1.gif: " + std::to_string(frames.size()) + " frames, one period of " +
                                   std::to_string(frames.size()) + " ticks\n");
        EXPECT_EQ(s.log.delays, std::vector<int>{c.delay});
        // One period: every frame a different state, and the tick after the last frame
        // gives the first again.
        EXPECT_EQ(std::set<std::uint64_t>(frames.begin(), frames.end()).size(), frames.size());
        // Recording moves the runner itself forward and does not put it back: after the command it
        // stands on the last frame, one tick before the first state returns.
        EXPECT_EQ(s.runner.StateDigest(), frames.back());
        ASSERT_TRUE(s.runner.RunLine("tick"));
        EXPECT_EQ(s.runner.StateDigest(), frames.front());
    }
}

TEST(ScriptRunner, GifWithTicksRecordsTheStateAndEachTickAfterIt) {
    PictureSession s;
    // The last word is the tick count and the words before it are the file name, here with a space
    // in it. Phase 2 is recorded as it stands and five ticks follow, which makes six frames and
    // ends on phase 7.
    ASSERT_EQ(s.Run("slide ScrollBar1 1\ntick 2\nscale 3\ngif my frames.gif 5\nstate\n"), 0) << s.err.str();
    EXPECT_EQ(s.log.framePhases, (std::vector<int>{2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(s.log.written, std::vector<std::string>{"my frames.gif"});
    EXPECT_EQ(s.log.scales, std::vector<int>{3});
    // The clock stands on the last frame: the state block shows its phase.
    EXPECT_EQ(s.out.str().rfind("gif my frames.gif: 6 frames\n", 0), 0u) << s.out.str();
    EXPECT_NE(s.out.str().find("Phase 7\n"), std::string::npos);

    // The same seven ticks without a gif give the same state block.
    const ScriptResult plain = RunScript("slide ScrollBar1 1\ntick 7\nstate\n");
    // Cuts off the first line, the report of the gif, to leave only the state block for the
    // comparison.
    EXPECT_EQ(s.out.str().substr(s.out.str().find('\n') + 1), plain.out);
}

TEST(ScriptRunner, ScaleReachesEveryLaterPicture) {
    PictureSession s;
    // The scale is 1 until it is set, then holds for pngs and gifs alike until the next "scale"
    // line.
    ASSERT_EQ(s.Run("png a.png\nscale 4\npng b.png\nslide ScrollBar1 1\ngif c.gif 1\nscale 1\npng d.png\n"), 0);
    EXPECT_EQ(s.log.scales, (std::vector<int>{1, 4, 4, 1}));
}

TEST(ScriptRunner, PictureFailuresAreBadLines) {
    struct Case {
        std::string script;
        std::string failing, finishProblem;
        std::string message;
    };
    // The failures come at different moments: no timer to record, a file that does not open, a
    // recording that fails when finished, and a name refused for its control characters. In the
    // last case the name is printed with escapes, so the raw bytes never reach the error text.
    const Case cases[] = {
        {"gif a.gif\n", "", "", "line 1: gif: no timer is running; 'slide ScrollBar1 1' starts one\n"},
        {"slide ScrollBar1 1\ngif /x/a.gif 3\n", "/x/a.gif", "", "line 2: gif: cannot write /x/a.gif\n"},
        {"slide ScrollBar1 1\ngif a.gif 3\n", "", "cannot write a.gif: disk full", "line 2: gif: cannot write a.gif: disk full\n"},
        {"png a\tb.png\n", "", "", "line 1: png: file name \"a\\x09b.png\" holds control characters\n"},
        {"slide ScrollBar1 1\ngif a\x1b.gif\n", "", "", "line 2: gif: file name \"a\\x1b.gif\" holds control characters\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        PictureSession s;
        // Both texts are set before the run, because the fake looks at them while the script is
        // carried out.
        s.log.failing = c.failing;
        s.log.finishProblem = c.finishProblem;
        EXPECT_EQ(s.Run(c.script), 2);
        EXPECT_EQ(s.err.str(), c.message);
        // The line that reports the number of frames may appear only after success, so even a gif
        // that fails in Finish prints nothing.
        EXPECT_EQ(s.out.str(), "");
    }
}

TEST(ScriptRunner, AFrontEndWithoutPicturesGivesItsReason) {
    for (const char* line : {"png a.png", "gif a.gif", "gif a.gif 5"}) {
        SCOPED_TRACE(line);
        std::istringstream in(std::string("slide ScrollBar1 1\n") + line + "\n");
        std::ostringstream out, err;
        // The fourth argument takes the place of the usual reason "this build cannot write
        // pictures".
        ScriptRunner runner(out, err, nullptr, "not available in the browser");
        EXPECT_EQ(runner.Run(in), 2);
        // Both commands are three letters long, so the first three characters of the line are the
        // name expected in the message.
        EXPECT_EQ(err.str(), "line 2: " + std::string(line).substr(0, 3) + ": not available in the browser\n");
        // Nothing was ticked.
        EXPECT_EQ(runner.Form().Phase, 0);
    }
}

// The captions in each language after `lang`, in every state that writes one. Czech
// prints no button captions (the block never did); the others end the buttons' lines
// with theirs.
TEST(ScriptRunner, LangShowsTheCaptionsInThatLanguage) {
    struct Case {
        const char* code;
        const char* photovoltaic;
        const char* electroluminescence;
        const char* illumination[3];
        const char* storedVoltage;
        const char* voltage[3];
    };
    // The caption before the voltage slider has moved has its own column, because in Czech it
    // differs from the one written at level 0: "napětí: 0V" has one space, "napětí:  0V" has two.
    // The other languages use the same text for both.
    const Case cases[] = {
        {"cs", "", "", {"osvětlení: 0", "osvětlení: 1", "osvětlení: 2"}, "napětí: 0V",
         {"napětí:  0V", "napětí: 1,7V", "napětí: 1,9V"}},
        {"en", " photovoltaic effect", " electroluminescence", {"illumination: 0", "illumination: 1", "illumination: 2"},
         "voltage: 0 V", {"voltage: 0 V", "voltage: 1.7 V", "voltage: 1.9 V"}},
        {"sk", " fotovoltický jav", " elektroluminiscenčný jav", {"osvetlenie: 0", "osvetlenie: 1", "osvetlenie: 2"},
         "napätie: 0 V", {"napätie: 0 V", "napätie: 1,7 V", "napätie: 1,9 V"}},
        {"de", " photovoltaischer Effekt", " Elektrolumineszenz", {"Beleuchtung: 0", "Beleuchtung: 1", "Beleuchtung: 2"},
         "Spannung: 0 V", {"Spannung: 0 V", "Spannung: 1,7 V", "Spannung: 1,9 V"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Eight blocks come out: 0 is the start, 1 and 2 are the light levels, 3 is light back at
        // 0, 4 is the other effect just chosen, 5 and 6 are its levels, and 7 is voltage back at
        // 0.
        const ScriptResult run = RunScript(std::string("lang ") + c.code +
                                           "\nstate\nslide ScrollBar1 1\nstate\nslide ScrollBar1 2\nstate\n"
                                           "slide ScrollBar1 0\nstate\nclick Panel3\nstate\nslide ScrollBar2 1\nstate\n"
                                           "slide ScrollBar2 2\nstate\nslide ScrollBar2 0\nstate\n");
        ASSERT_EQ(run.status, 0) << run.err;
        std::vector<std::string> blocks;
        // Blocks end in an empty line. The cut keeps the first of the two newlines, so the last
        // line of a block still ends in one and can be found by the check below.
        for (std::size_t from = 0, end; (end = run.out.find("\n\n", from)) != std::string::npos; from = end + 2) {
            blocks.push_back(run.out.substr(from, end + 1 - from));
        }
        ASSERT_EQ(blocks.size(), 8u);
        // The newline after the text makes sure that the line ends there. For Czech, whose button
        // captions are empty in the table, this proves that nothing follows "lowered" or "raised".
        const auto has = [](const std::string& block, const std::string& line) {
            return block.find(line + "\n") != std::string::npos;
        };
        const std::string pv = std::string("Panel2 8 8 shown clSilver lowered") + c.photovoltaic;
        const std::string el = std::string("Panel3 8 48 shown clBtnFace raised") + c.electroluminescence;
        EXPECT_TRUE(has(blocks[0], pv)) << blocks[0];
        EXPECT_TRUE(has(blocks[0], el));
        EXPECT_TRUE(has(blocks[0], std::string("Label2 179 58 hidden ") + c.storedVoltage));
        for (int level : {0, 1, 2}) {
            // Level 0 is looked up in block 3, after the slider has come back, not in block 0, so
            // the caption tested is one written by a slider move.
            EXPECT_TRUE(has(blocks[level == 0 ? 3 : level], std::string("Label1 174 58 shown ") + c.illumination[level]));
        }
        EXPECT_TRUE(has(blocks[4], std::string("Panel2 8 8 shown clBtnFace raised") + c.photovoltaic));
        EXPECT_TRUE(has(blocks[4], std::string("Panel3 8 48 shown clSilver lowered") + c.electroluminescence));
        EXPECT_TRUE(has(blocks[4], std::string("Label2 179 58 shown ") + c.storedVoltage));
        for (int level : {1, 2, 0}) {
            // Levels 1 and 2 are in blocks 5 and 6; level 0 is in block 7, reached by sliding
            // back.
            EXPECT_TRUE(has(blocks[level == 0 ? 7 : 4 + level], std::string("Label2 179 58 shown ") + c.voltage[level]));
        }
    }
}

// A switch of language touches no state: the same events with and without switches
// give the same model, and back in Czech the same block byte for byte.
TEST(ScriptRunner, LangChangesTextsOnly) {
    const std::string start = ReadFile(TARNIVEL_TEST_DATA "/script/start_state.txt");
    EXPECT_EQ(RunScript("lang cs\nstate\n").out, start);
    EXPECT_EQ(RunScript("lang de\nlang cs\nstate\n").out, start);

    const ScriptResult plain = RunScript("slide ScrollBar1 1\ntick 7\nclick Panel3\nslide ScrollBar2 1\ntick 5\nstate\n");
    // The ticks are split around the switches but add up to the same numbers, 3 and 4 for the 7
    // and 2 and 3 for the 5. The last switch goes back to Czech so that the blocks can be compared
    // as text.
    const ScriptResult switched = RunScript(
        "lang en\nslide ScrollBar1 1\ntick 3\nlang sk\ntick 4\nlang de\nclick Panel3\nslide ScrollBar2 1\n"
        "lang cs\ntick 2\nlang en\ntick 3\nlang cs\nstate\n");
    ASSERT_EQ(switched.status, 0) << switched.err;
    EXPECT_EQ(switched.out, plain.out);

    std::istringstream in("slide ScrollBar1 1\ntick 9\n");
    std::ostringstream out, err;
    ScriptRunner runner(out, err);
    ASSERT_EQ(runner.Run(in), 0);
    // The digest and the virtual time are read directly, since the state block could not show a
    // change of time between two ticks.
    const std::uint64_t before = runner.StateDigest();
    const std::int64_t now = runner.Clock().Now();
    ASSERT_TRUE(runner.RunLine("lang de"));
    EXPECT_EQ(runner.Language().Code(), "de");
    EXPECT_EQ(runner.StateDigest(), before);
    EXPECT_EQ(runner.Clock().Now(), now);
}

TEST(ScriptRunner, ATimerThatCannotStartIsReportedAndTheScriptGoesOn) {
    std::istringstream in("slide ScrollBar1 1\nstate\n");
    std::ostringstream out, err;
    ScriptRunner runner(out, err);
    // Makes just the next timer start fail, which is the one that "slide ScrollBar1 1" asks for.
    runner.Clock().FailNextStarts(1);
    EXPECT_EQ(runner.Run(in), 0);
    // This is no bad line: the message has no line number and the status stays 0. The level is
    // still applied, so its diagram is shown while the timer stays off.
    EXPECT_EQ(err.str(), "error: Not enough timers available\n");
    EXPECT_NE(out.str().find("Timer2 off 100\n"), std::string::npos);
    EXPECT_NE(out.str().find("Image30 0 8 shown\n"), std::string::npos);
}

// A script handed over as text (the web page's runScript) runs as the same script read
// from a stream does: lines end where std::getline ends them, the last one with or
// without its newline, and a bad line stops both at the same place with the same words.
TEST(ScriptRunner, TextAndStreamRunAlike) {
    // The list covers empty text, missing last newlines, carriage returns and lines that fail. The
    // length 13 is given for the row with a NUL byte, because a plain literal would end there.
    const std::string scripts[] = {
        "", "\n", "\n\n", "state", "state\n", "state\r\n\r\n", "# only a comment", "slide ScrollBar1 1\ntick 3\nstate",
        "slide ScrollBar1 2\nwait 350\nstate\nfrobnicate\nstate\n", "tick\n", "state\nclick Panel3\n\nslide ScrollBar2 2\nstate\n",
        std::string("state\0\nstate\n", 13), "slide ScrollBar1 1\npng a.png\nstate\n",
    };
    for (const std::string& script : scripts) {
        // Prints newlines and the NUL byte as escapes, so that the failing script can be told from
        // the others.
        SCOPED_TRACE(::testing::PrintToString(script));
        const ScriptResult streamed = RunScript(script);
        StringOutput out, err;
        ScriptRunner runner(out, err);
        // The explicit view picks the overload that takes text; RunScript above has used the
        // stream one.
        EXPECT_EQ(runner.Run(std::string_view(script)), streamed.status);
        EXPECT_EQ(out.Text(), streamed.out);
        EXPECT_EQ(err.Text(), streamed.err);
    }
    // A timer that cannot start is reported through the text too.
    StringOutput out, err;
    ScriptRunner runner(out, err);
    runner.Clock().FailNextStarts(1);
    EXPECT_EQ(runner.Run("slide ScrollBar1 1\n"), ScriptRunner::kOk);
    EXPECT_EQ(err.Text(), "error: Not enough timers available\n");
}

}  // namespace
}  // namespace tarnivel
