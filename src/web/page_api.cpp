// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The C API of the web page: the page's session (page.h) as the page's JavaScript calls
// it. What the user does goes in whole (an action, a key, a tick, the speed, the
// language, the lesson of a link); what the session needs of the browser comes back as
// calls of Module.page. Besides, the page asks here for what it builds and mirrors its
// HTML from (page_json.h), which scale fits, and runs driver scripts for automation.
//
// Strings cross as UTF-8: the page reads a returned pointer with UTF8ToString, and
// passes text in as a pointer and a byte length. Nothing here uses C++ streams, which
// would more than double the page's code.
#include <emscripten.h>

#include <memory>
#include <string>
#include <string_view>

#include "presentation/actions.h"
#include "presentation/fit.h"
#include "presentation/menu.h"
#include "presentation/pace_mark.h"
#include "presentation/page_texts.h"
#include "presentation/texts.h"
#include "script/script_runner.h"
#include "web/json_text.h"
#include "web/page.h"
#include "web/page_json.h"

namespace tarnivel {
namespace {

// The browser's names of the keys (KeyboardEvent.key) that mean something.
Key KeyNamed(std::string_view name) {
    struct Named {
        std::string_view name;
        Key key;
    };
    static constexpr Named kKeys[] = {
        {"ArrowLeft", Key::Left}, {"ArrowRight", Key::Right}, {"ArrowUp", Key::Up}, {"ArrowDown", Key::Down},
        {"PageUp", Key::PageUp}, {"PageDown", Key::PageDown}, {"Home", Key::Home}, {"End", Key::End},
        {"Escape", Key::Escape}, {"F11", Key::F11}, {"c", Key::C}, {"C", Key::C}, {"e", Key::E},
        {"E", Key::E}, {"f", Key::F}, {"F", Key::F}, {"q", Key::Q}, {"Q", Key::Q},
        {"p", Key::P}, {"P", Key::P}, {".", Key::Period}, {"-", Key::Minus}, {"+", Key::Plus},
        {"l", Key::L}, {"L", Key::L}, {"v", Key::V}, {"V", Key::V},
    };
    for (const Named& named : kKeys) {
        if (named.name == name) return named.key;
    }
    return Key::None;
}

std::unique_ptr<Page> page;
std::string text;        // the last string handed to the page
std::string scriptOut;
std::string scriptErr;

std::string_view Bytes(const char* pointer, int length) {
    return std::string_view(pointer, static_cast<std::size_t>(length));
}

}  // namespace

const TForm1& PageForm() { return page->Form(); }
WebTimerService& PageTimers() { return page->Timers(); }

}  // namespace tarnivel

using tarnivel::page;

extern "C" {

// Builds the session on screen (the model after FormCreate); nothing is shown yet.
EMSCRIPTEN_KEEPALIVE void tarnivel_start() {
    if (!page) page = std::make_unique<tarnivel::Page>();
}

// Puts the whole frame on the canvas (the first frame, once the canvas has its size).
EMSCRIPTEN_KEEPALIVE void tarnivel_paint_all() { page->PaintAll(); }

// The controls as JSON, see ControlsJson.
EMSCRIPTEN_KEEPALIVE const char* tarnivel_controls() {
    tarnivel::text = tarnivel::ControlsJson(page->FormControlList());
    return tarnivel::text.c_str();
}

// How the controls look now and the scene's description, as JSON; see LooksJson.
EMSCRIPTEN_KEEPALIVE const char* tarnivel_looks() {
    tarnivel::text = tarnivel::LooksJson(page->Form(), tarnivel::PaceOf(page->Timers()), page->FormControlList());
    return tarnivel::text.c_str();
}

// The toolbar's words and the pace on show, as JSON; see ToolbarJson.
EMSCRIPTEN_KEEPALIVE const char* tarnivel_pace() {
    tarnivel::text = tarnivel::ToolbarJson(page->Session().ShownPace());
    return tarnivel::text.c_str();
}

// The actions' names, space-separated, in the order of their numbers.
EMSCRIPTEN_KEEPALIVE const char* tarnivel_action_names() {
    tarnivel::text.clear();
    for (int i = 0; i < tarnivel::kActionCount; ++i) {
        if (i) tarnivel::text += ' ';
        tarnivel::text += tarnivel::ActionName(static_cast<tarnivel::Action>(i));
    }
    return tarnivel::text.c_str();
}

// Carries out the action numbered `action` with `value` (presentation/actions.h); a
// number that is no action does nothing.
EMSCRIPTEN_KEEPALIVE void tarnivel_act(int action, int value) {
    if (action < 0 || action >= tarnivel::kActionCount) return;
    page->Session().Perform({static_cast<tarnivel::Action>(action), value});
}

// The key `name` (KeyboardEvent.key) with `modifiers` (1 Shift, 2 Ctrl, 4 Alt, 8 Meta),
// pressed on a slider (`onSlider`) or elsewhere, a held key's repeat when `repeat`: does
// what it means on the page. Returns 1 for a key that means something (the browser
// then does nothing of its own with it), 0 for a key that is the browser's.
EMSCRIPTEN_KEEPALIVE int tarnivel_press_key(const char* name, int length, int modifiers, int onSlider, int repeat) {
    const tarnivel::Command command = tarnivel::CommandForKey(
        tarnivel::Platform::Web, onSlider ? tarnivel::KeyScope::Slider : tarnivel::KeyScope::Window,
        tarnivel::KeyNamed(tarnivel::Bytes(name, length)), static_cast<unsigned>(modifiers));
    if (command.action == tarnivel::Action::None) return 0;
    if (!repeat || !tarnivel::IgnoresRepeat(command.action)) page->Session().Perform(command);
    return 1;
}

// The page's speed choice: a slowdown of 1, 2 or 4; returns 0 (and changes nothing) for
// any other.
EMSCRIPTEN_KEEPALIVE int tarnivel_set_slowdown(int factor) { return page->Session().SetSlowdown(factor) ? 1 : 0; }

// The lesson the page's link asks for, once the core runs; -1 for what it does not ask.
EMSCRIPTEN_KEEPALIVE void tarnivel_open_lesson(int effect, int level, int paused, int slowdown, int labels,
                                               int explanation) {
    page->OpenLesson(effect, level, paused, slowdown, labels, explanation);
}

// The page's own words in the language on show, as JSON: {"heading": "...", "noScript":
// "...", "linkCopied": "...", "linkNotCopied": "... {1}"}. The form recorded at start
// carries them in every language (start_form.mjs).
EMSCRIPTEN_KEEPALIVE const char* tarnivel_page_texts() {
    tarnivel::JsonText out;
    out << '{';
    for (const tarnivel::PageText t : tarnivel::kPageTexts) {
        out << (t == tarnivel::kPageTexts[0] ? "" : ",") << '"' << tarnivel::NameOf(t) << "\":";
        tarnivel::Quote(out, tarnivel::Text(t));
    }
    out << '}';
    tarnivel::text = out.str();
    return tarnivel::text.c_str();
}

// The largest whole number of device pixels per form pixel at which the form, with
// `aroundWidth` x `aroundHeight` device pixels around it, fits a room of `width` x
// `height` device pixels; 0 when even 1 does not.
EMSCRIPTEN_KEEPALIVE int tarnivel_fit(int width, int height, int aroundWidth, int aroundHeight) {
    return tarnivel::FitScale({width, height}, {aroundWidth, aroundHeight});
}

// How the form is shown in a room of `width` x `height` device pixels with `aroundWidth` x
// `aroundHeight` around it (presentation/fit.h): {scale, width, height}, drawn at the
// whole scale and, where the size is smaller, reduced to it; a scale of 0 when even 1
// does not fit. The answer stays until the next call.
EMSCRIPTEN_KEEPALIVE const int* tarnivel_fit_plan(int width, int height, int aroundWidth, int aroundHeight) {
    static int answer[3];
    const tarnivel::FitPlan plan = tarnivel::PlanFit({width, height}, {aroundWidth, aroundHeight});
    answer[0] = plan.scale;
    answer[1] = plan.size.width;
    answer[2] = plan.size.height;
    return answer;
}

// The pace mark's look on a screen `rows` CSS pixels high (presentation/pace_mark.h):
// {letters, padding, ink, box, height}, pixel sizes and 0xRRGGBB colours. The answer stays
// until the next call.
EMSCRIPTEN_KEEPALIVE const int* tarnivel_mark_look(int rows) {
    static int answer[5];
    const tarnivel::PaceMarkLook look = tarnivel::MarkLookFor(rows);
    answer[0] = look.letters;
    answer[1] = look.padding;
    answer[2] = static_cast<int>(look.ink);
    answer[3] = static_cast<int>(look.box);
    answer[4] = tarnivel::MarkHeight(look);
    return answer;
}

// Where the pace mark's box of `width` x `height` stands on a screen of `roomWidth` x
// `roomHeight` with the form (its strip included) at `formLeft`, `formTop`, `formWidth` x
// `formHeight`, all CSS pixels: {left, top}. The answer stays until the next call.
EMSCRIPTEN_KEEPALIVE const int* tarnivel_place_mark(int width, int height, int formLeft, int formTop, int formWidth,
                                                    int formHeight, int roomWidth, int roomHeight) {
    static int answer[2];
    const tarnivel::Rect place = tarnivel::PlaceMark({width, height}, {formLeft, formTop, formWidth, formHeight},
                                                     {roomWidth, roomHeight});
    answer[0] = place.left;
    answer[1] = place.top;
    return answer;
}

// Shows the words in the language `code` (cs, de, en, sk) from now on; returns 0 for a
// code without a catalogue, which changes nothing. Texts only: the model is not touched.
// The page starts in the language its address or the browser asks for, so the choice is
// not kept.
EMSCRIPTEN_KEEPALIVE int tarnivel_set_language(const char* code, int length) {
    const tarnivel::Catalogue* language = tarnivel::FindCatalogue(tarnivel::Bytes(code, length));
    if (language == nullptr) return 0;
    page->Session().SetLanguage(*language, false);
    return 1;
}

// Where the caption of the label that is control `index` starts in its panel, when it
// is `width` form pixels wide (presentation/fit.h); -1 for a control that is no label.
EMSCRIPTEN_KEEPALIVE int tarnivel_caption_left(int index, int width) {
    const std::vector<tarnivel::Control>& controls = page->FormControlList();
    if (index < 0 || index >= static_cast<int>(controls.size()) ||
        controls[static_cast<std::size_t>(index)].kind != tarnivel::ControlKind::Label) {
        return -1;
    }
    return tarnivel::CaptionLeft(static_cast<const tarnivel::Label&>(*controls[static_cast<std::size_t>(index)].element),
                                 width);
}

// A period of the timer the scheduler knows as `id` came due.
EMSCRIPTEN_KEEPALIVE void tarnivel_tick(int id) { page->Tick(id); }

// The state block of the model on screen, in the driver's format.
EMSCRIPTEN_KEEPALIVE const char* tarnivel_state() {
    tarnivel::text.clear();
    tarnivel::PrintState(page->Form(), tarnivel::text);
    return tarnivel::text.c_str();
}

// Runs a driver script on a fresh model with a virtual clock of its own, as
// tarnivel-script does; returns its exit status, the two streams are read after.
EMSCRIPTEN_KEEPALIVE int tarnivel_run_script(const char* script, int length) {
    tarnivel::StringOutput out, err;
    tarnivel::ScriptRunner runner(out, err, nullptr, "not available in the browser");
    const int status = runner.Run(tarnivel::Bytes(script, length));
    tarnivel::scriptOut = out.Text();
    tarnivel::scriptErr = err.Text();
    return status;
}

EMSCRIPTEN_KEEPALIVE const char* tarnivel_script_out() { return tarnivel::scriptOut.c_str(); }
EMSCRIPTEN_KEEPALIVE const char* tarnivel_script_err() { return tarnivel::scriptErr.c_str(); }
EMSCRIPTEN_KEEPALIVE int tarnivel_script_out_length() { return static_cast<int>(tarnivel::scriptOut.size()); }
EMSCRIPTEN_KEEPALIVE int tarnivel_script_err_length() { return static_cast<int>(tarnivel::scriptErr.size()); }

}  // extern "C"
