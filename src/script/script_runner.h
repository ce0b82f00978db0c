// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The headless driver's interpreter: reads script lines and acts as a user would on the
// program's start state, with a virtual clock in place of the wall clock.
//
//   click Panel2 | click Panel3     a left click on an effect button
//   slide ScrollBar1 N              the user moves a shown slider to N (0..2)
//   tick [N]                        N ticks (default 1) of the running timer
//   wait MS                         MS milliseconds of virtual time pass
//   png FILE                        the window's client area as a PNG
//   gif FILE [TICKS]                an animated GIF: TICKS ticks, or one period of the loop
//   video FILE [TICKS]              the same as a video: .mp4 (H.264) or .webm (VP9)
//   scale N                         later pictures N times larger (1..4), no smoothing
//   lang CODE                       later captions in `state` and the pictures in that
//                                   language (cs, the default, de, en, sk)
//   labels on|off                   later pictures with the labels on the diagram
//   explain on|off                  later pictures with the explanation under the form
//   explanation                     "explanation: TEXT" for the state on show
//   meter                           "meter: U=1.900 V, I=20.00 mA, P=38.00 mW": the diode's
//                                   operating point in the state on show
//   state                           the state block
//
// Blank lines and lines starting with '#' are skipped. A bad line stops the script with
// "line N: <what is wrong>" on the error stream and status 2; what came before it has
// been carried out and printed.
//
// The runner writes its text through TextOutput, so that it needs no C++ streams (the web
// page links it without them, a third of its size); the stream forms for the driver and
// the tests are in script_runner_streams.cpp.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "script/frame_loop.h"
#include "script/picture_output.h"
#include "model/dispatcher.h"
#include "model/form.h"
#include "presentation/actions.h"
#include "presentation/controls.h"
#include "presentation/catalogue.h"
#include "presentation/options.h"
#include "presentation/texts.h"
#include "scene/virtual_clock.h"

namespace tarnivel {

// Where the runner's text goes: the driver's standard output and error, or a string.
class TextOutput {
public:
    virtual ~TextOutput() = default;
    virtual void Write(std::string_view text) = 0;
    virtual void Flush() {}
};

class StringOutput final : public TextOutput {
public:
    void Write(std::string_view text) override { text_ += text; }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

// The state block of a model: one line per element in layout order, the two timers and
// the phase, then a blank line, appended to `out`. Front ends that show a model of their
// own (the web page) print it with this too. Captions are shown in the language of
// `texts`; in any language but Czech an effect button's line ends with its caption (the
// Czech ones are the stored captions, which the block has never shown).
void PrintState(const TForm1& form, std::string& out, const Catalogue& texts = SourceCatalogue());
void PrintState(const TForm1& form, std::ostream& out, const Catalogue& texts = SourceCatalogue());

class ScriptRunner {
public:
    static constexpr int kOk = 0;
    static constexpr int kBadLine = 2;
    static constexpr int kMaxTicks = 1'000'000;
    static constexpr std::int64_t kMaxWaitMs = 86'400'000;  // one day of virtual time
    static constexpr std::int64_t kMaxGifTicks = 100'000;
    // How long the loop form of `gif` waits for a state to come again.
    static constexpr std::int64_t kMaxLoopSearch = 100'000;

    // `pictures` draws and writes `png` and `gif`; without it those lines fail with
    // "png: <noPictures>" (the web page: "not available in the browser").
    explicit ScriptRunner(TextOutput& out, TextOutput& err, std::unique_ptr<PictureOutput> pictures = nullptr,
                          std::string noPictures = "this build cannot write pictures");
    explicit ScriptRunner(std::ostream& out, std::ostream& err, std::unique_ptr<PictureOutput> pictures = nullptr,
                          std::string noPictures = "this build cannot write pictures");
    ~ScriptRunner();

    // Runs every line of `in`, or of `script` (lines end at '\n', as std::getline reads
    // them); returns kOk at the end of input or kBadLine.
    int Run(std::istream& in);
    int Run(std::string_view script);

    // Runs one line; on a bad line returns false and sets Error().
    bool RunLine(std::string_view line);
    const std::string& Error() const { return error_; }

    void PrintState(std::ostream& out) const { tarnivel::PrintState(form_, out, *language_); }
    void PrintState(std::string& out) const { tarnivel::PrintState(form_, out, *language_); }

    // The language of the captions in `state` and in pictures.
    const Catalogue& Language() const { return *language_; }

    // A digest of what the state block shows: every element's place, visibility, caption,
    // colour and position, the timers and the phase. Equal states give equal digests; the
    // loop form of `gif` looks for a digest it has seen.
    std::uint64_t StateDigest() const;

    int Scale() const { return scale_; }

    // The frames of `gif` and `video` from the state on show (script/frame_loop.h), for a
    // window that records them in slices: `ticks` ticks, or one period of the loop at 0.
    std::unique_ptr<FrameLoop> StartLoop(std::int64_t ticks);

    TForm1& Form() { return form_; }
    VirtualClock& Clock() { return clock_; }

private:
    ScriptRunner(std::unique_ptr<TextOutput> out, std::unique_ptr<TextOutput> err,
                 std::unique_ptr<PictureOutput> pictures, std::string noPictures);
    // Runs line `number`; on a bad line writes what is wrong and returns false.
    bool RunNumbered(int number, std::string_view line);
    bool Fail(std::string message);
    std::optional<Control> ControlNamed(std::string_view name, ControlKind kind) const;
    bool FailWithNoTimer(std::string_view command);
    bool Click(std::string_view name);
    bool Slide(std::string_view name, std::string_view value);
    bool Tick(std::string_view count);
    bool Wait(std::string_view ms);
    bool Png(std::string_view path);
    bool Record(std::string_view command, std::string_view arguments);
    bool SetScale(std::string_view value);
    bool SetLanguage(std::string_view code);
    bool Switch(std::string_view command, std::string_view word, bool& value);
    // One tick of the running timer for an animation: "" or what went wrong.
    std::string LoopTick();
    bool CheckPath(std::string_view command, std::string_view path);

    // The stream forms' adapters, owned here.
    std::unique_ptr<TextOutput> ownOut_;
    std::unique_ptr<TextOutput> ownErr_;
    TextOutput& out_;
    TextOutput& err_;
    VirtualClock clock_;
    TForm1 form_;
    // After the model: a window that shows it goes first.
    std::unique_ptr<PictureOutput> pictures_;
    std::string noPictures_;
    int scale_ = 1;
    Overlays overlays_;
    const Catalogue* language_ = &SourceCatalogue();
    // A toolkit error inside a handler is printed as "error: ..." and the script goes on.
    Dispatcher dispatcher_;
    std::string error_;
};

}  // namespace tarnivel
