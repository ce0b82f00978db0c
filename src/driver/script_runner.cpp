/*
 * Reads a script line by line and plays it against a form on a clock the runner owns. Each line is
 * trimmed and split, then its first word picks a handler, which checks the arguments before it
 * touches the form. Clicks, slider moves and time steps go through the dispatcher, whose error
 * callback writes to the error stream and leaves the script running. A bad line instead stores its
 * message and stops the run with its line number.
 */
#include "driver/script_runner.h"

#include <charconv>
#include <istream>
#include <ostream>
#include <vector>

namespace tarnivel {
namespace {

// The result is a view into the caller's text, so it lives no longer than that text. Stripping
// "\r" lets scripts with CRLF line ends work.
std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
        // Trailing blanks leave i equal to start, so no empty word is added.
        if (i > start) words.push_back(s.substr(start, i - start));
    }
    return words;
}

// A plain decimal number of at most `max`: digits only, no sign.
bool ParseCount(std::string_view text, std::int64_t max, std::int64_t& value) {
    // At most 18 digits always fit in 64 bits, which is why the result of from_chars needs no
    // check. Leading zeros pass, so "007" is 7.
    if (text.empty() || text.size() > 18) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value <= max;
}

std::string Quoted(std::string_view s) {
    std::string out = "\"";
    // The unsigned type keeps bytes from 0x80 up out of the control range, so UTF-8 text passes
    // through unchanged; byte 0x1b becomes \x1b.
    for (unsigned char c : s) {
        if (c < 0x20 || c == 0x7f) {
            static const char* hex = "0123456789abcdef";
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

const char* BevelName(Bevel bevel) {
    switch (bevel) {
        case Bevel::None: return "none";
        case Bevel::Lowered: return "lowered";
        case Bevel::Raised: return "raised";
    }
    // Reached only by a value outside the three enumerators.
    return "?";
}

}  // namespace

ScriptRunner::ScriptRunner(std::ostream& out, std::ostream& err, FrameWriter frames)
    : out_(out),
      err_(err),
      frames_(std::move(frames)),
      form_(clock_),
      dispatcher_([this](const std::string& message) { err_ << "error: " << message << '\n'; }) {
    // Runs before the first script line, so commands meet a form that is already set up.
    form_.FormCreate();
}

int ScriptRunner::Run(std::istream& in) {
    std::string line;
    // Blank lines and comments count too, so the number matches the line in an editor.
    for (int number = 1; std::getline(in, line); ++number) {
        if (!RunLine(line)) {
            // Flushed first, so the output of earlier lines comes out before the error message.
            out_.flush();
            err_ << "line " << number << ": " << error_ << '\n';
            err_.flush();
            return kBadLine;
        }
    }
    out_.flush();
    return kOk;
}

// Returns false so that a handler can store its message and give up in one statement; Run prints
// it.
bool ScriptRunner::Fail(std::string message) {
    error_ = std::move(message);
    return false;
}

bool ScriptRunner::RunLine(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.front() == '#') return true;
    const auto words = Words(line);
    // A trimmed, non-empty line starts with a non-blank, so there is at least one word.
    const std::string_view command = words[0];
    const auto arguments = words.size() - 1;

    if (command == "state") {
        if (arguments != 0) return Fail("state takes no arguments");
        PrintState(out_);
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
        // Takes the rest of the line rather than a word, so a path may contain spaces: "png my
        // form.png" writes "my form.png".
        const std::string_view path = Trim(line.substr(command.size()));
        if (path.empty()) return Fail("usage: png FILE");
        return Png(path);
    }
    return Fail("unknown command " + Quoted(command));
}

bool ScriptRunner::Click(std::string_view name) {
    Panel* button = nullptr;
    if (name == "Panel2") button = &form_.Panel2;
    if (name == "Panel3") button = &form_.Panel3;
    if (button == nullptr) return Fail("click: " + Quoted(name) + " is not an effect button (Panel2 or Panel3)");
    // A hidden button is refused, since a user could not click it.
    if (!button->Showing()) return Fail("click: " + button->Name() + " is hidden");
    dispatcher_.Run([button] { button->Click(); });
    return true;
}

bool ScriptRunner::Slide(std::string_view name, std::string_view value) {
    ScrollBar* slider = nullptr;
    if (name == "ScrollBar1") slider = &form_.ScrollBar1;
    if (name == "ScrollBar2") slider = &form_.ScrollBar2;
    if (slider == nullptr) return Fail("slide: " + Quoted(name) + " is not a slider (ScrollBar1 or ScrollBar2)");
    std::int64_t position = 0;
    // The limit also makes the later cast to int lose nothing.
    if (!ParseCount(value, ScrollBar::Max, position)) {
        return Fail("slide: position " + Quoted(value) + " is not 0, 1 or 2");
    }
    if (!slider->Showing()) return Fail("slide: " + slider->Name() + " is hidden");
    dispatcher_.Run([slider, position] { slider->SetPosition(static_cast<int>(position)); });
    return true;
}

bool ScriptRunner::Tick(std::string_view text) {
    std::int64_t count = 0;
    // ParseCount lets 0 through, so it is refused here.
    if (!ParseCount(text, kMaxTicks, count) || count == 0) {
        return Fail("tick: count " + Quoted(text) + " is not a number from 1 to " + std::to_string(kMaxTicks));
    }
    for (std::int64_t i = 0; i < count; ++i) {
        // Asked again before each tick, because the handler just run may have stopped the timer or
        // started the other one. If it stops after 2 of 5 ticks, the third fails the line and the
        // first two keep their effect.
        Timer* running = form_.RunningTimer();
        if (running == nullptr) return Fail(i == 0 ? "tick: no timer is running" : "tick: the timer stopped");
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
    // The end is fixed once, so a step cut short is made up by the next. From 100, "wait 250" aims
    // at 350; if an error stops the clock at 200, the next pass advances 150. "wait 0" still makes
    // one pass.
    const std::int64_t until = clock_.Now() + ms;
    // A handler error ends that tick only; time goes on to the end of the wait.
    do {
        dispatcher_.Run([&] { clock_.Advance(until - clock_.Now()); });
    } while (clock_.Now() < until);
    return true;
}

bool ScriptRunner::Png(std::string_view path) {
    if (!frames_) return Fail("png: this build cannot write pictures");
    // An empty string from the writer means success; other text is the reason for the failure.
    const std::string problem = frames_(form_, std::string(path));
    if (!problem.empty()) return Fail("png: " + problem);
    return true;
}

void PrintState(const TForm1& form, std::ostream& out) {
    for (const Element* e : form.scene.Elements()) {
        out << e->Name() << ' ' << e->Left() << ' ' << e->Top() << ' ' << (e->Visible() ? "shown" : "hidden");
        // Kind decides which type the element is cast to, so the two must agree. A caption may
        // contain spaces, so it comes last on its line.
        switch (e->Kind()) {
            case ElementKind::Picture: break;
            case ElementKind::Panel: {
                const auto& panel = static_cast<const Panel&>(*e);
                out << ' ' << ColorName(panel.Color()) << ' ' << BevelName(panel.BevelOuter());
                break;
            }
            case ElementKind::Label: out << ' ' << static_cast<const Label&>(*e).Caption(); break;
            case ElementKind::Slider: out << ' ' << static_cast<const ScrollBar&>(*e).Position(); break;
        }
        out << '\n';
    }
    for (const Timer* t : {&form.Timer1, &form.Timer2}) {
        out << t->Name() << ' ' << (t->Enabled() ? "on" : "off") << ' ' << t->Interval() << '\n';
    }
    // The blank line ends the block, so that successive states stay apart.
    out << "Phase " << form.Phase << "\n\n";
}

}  // namespace tarnivel
