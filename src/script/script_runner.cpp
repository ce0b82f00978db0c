// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "script/script_runner.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <unordered_map>
#include <vector>

#include "presentation/explanation.h"
#include "presentation/meter.h"
#include "presentation/switches.h"

namespace tarnivel {
namespace {

// Runs a script against a form on a virtual clock, writing answers to one output and errors to
// another. Run cuts the text into lines, RunNumbered puts the line number on a failure, and
// RunLine splits a line into words and hands it to the method for its command. Clicks, slides and
// ticks reach the model through dispatcher_; a failing command comes back as false with its text
// in error_. Time stands still between commands: tick, wait and the recordings move clock_.
std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

// The words are views into s and are valid only as long as its text is.
std::vector<std::string_view> SplitWords(std::string_view s) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
        if (i > start) words.push_back(s.substr(start, i - start));
    }
    return words;
}

// A plain decimal number of at most `max`: digits only, no sign.
bool ParseCount(std::string_view text, std::int64_t max, std::int64_t& value) {
    // Eighteen digits always fit a signed 64-bit number, so from_chars below cannot overflow and
    // its result needs no check. Leading zeros count towards the 18.
    if (text.empty() || text.size() > 18) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    std::from_chars(text.data(), text.data() + text.size(), value);
    // A number above max has already been stored in value by now, so callers may use it only after
    // a true result.
    return value <= max;
}

// The length of the UTF-8 sequence that starts `s`, or 0 if it is not a valid one.
std::size_t Utf8Length(std::string_view s) {
    // Reads the first byte unchecked, so s must not be empty; the loop in Quoted sees to that.
    const auto lead = static_cast<unsigned char>(s[0]);
    std::size_t length = 0;
    // Bytes 0x80 to 0xbf only continue a sequence, 0xc0 and 0xc1 could only start overlong forms,
    // and those above 0xf4 lie past the end of Unicode, so none of them gets a length.
    if (lead >= 0xc2 && lead <= 0xdf) length = 2;
    else if (lead >= 0xe0 && lead <= 0xef) length = 3;
    else if (lead >= 0xf0 && lead <= 0xf4) length = 4;
    if (length == 0 || s.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xc0) != 0x80) return 0;
    }
    return length;
}

// A word of the script as an error message shows it: in quotes, control bytes, stray
// bytes that are no UTF-8 and the backslash escaped, and cut after kShown bytes, so that
// a line of binary garbage gives one short, readable line.
std::string Quoted(std::string_view s) {
    constexpr std::size_t kShown = 40;
    static const char* hex = "0123456789abcdef";
    std::string out = "\"";
    std::size_t i = 0;
    // The limit counts bytes of s, not of the result, and is tested between characters only: a
    // sequence that starts at byte 39 is still copied whole.
    while (i < s.size() && i < kShown) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0x80) {
            if (const std::size_t length = Utf8Length(s.substr(i))) {
                out += s.substr(i, length);
                i += length;
                continue;
            }
        }
        // High bytes that started no sequence end up here too: 0xff is shown as \xff, just as the
        // control byte 0x1b is shown as \x1b.
        if (c < 0x20 || c >= 0x7f) {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else if (c == '\\') {
            // Doubled, so that a backslash typed in the script cannot be mistaken for the start of
            // an escape.
            out += "\\\\";
        } else {
            out += static_cast<char>(c);
        }
        ++i;
    }
    if (i < s.size()) out += "...";
    return out + "\"";
}

// Tabs and line breaks count as control bytes; bytes from 0x80 up do not, so names in UTF-8 pass.
bool HoldsControlBytes(std::string_view s) {
    for (unsigned char c : s) {
        if (c < 0x20 || c == 0x7f) return true;
    }
    return false;
}

// FNV-1a, 64 bits: a digest of a few hundred numbers per tick, cheap beside the tick.
class Digest {
public:
    // Feeds in all eight bytes, lowest first, by shifting, so the digest does not depend on the
    // byte order of the machine.
    void Add(std::uint64_t value) {
        for (int i = 0; i < 8; ++i) {
            hash_ = (hash_ ^ ((value >> (8 * i)) & 0xff)) * 0x100000001b3ull;
        }
    }
    void Add(std::string_view text) {
        // The length goes in first to mark where a text ends: "ab" then "c" gives other input than
        // "a" then "bc".
        Add(text.size());
        for (unsigned char c : text) hash_ = (hash_ ^ c) * 0x100000001b3ull;
    }
    std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

const char* BevelName(Bevel bevel) {
    switch (bevel) {
        case Bevel::None: return "none";
        case Bevel::Lowered: return "lowered";
        case Bevel::Raised: return "raised";
    }
    return "?";
}

}  // namespace

// Handler errors that dispatcher_ reports are written as "error:" lines and do not fail the script
// line, unlike a call of Fail. FormCreate runs outside the dispatcher, so an exception from it
// leaves the constructor.
ScriptRunner::ScriptRunner(TextOutput& out, TextOutput& err, std::unique_ptr<PictureOutput> pictures,
                           std::string noPictures)
    : out_(out),
      err_(err),
      form_(clock_),
      pictures_(std::move(pictures)),
      noPictures_(std::move(noPictures)),
      dispatcher_([this](const std::string& message) { err_.Write("error: " + message + '\n'); }) {
    form_.FormCreate();
}

// Owns its outputs, which must not be null because they are dereferenced at once. Members are
// initialised in the order the class declares them, so ownOut_ and ownErr_ have to be declared
// before the references bound to them.
ScriptRunner::ScriptRunner(std::unique_ptr<TextOutput> out, std::unique_ptr<TextOutput> err,
                           std::unique_ptr<PictureOutput> pictures, std::string noPictures)
    : ownOut_(std::move(out)),
      ownErr_(std::move(err)),
      out_(*ownOut_),
      err_(*ownErr_),
      form_(clock_),
      pictures_(std::move(pictures)),
      noPictures_(std::move(noPictures)),
      dispatcher_([this](const std::string& message) { err_.Write("error: " + message + '\n'); }) {
    form_.FormCreate();
}

ScriptRunner::~ScriptRunner() = default;

int ScriptRunner::Run(std::string_view script) {
    for (int number = 1; !script.empty(); ++number) {
        const auto end = script.find('\n');
        const std::string_view line = script.substr(0, end);
        script = end == std::string_view::npos ? std::string_view() : script.substr(end + 1);
        // The first bad line ends the run; what the lines before it did to the model and to files
        // stays.
        if (!RunNumbered(number, line)) return kBadLine;
    }
    out_.Flush();
    return kOk;
}

bool ScriptRunner::RunNumbered(int number, std::string_view line) {
    // Editors that mark a file as UTF-8 (older Notepad) put the mark before the first line.
    constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";
    if (number == 1 && line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
    if (RunLine(line)) return true;
    // Flushed before the error is written, so that the output of the earlier lines comes first
    // when both go to the same place.
    out_.Flush();
    err_.Write("line " + std::to_string(number) + ": " + error_ + '\n');
    err_.Flush();
    return false;
}

// Always false, so that a command can report and leave in one return statement. The text waits in
// error_ until RunNumbered writes it.
bool ScriptRunner::Fail(std::string message) {
    error_ = std::move(message);
    return false;
}

bool ScriptRunner::RunLine(std::string_view line) {
    line = Trim(line);
    // Past this check words[0] exists, since a trimmed line that is not empty starts with a
    // character that is no blank.
    if (line.empty() || line.front() == '#') return true;
    const auto words = SplitWords(line);
    const std::string_view command = words[0];
    const auto arguments = words.size() - 1;

    if (command == "state") {
        if (arguments != 0) return Fail("state takes no arguments");
        std::string block;
        PrintState(block);
        out_.Write(block);
        return true;
    }
    if (command == "click") {
        if (arguments != 1) return Fail("usage: click Panel2 | click Panel3");
        return Click(words[1]);
    }
    if (command == "slide") {
        if (arguments != 2) return Fail("usage: slide ScrollBar1|ScrollBar2 0..2");
        return Slide(words[1], words[2]);
    }
    if (command == "tick") {
        if (arguments > 1) return Fail("usage: tick [N]");
        return Tick(arguments == 1 ? words[1] : "1");
    }
    if (command == "wait") {
        if (arguments != 1) return Fail("usage: wait MS");
        return Wait(words[1]);
    }
    if (command == "png") {
        // Takes the rest of the line instead of words[1], so a name may hold spaces: "png my
        // form.png" writes one file, "my form.png".
        const std::string_view path = Trim(line.substr(command.size()));
        if (path.empty()) return Fail("usage: png FILE");
        return Png(path);
    }
    if (command == "gif" || command == "video") {
        const std::string_view rest = Trim(line.substr(command.size()));
        if (rest.empty()) return Fail("usage: " + std::string(command) + " FILE [TICKS]");
        return Record(command, rest);
    }
    if (command == "scale") {
        if (arguments != 1) return Fail("usage: scale N");
        return SetScale(words[1]);
    }
    if (command == "lang") {
        if (arguments != 1) return Fail("usage: lang CODE (" + LanguageCodes() + ")");
        return SetLanguage(words[1]);
    }
    for (const SwitchRow& row : SwitchRows()) {
        if (command != row.driverWord) continue;
        if (arguments != 1) return Fail("usage: " + std::string(command) + " on|off");
        // The enum is named with its namespace because inside the class Switch means the member
        // function. The chosen flag is passed by reference and Switch sets it in place; a row
        // other than Labels sets the explanation flag.
        return Switch(command, words[1],
                      row.which == tarnivel::Switch::Labels ? overlays_.labels : overlays_.explanation);
    }
    if (command == "meter") {
        if (arguments != 0) return Fail("meter takes no arguments");
        out_.Write(MeterReport(form_) + '\n');
        return true;
    }
    if (command == "explanation") {
        if (arguments != 0) return Fail("explanation takes no arguments");
        // The scope needs a name: an unnamed temporary would be gone before Explanation is called.
        const LanguageScope shown(*language_);
        out_.Write("explanation: " + std::string(Explanation(form_)) + '\n');
        return true;
    }
    return Fail("unknown command " + Quoted(command));
}

// `labels on|off`, `explain on|off`: what the pictures show from here on.
bool ScriptRunner::Switch(std::string_view command, std::string_view word, bool& value) {
    // Checked before the assignment, so a bad word leaves the flag as it was.
    if (word != "on" && word != "off") return Fail(std::string(command) + ": " + Quoted(word) + " is not on or off");
    value = word == "on";
    return true;
}

// The control of the form named `name` if it is of `kind`: the script names controls by
// their elements, and acts on them as the user's actions do.
std::optional<Control> ScriptRunner::ControlNamed(std::string_view name, ControlKind kind) const {
    for (const Control& control : FormControls(form_.scene)) {
        if (control.kind == kind && control.element->Name() == name) return control;
    }
    return std::nullopt;
}

// Only the slider on show, moved off 0, starts the animation's timer: the message says
// which line of the script would do it.
bool ScriptRunner::FailWithNoTimer(std::string_view command) {
    // The name used in the message when no slider is showing.
    std::string slider = "ScrollBar1";
    for (const Control& control : FormControls(form_.scene)) {
        if (control.kind == ControlKind::Slider && control.element->Showing()) slider = control.element->Name();
    }
    return Fail(std::string(command) + ": no timer is running; 'slide " + slider + " 1' starts one");
}

bool ScriptRunner::Click(std::string_view name) {
    const std::optional<Control> button = ControlNamed(name, ControlKind::EffectButton);
    if (!button) return Fail("click: " + Quoted(name) + " is not an effect button (Panel2 or Panel3)");
    if (!button->element->Showing()) return Fail("click: " + button->element->Name() + " is hidden");
    // An empty event means there is nothing to run; the line succeeds all the same.
    if (const auto event = ModelEvent(form_, {Action::ChooseEffect, static_cast<int>(button->effect)})) {
        dispatcher_.Run(event);
    }
    return true;
}

bool ScriptRunner::Slide(std::string_view name, std::string_view value) {
    const std::optional<Control> slider = ControlNamed(name, ControlKind::Slider);
    if (!slider) return Fail("slide: " + Quoted(name) + " is not a slider (ScrollBar1 or ScrollBar2)");
    std::int64_t position = 0;
    if (!ParseCount(value, ScrollBar::Max, position)) {
        return Fail("slide: position " + Quoted(value) + " is not 0, 1 or 2");
    }
    // The action below carries a level but no slider, so this check ties it to the slider the
    // script named: without it, naming the hidden one would move the other.
    if (!slider->element->Showing()) return Fail("slide: " + slider->element->Name() + " is hidden");
    // The slider shown is the one of the effect on show, which the level's action moves.
    if (const auto event = ModelEvent(form_, {Action::SetLevel, static_cast<int>(position)})) {
        dispatcher_.Run(event);
    }
    return true;
}

bool ScriptRunner::Tick(std::string_view text) {
    std::int64_t count = 0;
    if (!ParseCount(text, kMaxTicks, count) || count == 0) {
        return Fail("tick: count " + Quoted(text) + " is not a number from 1 to " + std::to_string(kMaxTicks));
    }
    for (std::int64_t i = 0; i < count; ++i) {
        // Asked again before each tick, because a handler may stop the timer or start the other
        // one. If it stops after two ticks of "tick 5", the line fails but those two ticks stay
        // done. Only a line that finds no timer at the outset gets the hint about the slider.
        Timer* running = form_.RunningTimer();
        if (running == nullptr) return i == 0 ? FailWithNoTimer("tick") : Fail("tick: the timer stopped");
        dispatcher_.Run([&] { clock_.TickNext(*running); });
    }
    return true;
}

bool ScriptRunner::Wait(std::string_view text) {
    std::int64_t ms = 0;
    if (!ParseCount(text, kMaxWaitMs, ms)) {
        return Fail("wait: " + Quoted(text) + " is not a number of milliseconds from 0 to " +
                    std::to_string(kMaxWaitMs));
    }
    // The end is fixed once, so that errors on the way do not lengthen the wait.
    const std::int64_t until = clock_.Now() + ms;
    // A handler error ends that tick only; time goes on to the end of the wait.
    do {
        // A handler error leaves the clock at the tick that failed, and the next round covers the
        // rest: for a wait of 500 begun at 1000 with an error at 1200, it advances 300. A wait of
        // 0 still makes one round.
        dispatcher_.Run([&] { clock_.Advance(until - clock_.Now()); });
    } while (clock_.Now() < until);
    return true;
}

bool ScriptRunner::CheckPath(std::string_view command, std::string_view path) {
    if (HoldsControlBytes(path)) {
        return Fail(std::string(command) + ": file name " + Quoted(path) + " holds control characters");
    }
    return true;
}

bool ScriptRunner::Png(std::string_view path) {
    // Without a picture writer the command fails with the reason given to the constructor.
    if (!pictures_) return Fail("png: " + noPictures_);
    if (!CheckPath("png", path)) return false;
    const LanguageScope shown(*language_);
    const std::string problem = pictures_->WritePng(form_, std::string(path), scale_, overlays_);
    if (!problem.empty()) return Fail("png: " + problem);
    return true;
}

bool ScriptRunner::SetScale(std::string_view value) {
    std::int64_t scale = 0;
    // ParseCount tests only the upper bound, so the lower one is tested here.
    if (!ParseCount(value, kMaxScale, scale) || scale < kMinScale) {
        return Fail("scale: " + Quoted(value) + " is not a number from " + std::to_string(kMinScale) + " to " +
                    std::to_string(kMaxScale));
    }
    scale_ = static_cast<int>(scale);
    return true;
}

// Only the texts change: the model, its timers and the virtual clock are not touched.
bool ScriptRunner::SetLanguage(std::string_view code) {
    const Catalogue* catalogue = FindCatalogue(code);
    if (catalogue == nullptr) return Fail("lang: unknown language " + Quoted(code) + " (" + LanguageCodes() + ")");
    // Set only once the code is known, so a failed lang line keeps the former language.
    language_ = catalogue;
    return true;
}

// Returns its problem as text instead of calling Fail, because FrameLoop passes it on and Record
// puts the command's name before it. A handler error is no problem in this sense: the dispatcher
// reports it and the loop goes on.
std::string ScriptRunner::LoopTick() {
    Timer* running = form_.RunningTimer();
    if (running == nullptr) return "the timer stopped";
    dispatcher_.Run([&] { clock_.TickNext(*running); });
    return {};
}

// Both callbacks hold this, so the loop must not outlive the runner.
std::unique_ptr<FrameLoop> ScriptRunner::StartLoop(std::int64_t ticks) {
    return std::make_unique<FrameLoop>(form_, [this] { return LoopTick(); }, [this] { return StateDigest(); }, ticks,
                                       kMaxLoopSearch);
}

// gif FILE [TICKS], video FILE [TICKS]. The last word is the tick count when it is a
// number, signed or not, so that a file name may hold spaces as in `png` ("gif loop
// 1.gif" is one file).
bool ScriptRunner::Record(std::string_view command, std::string_view arguments) {
    const std::string name(command);
    std::string_view path = arguments;
    std::string_view ticksText;
    const auto space = arguments.find_last_of(" \t");
    if (space != std::string_view::npos) {
        const std::string_view last = arguments.substr(space + 1);
        // last is not empty, because RunLine has trimmed the end of the arguments. The sign is set
        // aside only for this test: in "a.gif -5" the -5 counts as a tick count, which ParseCount
        // then refuses, instead of becoming part of the file name.
        const std::string_view digits = last.front() == '-' || last.front() == '+' ? last.substr(1) : last;
        if (!digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos) {
            ticksText = last;
            path = Trim(arguments.substr(0, space));
        }
    }
    std::int64_t ticks = 0;
    if (!ticksText.empty() && (!ParseCount(ticksText, kMaxGifTicks, ticks) || ticks == 0)) {
        return Fail(name + ": ticks " + Quoted(ticksText) + " is not a number from 1 to " + std::to_string(kMaxGifTicks));
    }
    if (!pictures_) return Fail(name + ": " + noPictures_);
    if (!CheckPath(command, path)) return false;
    // Tested before a recording is started. The interval is read from this timer once, so all
    // frames keep the same pace even if a handler changes the interval later.
    const Timer* running = form_.RunningTimer();
    if (running == nullptr) return FailWithNoTimer(command);

    const std::string file(path);
    const LanguageScope shown(*language_);
    std::string problem;
    std::unique_ptr<AnimationRecording> recording;
    // A GIF's delay is in centiseconds, so the interval is rounded and kept at 1 or more: 55 ms
    // gives 6, and 3 ms gives 0, raised to 1. A video gets the milliseconds as they are.
    if (command == "gif") {
        // 100 ms is 10 centiseconds, 50 ms is 5.
        const int delay = std::max(1, (running->Interval() + 5) / 10);
        recording = pictures_->StartGif(file, scale_, overlays_, delay, problem);
    } else {
        recording = pictures_->StartVideo(file, scale_, overlays_, running->Interval(), problem);
    }
    if (!recording) return Fail(name + ": " + problem);

    const std::unique_ptr<FrameLoop> loop = StartLoop(ticks);
    // With no tick count the first rounds only search for the loop and add no frame. A failed step
    // returns without Finish, so the recording is given up.
    while (!loop->Done()) {
        if (!loop->Step(*recording)) return Fail(name + ": " + loop->Problem());
    }
    problem = recording->Finish();
    if (!problem.empty()) return Fail(name + ": " + problem);
    // The state on show is a frame too, so "gif a.gif 5" reports 6 frames. Without a count the
    // frames are exactly one period, and so equal its ticks.
    const std::string frames = std::to_string(loop->Frames());
    std::string done = name + " " + file + ": " + frames + " frames";
    if (ticks == 0) done += ", one period of " + frames + " ticks";
    out_.Write(done + '\n');
    return true;
}

// FrameLoop takes equal digests to mean the same state, so anything new that a tick can change has
// to be added here, or the search may end on a state that only looks the same.
std::uint64_t ScriptRunner::StateDigest() const {
    Digest digest;
    for (const Element* e : form_.scene.Elements()) {
        // Each number passes through 32 unsigned bits before it is widened; otherwise a negative
        // Top would spread its sign over Left's half. Left -1 and Top 2 give 0xffffffff00000002.
        digest.Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(e->Left())) << 32 |
                   static_cast<std::uint32_t>(e->Top()));
        digest.Add(e->Visible());
        switch (e->Kind()) {
            case ElementKind::Picture: break;
            case ElementKind::Panel: {
                const auto& panel = static_cast<const Panel&>(*e);
                // The shift leaves the low eight bits free for the bevel.
                digest.Add(static_cast<std::uint64_t>(panel.Color()) << 8 | static_cast<std::uint64_t>(panel.BevelOuter()));
                break;
            }
            case ElementKind::Label: digest.Add(static_cast<const Label&>(*e).Caption()); break;
            case ElementKind::Slider: digest.Add(static_cast<std::uint64_t>(static_cast<const ScrollBar&>(*e).Position())); break;
        }
    }
    for (const Timer* t : {&form_.Timer1, &form_.Timer2}) {
        digest.Add(static_cast<std::uint64_t>(t->Enabled()) << 32 | static_cast<std::uint32_t>(t->Interval()));
    }
    // Keeps apart two moments that look alike but stand at different phases.
    digest.Add(static_cast<std::uint64_t>(form_.Phase));
    return digest.Value();
}

// Appends to out without clearing it, one line for each element in layout order, then the two
// timers and the phase.
void PrintState(const TForm1& form, std::string& out, const Catalogue& texts) {
    // Compares addresses, not contents: only the source catalogue object itself counts. With it,
    // panel captions are left out of the lines below.
    const bool source = &texts == &SourceCatalogue();
    const auto number = [&out](int n) {
        // The longest 32-bit number, -2147483648, takes 11 characters, so to_chars always has room
        // and its error code is not looked at.
        char digits[12];
        out.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
    };
    for (const Element* e : form.scene.Elements()) {
        out += e->Name();
        out += ' ';
        number(e->Left());
        out += ' ';
        number(e->Top());
        out += e->Visible() ? " shown" : " hidden";
        switch (e->Kind()) {
            case ElementKind::Picture: break;
            case ElementKind::Panel: {
                const auto& panel = static_cast<const Panel&>(*e);
                out += ' ';
                out += ColorName(panel.Color());
                out += ' ';
                out += BevelName(panel.BevelOuter());
                if (!source && !panel.Caption().empty()) {
                    out += ' ';
                    out += texts.Text(panel.Caption());
                }
                break;
            }
            case ElementKind::Label:
                out += ' ';
                out += texts.Text(static_cast<const Label&>(*e).Caption());
                break;
            case ElementKind::Slider:
                out += ' ';
                number(static_cast<const ScrollBar&>(*e).Position());
                break;
        }
        out += '\n';
    }
    for (const Timer* t : {&form.Timer1, &form.Timer2}) {
        out += t->Name();
        out += t->Enabled() ? " on " : " off ";
        number(t->Interval());
        out += '\n';
    }
    out += "Phase ";
    number(form.Phase);
    // The empty line ends the block, so the blocks of several state commands stay apart.
    out += "\n\n";
}

}  // namespace tarnivel
