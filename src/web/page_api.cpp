// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The C API of the web page. The page owns one model on a WebTimerService. Every user
// action and every tick runs through the model's Dispatcher; afterwards only the stale
// rectangles are composed, a strip of rows at a time, in the canvas's byte order (R, G,
// B, A) into one small buffer that the page's canvas takes each strip from (Module.paint).
// No whole frame is kept: the first frame touches 110 KB of fresh memory, not 1.5 MB.
//
// What the page shows over the canvas comes from the presentation floor, through here:
// the controls and their places (tarnivel_controls), their captions, pressed states,
// values and the scene's description after each event (tarnivel_looks), what a key
// means (tarnivel_key), which scale fits (tarnivel_fit, tarnivel_fit_plan). The page decides none of it.
//
// Strings cross as UTF-8: the page reads a returned pointer with UTF8ToString, and
// passes text in as a pointer and a byte length. Nothing here uses C++ streams, which
// would more than double the page's code.
#include <emscripten.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/dispatcher.h"
#include "presentation/about.h"
#include "presentation/actions.h"
#include "presentation/controls.h"
#include "presentation/description.h"
#include "presentation/fit.h"
#include "presentation/looks.h"
#include "presentation/menu.h"
#include "presentation/page_texts.h"
#include "presentation/texts.h"
#include "presentation/teacher_controls.h"
#include "scene/compositor.h"
#include "script/script_runner.h"
#include "web/json_text.h"
#include "web/page.h"
#include "web/web_timer_service.h"

// The page shows a toolkit error in its dialog once the event is done with.
EM_JS(void, tarnivel_js_report_error, (const char* message), { Module["reportError"](UTF8ToString(message)); });

// The page puts a composed strip on its canvas at (left, top).
EM_JS(void, tarnivel_js_paint, (const void* pixels, int left, int top, int width, int height),
      { Module["paint"](pixels, left, top, width, height); });

namespace tarnivel {
namespace {

// The rows composed and handed to the canvas at a time.
constexpr int kStripRows = 32;

std::string CssColor(TColor color) {
    const Rgb rgb = ColorRgb(color);
    std::string css = "#";
    for (int shift = 20; shift >= 0; shift -= 4) css += kHex[(rgb >> shift) & 15];
    return css;
}

std::string_view KindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::Panel: return "panel";
        case ControlKind::EffectButton: return "button";
        case ControlKind::Label: return "label";
        case ControlKind::Slider: return "slider";
    }
    return "";
}

std::string_view MenuItemName(MenuItem item) {
    switch (item) {
        case MenuItem::Command: return "command";
        case MenuItem::Separator: return "separator";
        case MenuItem::Speeds: return "speeds";
        case MenuItem::Languages: return "languages";
    }
    return "";
}

// A caption font as JSON: {"family": "Times New Roman", "pixels": 11, "bold": true}.
void FontJson(JsonText& out, const CaptionFont& font) {
    out << "{\"family\":";
    Quote(out, font.family);
    out << ",\"pixels\":" << font.pixels << ",\"bold\":" << (font.bold ? "true" : "false") << '}';
}

std::string_view BevelWord(Bevel bevel) {
    switch (bevel) {
        case Bevel::None: return "none";
        case Bevel::Lowered: return "lowered";
        case Bevel::Raised: return "raised";
    }
    return "";
}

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

class Page {
public:
    Page()
        : form_(timers_),
          compositor_(form_.scene, Compositor::Output::CanvasBytes),
          dispatcher_([](const std::string& message) {
              tarnivel_js_report_error(std::string(ErrorText(message)).c_str());
          }),
          controls_(FormControls(form_.scene)),
          strip_(static_cast<std::size_t>(kSceneWidth) * kStripRows) {
        form_.FormCreate();
        form_.scene.TakeChanges(changes_);  // the page is built from the state as it is now
        changes_.clear();
    }

    TForm1& Form() { return form_; }
    WebTimerService& Timers() { return timers_; }
    const std::vector<Control>& FormControlList() const { return controls_; }
    bool ControlsChanged() const { return controlsChanged_; }

    // Puts the whole frame on the canvas.
    void PaintAll() { Paint({0, 0, kSceneWidth, kSceneHeight}); }

    // Runs one event through the dispatcher and puts what it made stale on the canvas;
    // returns the number of stale rectangles.
    int Dispatch(const std::function<void()>& event) {
        if (event) dispatcher_.Run(event);
        return Present();
    }

    // One of the teacher's controls; a step's tick runs through the dispatcher as any tick.
    int Teach(Action action) {
        const Pace before = PaceOf(timers_);
        Timer* stepped = tarnivel::Teach(action, timers_);
        const Pace after = PaceAfter(action, before, timers_);
        limit_ = after.limit;
        announced_ = PaceAnnouncement(before, after, stepped != nullptr);
        if (stepped == nullptr) return Dispatch({});
        return Dispatch([stepped] { stepped->Tick(); });
    }

    bool SetSlowdown(int factor) {
        const Pace before = PaceOf(timers_);
        if (!timers_.SetSlowdown(factor)) return false;
        limit_ = SpeedLimit::None;
        announced_ = PaceAnnouncement(before, PaceOf(timers_), false);
        return true;
    }

    // The teacher's time as the page shows it, and the toolbar built from the teacher's
    // menu, in the language on show:
    //   {"paused": false, "slowdown": 1, "title": "Tarnivel", "words": "", "announced": "",
    //    "toolbar": "...", "aboutCaption": "O programu", "about": "Tarnivel, verze ...\n...",
    //    "speeds": [{"slowdown": 1, "caption": "Rychlost 1x"}, ...],
    //    "menu": [{"item": "command", "action": "toggle-pause", "caption": "Pozastavit (P)",
    //              "keys": "P"}, {"item": "speeds", "caption": "Rychlost", "keys": "- +"},
    //             {"item": "languages", "caption": "Jazyk", "keys": ""}, ...]}
    // A command's caption carries its key hint; "keys" are its keys for assistive
    // technology (the speed choice's are slower's and faster's); a switch (the labels, the
    // explanation) is "checkable".
    std::string PaceJson() const {
        Pace pace = PaceOf(timers_);
        pace.limit = limit_;
        JsonText out;
        out << "{\"paused\":" << (pace.paused ? "true" : "false") << ",\"slowdown\":" << pace.slowdown
            << ",\"title\":";
        Quote(out, PaceTitle(StoredForm().caption, pace));
        out << ",\"words\":";
        Quote(out, PaceWords(pace));
        out << ",\"announced\":";
        Quote(out, announced_);
        out << ",\"toolbar\":";
        Quote(out, Text(TeacherText::Toolbar));
        out << ",\"aboutCaption\":";
        Quote(out, AboutCaption());
        out << ",\"about\":";
        Quote(out, AboutText(Edition::Web));
        out << ",\"speeds\":[";
        bool first = true;
        for (const int slowdown : PacedTimerService::kSlowdowns) {
            out << (first ? "" : ",") << "{\"slowdown\":" << slowdown << ",\"caption\":";
            Quote(out, SpeedCaption(slowdown));
            out << '}';
            first = false;
        }
        out << "],\"menu\":[";
        first = true;
        for (const MenuEntry& entry : TeacherMenu(Platform::Web)) {
            if (entry.item == MenuItem::Separator) continue;
            out << (first ? "" : ",") << "{\"item\":\"" << MenuItemName(entry.item) << '"';
            std::string keys;
            if (entry.item == MenuItem::Command) {
                out << ",\"action\":\"" << ActionName(entry.command.action) << '"';
                if (entry.checkable) out << ",\"checkable\":true";
                keys = KeyHint(Platform::Web, entry.command);
            } else if (entry.item == MenuItem::Speeds) {
                keys = KeyHint(Platform::Web, {Action::Slower, 0}) + " " + KeyHint(Platform::Web, {Action::Faster, 0});
            }
            out << ",\"caption\":";
            Quote(out, MenuLine(Platform::Web, entry, pace));
            out << ",\"keys\":";
            Quote(out, keys);
            out << '}';
            first = false;
        }
        out << "]}";
        return out.str();
    }

    // The controls the page builds over the canvas, in layout order (a later one lies
    // over an earlier one), with the form's size, the system colours and the captions'
    // fonts:
    //   {"width": 865, "height": 441, "buttonFace": "#c0c0c0", "text": "#000000",
    //    "sceneName": "...", "fonts": {"button": {...}, "label": {...}}, "controls": [{"id": "Panel1", "kind": "panel",
    //    "parent": -1, "left": 0, "top": 328, "width": 273, "height": 113, "bevel": 1}, ...]}
    // A parent is the index of a control, or -1 for the scene. A button has "effect"
    // (what it chooses) and "caption"; a label its "color"; both the "room" their caption
    // has (CaptionRoom, form pixels); a slider its "label" (the
    // index of the label beside it) and "name" (its accessible name).
    std::string Controls() const {
        JsonText out;
        const PixelSize form = FormSize();
        out << "{\"width\":" << form.width << ",\"height\":" << form.height << ",\"buttonFace\":\""
            << CssColor(TColor::clBtnFace) << "\",\"text\":\"" << CssColor(TColor::clWindowText)
            << "\",\"sceneName\":";
        Quote(out, SceneName());
        out << ",\"fonts\":{\"button\":";
        FontJson(out, CaptionFontOf(ControlKind::EffectButton));
        out << ",\"label\":";
        FontJson(out, CaptionFontOf(ControlKind::Label));
        out << '}';
        out << ",\"controls\":[";
        for (std::size_t i = 0; i < controls_.size(); ++i) {
            const Control& c = controls_[i];
            const Element& e = *c.element;
            out << (i ? "," : "") << "{\"id\":";
            Quote(out, e.Name());
            out << ",\"kind\":\"" << KindName(c.kind) << "\",\"parent\":" << IndexOf(e.Parent()) << ",\"left\":"
                << e.Left() << ",\"top\":" << e.Top() << ",\"width\":" << e.Width() << ",\"height\":" << e.Height();
            switch (c.kind) {
                case ControlKind::Panel:
                    out << ",\"bevel\":" << static_cast<const Panel&>(e).BevelWidth();
                    break;
                case ControlKind::EffectButton:
                    out << ",\"bevel\":" << static_cast<const Panel&>(e).BevelWidth()
                        << ",\"effect\":" << static_cast<int>(c.effect) << ",\"room\":" << CaptionRoom(e)
                        << ",\"caption\":";
                    Quote(out, Caption(e));
                    break;
                case ControlKind::Label:
                    out << ",\"color\":\"" << CssColor(static_cast<const Label&>(e).Color())
                        << "\",\"room\":" << CaptionRoom(e);
                    break;
                case ControlKind::Slider:
                    out << ",\"label\":" << IndexOf(c.label) << ",\"name\":";
                    Quote(out, AccessibleName(c));
                    out << ",\"min\":" << ScrollBar::Min << ",\"max\":" << ScrollBar::Max;
                    break;
            }
            out << '}';
        }
        out << "]}";
        return out.str();
    }

    // How each control looks now, in the order of Controls(), and the scene's words, in
    // the language on show:
    //   {"description": "...", "controls": [{"left": 0, "top": 328, "shown": true}, ...]}
    // with a button's "color", "bevel", "pressed" and "caption", a label's "caption", a
    // slider's "value", "valueText" and "name".
    std::string Looks() const {
        JsonText out;
        out << "{\"description\":";
        Quote(out, SceneDescription(form_, PaceOf(timers_)));
        out << ",\"controls\":[";
        for (std::size_t i = 0; i < controls_.size(); ++i) {
            const Control& c = controls_[i];
            const Element& e = *c.element;
            out << (i ? "," : "") << "{\"left\":" << e.Left() << ",\"top\":" << e.Top()
                << ",\"shown\":" << (e.Visible() ? "true" : "false");
            switch (c.kind) {
                case ControlKind::Panel: break;
                case ControlKind::EffectButton: {
                    const auto& button = static_cast<const Panel&>(e);
                    out << ",\"color\":\"" << CssColor(button.Color()) << "\",\"bevel\":\""
                        << BevelWord(button.BevelOuter()) << "\",\"pressed\":" << (Pressed(button) ? "true" : "false")
                        << ",\"caption\":";
                    Quote(out, Caption(e));
                    break;
                }
                case ControlKind::Label:
                    out << ",\"caption\":";
                    Quote(out, Caption(e));
                    break;
                case ControlKind::Slider: {
                    const int position = static_cast<const ScrollBar&>(e).Position();
                    out << ",\"value\":" << position << ",\"valueText\":";
                    Quote(out, ValueWords(e, position));
                    out << ",\"name\":";
                    Quote(out, AccessibleName(c));
                    break;
                }
            }
            out << '}';
        }
        out << "]}";
        return out.str();
    }

private:
    int IndexOf(const Element* element) const {
        for (std::size_t i = 0; i < controls_.size(); ++i) {
            if (controls_[i].element == element) return static_cast<int>(i);
        }
        return -1;
    }

    int Present() {
        changes_.clear();
        controlsChanged_ = false;
        form_.scene.TakeChanges(changes_);
        if (changes_.empty()) return 0;
        for (const ElementChange& change : changes_) {
            if (IsControl(form_.scene, *change.element)) controlsChanged_ = true;
        }
        stale_.clear();
        StaleRects(changes_, stale_);
        const Rect all{0, 0, kSceneWidth, kSceneHeight};
        int painted = 0;
        for (const Rect& area : stale_) {
            const Rect r = area.Intersected(all);
            if (r.Empty()) continue;
            Paint(r);
            ++painted;
        }
        return painted;
    }

    void Paint(Rect r) {
        for (int top = r.top; top < r.Bottom(); top += kStripRows) {
            const Rect strip{r.left, top, r.width, std::min(kStripRows, r.Bottom() - top)};
            compositor_.ComposeInto(strip, strip_.data(), strip.width);
            tarnivel_js_paint(strip_.data(), strip.left, strip.top, strip.width, strip.height);
        }
    }

    WebTimerService timers_;
    TForm1 form_;
    Compositor compositor_;
    Dispatcher dispatcher_;
    std::vector<Control> controls_;
    std::vector<ElementChange> changes_;
    std::vector<Rect> stale_;
    std::vector<Rgb> strip_;
    bool controlsChanged_ = false;
    std::string announced_;
    SpeedLimit limit_ = SpeedLimit::None;  // the last teacher's action found the speed at its end
};

std::unique_ptr<Page> page;
std::string text;        // the last string handed to the page
std::string scriptOut;
std::string scriptErr;
int keyValue = 0;

Timer* TimerById(int id) { return page ? page->Timers().ById(id) : nullptr; }

}  // namespace

const TForm1& PageForm() { return page->Form(); }
WebTimerService& PageTimers() { return page->Timers(); }

}  // namespace tarnivel

using tarnivel::page;

extern "C" {

// Builds the model on screen and runs FormCreate.
EMSCRIPTEN_KEEPALIVE void tarnivel_start() {
    if (!page) page = std::make_unique<tarnivel::Page>();
}

// Puts the whole frame on the canvas (the first frame, once the canvas has its size).
EMSCRIPTEN_KEEPALIVE void tarnivel_paint_all() { page->PaintAll(); }

// Whether the last event changed a control (a button, label or slider): the page then
// mirrors them (tarnivel_looks).
EMSCRIPTEN_KEEPALIVE int tarnivel_controls_changed() { return page->ControlsChanged() ? 1 : 0; }

// The controls as JSON, see Page::Controls.
EMSCRIPTEN_KEEPALIVE const char* tarnivel_controls() {
    tarnivel::text = page->Controls();
    return tarnivel::text.c_str();
}

// How the controls look now and the scene's description, as JSON; see Page::Looks.
EMSCRIPTEN_KEEPALIVE const char* tarnivel_looks() {
    tarnivel::text = page->Looks();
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

// What the key `name` (KeyboardEvent.key) with `modifiers` (1 Shift, 2 Ctrl, 4 Alt,
// 8 Meta) means on the page, pressed on a slider (`onSlider`) or elsewhere: the action's
// number, 0 for none; its value is read after with tarnivel_key_value.
EMSCRIPTEN_KEEPALIVE int tarnivel_key(const char* name, int length, int modifiers, int onSlider) {
    const tarnivel::Command command = tarnivel::CommandForKey(
        tarnivel::Platform::Web, onSlider ? tarnivel::KeyScope::Slider : tarnivel::KeyScope::Window,
        tarnivel::KeyNamed(std::string_view(name, static_cast<std::size_t>(length))),
        static_cast<unsigned>(modifiers));
    tarnivel::keyValue = command.value;
    return static_cast<int>(command.action);
}

EMSCRIPTEN_KEEPALIVE int tarnivel_key_value() { return tarnivel::keyValue; }

// The name of the picture the toolbar's "Uložit obrázek" downloads, by the state on show:
// "tarnivel-photovoltaic-1.png".
EMSCRIPTEN_KEEPALIVE const char* tarnivel_picture_name() {
    tarnivel::text = tarnivel::SuggestedFileName(page->Form(), "png");
    return tarnivel::text.c_str();
}

// Whether a held key's repeats are ignored for the action numbered `action` (holding P
// pauses once).
EMSCRIPTEN_KEEPALIVE int tarnivel_ignores_repeat(int action) {
    return action >= 0 && action < tarnivel::kActionCount && tarnivel::IgnoresRepeat(static_cast<tarnivel::Action>(action));
}

// Carries out an action: the model's part (choose an effect, set or step the level), or
// one of the teacher's controls (pause, a step, slower, faster) on the page's timers;
// returns the number of stale rectangles. An action on a control not on show does
// nothing.
EMSCRIPTEN_KEEPALIVE int tarnivel_act(int action, int value) {
    if (action < 0 || action >= tarnivel::kActionCount) return page->Dispatch({});
    const auto what = static_cast<tarnivel::Action>(action);
    if (tarnivel::IsTeacherAction(what)) return page->Teach(what);
    return page->Dispatch(tarnivel::ModelEvent(page->Form(), {what, value}));
}

// The page's speed choice: a slowdown of 1, 2 or 4; returns 0 (and changes nothing) for
// any other.
EMSCRIPTEN_KEEPALIVE int tarnivel_set_slowdown(int factor) { return page->SetSlowdown(factor) ? 1 : 0; }

// The teacher's time and the toolbar's words as JSON; see Page::PaceJson.
EMSCRIPTEN_KEEPALIVE const char* tarnivel_pace() {
    tarnivel::text = page->PaceJson();
    return tarnivel::text.c_str();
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

// Shows the words in the language `code` (cs, de, en, sk) from now on; returns 0 for a
// code without a catalogue, which changes nothing. Texts only: the model is not touched.
EMSCRIPTEN_KEEPALIVE int tarnivel_set_language(const char* code, int length) {
    const tarnivel::Catalogue* language =
        tarnivel::FindCatalogue(std::string_view(code, static_cast<std::size_t>(length)));
    if (language == nullptr) return 0;
    tarnivel::ShowLanguage(*language);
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
EMSCRIPTEN_KEEPALIVE int tarnivel_tick(int id) {
    tarnivel::Timer* timer = tarnivel::TimerById(id);
    if (timer == nullptr) return page->Dispatch({});
    return page->Dispatch([timer] { timer->Tick(); });
}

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
    const int status = runner.Run(std::string_view(script, static_cast<std::size_t>(length)));
    tarnivel::scriptOut = out.Text();
    tarnivel::scriptErr = err.Text();
    return status;
}

EMSCRIPTEN_KEEPALIVE const char* tarnivel_script_out() { return tarnivel::scriptOut.c_str(); }
EMSCRIPTEN_KEEPALIVE const char* tarnivel_script_err() { return tarnivel::scriptErr.c_str(); }
EMSCRIPTEN_KEEPALIVE int tarnivel_script_out_length() { return static_cast<int>(tarnivel::scriptOut.size()); }
EMSCRIPTEN_KEEPALIVE int tarnivel_script_err_length() { return static_cast<int>(tarnivel::scriptErr.size()); }

}  // extern "C"
