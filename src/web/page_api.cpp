// The C API of the web page. The page owns one model on a WebTimerService. Every event
// (a click, a slider move, a tick) runs through the model's Dispatcher; afterwards only
// the stale rectangles are composed, a strip of rows at a time, in the canvas's byte
// order (R, G, B, A) into one small buffer that the page's canvas takes each strip from
// (Module.paint). No whole frame is kept: the first frame touches 110 KB, not 1.5 MB.
//
// Strings cross as UTF-8: the page reads a returned pointer with UTF8ToString, and
// passes text in as a pointer and a byte length.
#include <emscripten.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "driver/script_runner.h"
#include "model/dispatcher.h"
#include "scene/compositor.h"
#include "web/page.h"
#include "web/web_timer_service.h"

// The page shows a toolkit error in its dialog once the event is done with.
EM_JS(void, tarnivel_js_report_error, (const char* message), { Module["reportError"](UTF8ToString(message)); });

// The page puts a composed strip on its canvas at (left, top).
EM_JS(void, tarnivel_js_paint, (const void* pixels, int left, int top, int width, int height),
      { Module["paint"](pixels, left, top, width, height); });

namespace tarnivel {
namespace {

// Each slider is named by the label beside it.
constexpr std::pair<std::string_view, std::string_view> kSliderLabels[] = {
    {"ScrollBar1", "Label1"},
    {"ScrollBar2", "Label2"},
};

// The rows composed and handed to the canvas at a time.
constexpr int kStripRows = 32;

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
          compositor_(form_.scene, Compositor::Output::CanvasBytes),
          dispatcher_([](const std::string& message) { tarnivel_js_report_error(message.c_str()); }),
          strip_(static_cast<std::size_t>(kSceneWidth) * kStripRows) {
        form_.FormCreate();
        form_.scene.TakeChanges(changes_);  // the page is built from the state as it is now
        changes_.clear();
    }

    // Puts the whole frame on the canvas.
    void PaintAll() { Paint({0, 0, kSceneWidth, kSceneHeight}); }

    TForm1& Form() { return form_; }
    WebTimerService& Timers() { return timers_; }
    bool ControlsChanged() const { return controlsChanged_; }

    // Runs one event through the dispatcher and puts what it made stale on the canvas;
    // returns the number of stale rectangles.
    int Dispatch(const std::function<void()>& event) {
        dispatcher_.Run(event);
        return Present();
    }

private:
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
    std::vector<ElementChange> changes_;
    std::vector<Rect> stale_;
    std::vector<Rgb> strip_;
    bool controlsChanged_ = false;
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
    std::string out;
    const auto field = [&out](int n) {
        char digits[12];
        out += '\t';
        out.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
    };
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
        out += kind;
        out += '\t';
        out += e->Name();
        out += '\t';
        out += e->Parent()->Name();
        field(e->Left());
        field(e->Top());
        field(e->Width());
        field(e->Height());
        out += '\t';
        out += extra;
        out += '\n';
    }
    for (TColor color : kColors) {
        static constexpr char kHex[] = "0123456789abcdef";
        const Rgb rgb = ColorRgb(color);
        out += "color\t";
        out += ColorName(color);
        out += "\t#";
        for (int shift = 20; shift >= 0; shift -= 4) out += kHex[(rgb >> shift) & 15];
        out += '\n';
    }
    return out;
}

Timer* TimerById(int id) { return page ? page->Timers().ById(id) : nullptr; }

}  // namespace

const TForm1& PageForm() { return page->Form(); }

}  // namespace tarnivel

using tarnivel::page;

extern "C" {

// Builds the model on screen, runs FormCreate and puts the first frame on the canvas.
EMSCRIPTEN_KEEPALIVE void tarnivel_start() {
    if (page) return;
    page = std::make_unique<tarnivel::Page>();
    page->PaintAll();
}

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

// The state block of the model on screen, in the driver's format.
EMSCRIPTEN_KEEPALIVE const char* tarnivel_state() {
    tarnivel::text.clear();
    tarnivel::PrintState(page->Form(), tarnivel::text);
    return tarnivel::text.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* tarnivel_layout() {
    tarnivel::text = tarnivel::Layout(page->Form().scene);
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
