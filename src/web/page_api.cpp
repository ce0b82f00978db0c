// The C API of the web page. The page owns one model on a WebTimerService, composes its
// frame with the core's Compositor and keeps an RGBA copy of it that the page's canvas
// reads in place. Every event (a click, a slider move, a tick) runs through the model's
// Dispatcher; afterwards only the stale rectangles are composed and handed to the page.
//
// Strings cross as UTF-8: the page reads a returned pointer with UTF8ToString, and
// passes text in as a pointer and a byte length.
#include <emscripten.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "driver/script_runner.h"
#include "model/dispatcher.h"
#include "presentation/teacher_controls.h"
#include "scene/compositor.h"
#include "web/page.h"
#include "web/web_timer_service.h"

// The page shows a toolkit error in its dialog once the event is done with.
EM_JS(void, tarnivel_js_report_error, (const char* message), { Module["reportError"](UTF8ToString(message)); });

namespace tarnivel {
namespace {

// Each slider is named by the label beside it.
constexpr std::pair<std::string_view, std::string_view> kSliderLabels[] = {
    {"ScrollBar1", "Label1"},
    {"ScrollBar2", "Label2"},
};

constexpr TColor kColors[] = {TColor::clBtnFace, TColor::clSilver, TColor::clSkyBlue, TColor::clWhite,
                              TColor::clWindowText};

bool IsControl(const Scene& scene, const Element& e) {
    switch (e.Kind()) {
        case ElementKind::Picture: return false;
        case ElementKind::Label:
        case ElementKind::Slider: return true;
        case ElementKind::Panel: {
            const auto& panel = static_cast<const Panel&>(e);
            return !panel.Caption().empty() || scene.HoldsControls(panel);
        }
    }
    return false;
}

class Page {
public:
    Page()
        : form_(timers_),
          compositor_(form_.scene),
          dispatcher_([](const std::string& message) { tarnivel_js_report_error(message.c_str()); }),
          rgba_(static_cast<std::size_t>(kSceneWidth) * kSceneHeight) {
        form_.FormCreate();
        form_.scene.TakeChanges(changes_);  // the page is built from the state as it is now
        changes_.clear();
        compositor_.ComposeAll();
        const Rect all{0, 0, kSceneWidth, kSceneHeight};
        Convert(all);
        rects_ = {all.left, all.top, all.width, all.height};
    }

    TForm1& Form() { return form_; }
    WebTimerService& Timers() { return timers_; }
    const std::uint32_t* Pixels() const { return rgba_.data(); }
    const int* Rects() const { return rects_.data(); }
    bool ControlsChanged() const { return controlsChanged_; }

    // Runs one event through the dispatcher and composes what it made stale; returns
    // the number of stale rectangles.
    int Dispatch(const std::function<void()>& event) {
        dispatcher_.Run(event);
        return Present();
    }

    // One of the teacher's controls; a step's tick runs through the dispatcher as any tick.
    int Teach(TeacherAction action) {
        const Pace before = PaceOf(timers_);
        Timer* stepped = Perform(action, timers_);
        announced_ = PaceAnnouncement(before, PaceOf(timers_), stepped != nullptr);
        if (stepped == nullptr) return Dispatch([] {});
        return Dispatch([stepped] { stepped->Tick(); });
    }

    bool SetSlowdown(int factor) {
        const Pace before = PaceOf(timers_);
        if (!timers_.SetSlowdown(factor)) return false;
        announced_ = PaceAnnouncement(before, PaceOf(timers_), false);
        return true;
    }

    std::string PaceLine() const {
        const Pace pace = PaceOf(timers_);
        const FormLayout& stored = StoredForm();
        std::string line = std::to_string(pace.paused ? 1 : 0) + '\t' + std::to_string(pace.slowdown) + '\t';
        line += PaceTitle(stored.caption, pace) + '\t' + PaceWords(pace) + '\t';
        line += std::string(RunningAnimationWords(pace)) + '\t' + announced_;
        return line;
    }

private:
    int Present() {
        changes_.clear();
        rects_.clear();
        controlsChanged_ = false;
        form_.scene.TakeChanges(changes_);
        if (changes_.empty()) return 0;
        for (const ElementChange& change : changes_) {
            if (IsControl(form_.scene, *change.element)) controlsChanged_ = true;
        }
        stale_.clear();
        StaleRects(changes_, stale_);
        const Rect all{0, 0, kSceneWidth, kSceneHeight};
        for (const Rect& area : stale_) {
            const Rect r = area.Intersected(all);
            if (r.Empty()) continue;
            compositor_.Compose(r);
            Convert(r);
            rects_.insert(rects_.end(), {r.left, r.top, r.width, r.height});
        }
        return static_cast<int>(rects_.size() / 4);
    }

    // 0xRRGGBB to the canvas's bytes R, G, B, A (little-endian words).
    void Convert(Rect r) {
        const Raster& frame = compositor_.Frame();
        for (int y = r.top; y < r.Bottom(); ++y) {
            std::uint32_t* row = rgba_.data() + static_cast<std::size_t>(y) * kSceneWidth;
            for (int x = r.left; x < r.Right(); ++x) {
                const Rgb c = frame.At(x, y);
                row[x] = 0xff000000u | ((c & 0xffu) << 16) | (c & 0xff00u) | ((c >> 16) & 0xffu);
            }
        }
    }

    WebTimerService timers_;
    TForm1 form_;
    Compositor compositor_;
    Dispatcher dispatcher_;
    std::vector<std::uint32_t> rgba_;
    std::vector<ElementChange> changes_;
    std::vector<Rect> stale_;
    std::vector<int> rects_;
    bool controlsChanged_ = false;
    std::string announced_;
};

std::unique_ptr<Page> page;
std::string text;        // the last string handed to the page
std::string scriptOut;
std::string scriptErr;

// The controls the page builds over the canvas, one tab-separated line each:
//   panel   NAME PARENT LEFT TOP WIDTH HEIGHT BEVELWIDTH
//   button  NAME PARENT LEFT TOP WIDTH HEIGHT BEVELWIDTH CAPTION
//   label   NAME PARENT LEFT TOP WIDTH HEIGHT COLOR
//   slider  NAME PARENT LEFT TOP WIDTH HEIGHT LABEL
// in layout order (a later one lies over an earlier one), then the colours:
//   color   NAME #RRGGBB
std::string Layout(const Scene& scene) {
    std::ostringstream out;
    for (const Element* e : scene.Elements()) {
        if (e->Parent() == nullptr || !IsControl(scene, *e)) continue;
        std::string_view kind;
        std::string extra;
        switch (e->Kind()) {
            case ElementKind::Panel: {
                const auto& panel = static_cast<const Panel&>(*e);
                kind = panel.Caption().empty() ? "panel" : "button";
                extra = std::to_string(panel.BevelWidth());
                if (!panel.Caption().empty()) extra += '\t' + panel.Caption();
                break;
            }
            case ElementKind::Label:
                kind = "label";
                extra = ColorName(static_cast<const Label&>(*e).Color());
                break;
            case ElementKind::Slider:
                kind = "slider";
                for (const auto& [slider, label] : kSliderLabels) {
                    if (slider == e->Name()) extra = label;
                }
                break;
            case ElementKind::Picture: break;
        }
        out << kind << '\t' << e->Name() << '\t' << e->Parent()->Name() << '\t' << e->Left() << '\t' << e->Top()
            << '\t' << e->Width() << '\t' << e->Height() << '\t' << extra << '\n';
    }
    for (TColor color : kColors) {
        char rgb[8];
        std::snprintf(rgb, sizeof rgb, "#%06x", static_cast<unsigned>(ColorRgb(color)));
        out << "color\t" << ColorName(color) << '\t' << rgb << '\n';
    }
    return out.str();
}

Timer* TimerById(int id) { return page ? page->Timers().ById(id) : nullptr; }

}  // namespace

const TForm1& PageForm() { return page->Form(); }

}  // namespace tarnivel

using tarnivel::page;

extern "C" {

// Builds the model on screen, runs FormCreate and composes the first frame; returns the
// RGBA frame (865 x 441 x 4 bytes), which stays in place for the life of the page.
EMSCRIPTEN_KEEPALIVE const std::uint32_t* tarnivel_start() {
    if (!page) page = std::make_unique<tarnivel::Page>();
    return page->Pixels();
}

// The stale rectangles of the last event: left, top, width, height each.
EMSCRIPTEN_KEEPALIVE const int* tarnivel_rects() { return page->Rects(); }

// Whether the last event changed a control (a button, label or slider): the page then
// mirrors them from the state block.
EMSCRIPTEN_KEEPALIVE int tarnivel_controls_changed() { return page->ControlsChanged() ? 1 : 0; }

// A completed click on an effect button: 2 for Panel2, 3 for Panel3. Returns the number
// of stale rectangles; a click on a hidden button does nothing.
EMSCRIPTEN_KEEPALIVE int tarnivel_click(int panel) {
    tarnivel::TForm1& form = page->Form();
    tarnivel::Panel* button = panel == 2 ? &form.Panel2 : panel == 3 ? &form.Panel3 : nullptr;
    if (button == nullptr || !button->Showing()) return page->Dispatch([] {});
    return page->Dispatch([button] { button->Click(); });
}

// The user moved a slider (1 for ScrollBar1, 2 for ScrollBar2) to `position`.
EMSCRIPTEN_KEEPALIVE int tarnivel_slide(int slider, int position) {
    tarnivel::TForm1& form = page->Form();
    tarnivel::ScrollBar* bar = slider == 1 ? &form.ScrollBar1 : slider == 2 ? &form.ScrollBar2 : nullptr;
    if (bar == nullptr || !bar->Showing() || position < tarnivel::ScrollBar::Min ||
        position > tarnivel::ScrollBar::Max) {
        return page->Dispatch([] {});
    }
    return page->Dispatch([bar, position] { bar->SetPosition(position); });
}

// A period of the timer the scheduler knows as `id` came due.
EMSCRIPTEN_KEEPALIVE int tarnivel_tick(int id) {
    tarnivel::Timer* timer = tarnivel::TimerById(id);
    if (timer == nullptr) return page->Dispatch([] {});
    return page->Dispatch([timer] { timer->Tick(); });
}

EMSCRIPTEN_KEEPALIVE void tarnivel_fail_next_timer_starts(int count) { page->Timers().FailNextStarts(count); }

// The teacher's controls (presentation/teacher_controls.h). The action of a typed
// character (a Unicode code point), or -1 when it is none.
EMSCRIPTEN_KEEPALIVE int tarnivel_key_action(int typed) {
    const auto action = tarnivel::TeacherActionOf(static_cast<char32_t>(typed));
    return action ? static_cast<int>(*action) : -1;
}

// Carries out action 0 (pause or resume), 1 (one step: a tick of the running timer, as
// the driver's `tick`), 2 (slower) or 3 (faster); returns the number of stale rectangles.
EMSCRIPTEN_KEEPALIVE int tarnivel_teach(int action) {
    if (action < 0 || action > static_cast<int>(tarnivel::TeacherAction::Faster)) return page->Dispatch([] {});
    return page->Teach(static_cast<tarnivel::TeacherAction>(action));
}

// The page's speed choice: a slowdown of 1, 2 or 4; returns 0 (and changes nothing) for
// any other.
EMSCRIPTEN_KEEPALIVE int tarnivel_set_slowdown(int factor) { return page->SetSlowdown(factor) ? 1 : 0; }

// The teacher's time as the page shows it, one line of tab-separated fields: paused (0
// or 1), slowdown, the page's title, the state in words, how the description says a
// running animation goes, and what the last action announced.
EMSCRIPTEN_KEEPALIVE const char* tarnivel_pace() {
    tarnivel::text = page->PaceLine();
    return tarnivel::text.c_str();
}

// The captions of the page's toolbar, one "KEY<TAB>WORDS" line each.
EMSCRIPTEN_KEEPALIVE const char* tarnivel_teacher_words() {
    using tarnivel::TeacherText;
    std::ostringstream out;
    const std::pair<const char*, TeacherText> words[] = {
        {"toolbar", TeacherText::Toolbar}, {"pause", TeacherText::Pause}, {"resume", TeacherText::Resume},
        {"step", TeacherText::Step},       {"speed", TeacherText::Speed},
    };
    for (const auto& [key, text] : words) out << key << '\t' << tarnivel::Text(text) << '\n';
    for (const int slowdown : tarnivel::PacedTimerService::kSlowdowns) {
        out << "speed" << slowdown << '\t' << tarnivel::SpeedCaption(slowdown) << '\n';
    }
    tarnivel::text = out.str();
    return tarnivel::text.c_str();
}

// The state block of the model on screen, in the driver's format.
EMSCRIPTEN_KEEPALIVE const char* tarnivel_state() {
    std::ostringstream out;
    tarnivel::PrintState(page->Form(), out);
    tarnivel::text = out.str();
    return tarnivel::text.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* tarnivel_layout() {
    tarnivel::text = tarnivel::Layout(page->Form().scene);
    return tarnivel::text.c_str();
}

// Runs a driver script on a fresh model with a virtual clock of its own, as
// tarnivel-script does; returns its exit status, the two streams are read after.
EMSCRIPTEN_KEEPALIVE int tarnivel_run_script(const char* script, int length) {
    std::istringstream in(std::string(script, static_cast<std::size_t>(length)));
    std::ostringstream out, err;
    tarnivel::ScriptRunner runner(out, err, nullptr, "not available in the browser");
    const int status = runner.Run(in);
    tarnivel::scriptOut = out.str();
    tarnivel::scriptErr = err.str();
    return status;
}

EMSCRIPTEN_KEEPALIVE const char* tarnivel_script_out() { return tarnivel::scriptOut.c_str(); }
EMSCRIPTEN_KEEPALIVE const char* tarnivel_script_err() { return tarnivel::scriptErr.c_str(); }
EMSCRIPTEN_KEEPALIVE int tarnivel_script_out_length() { return static_cast<int>(tarnivel::scriptOut.size()); }
EMSCRIPTEN_KEEPALIVE int tarnivel_script_err_length() { return static_cast<int>(tarnivel::scriptErr.size()); }

}  // extern "C"
