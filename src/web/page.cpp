// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/page.h"

#include <emscripten.h>

#include <algorithm>
#include <string>

#include "presentation/about.h"
#include "presentation/menu.h"
#include "presentation/options.h"
#include "presentation/texts.h"

// Text crosses as a pointer and a byte length of UTF-8.
EM_JS(void, tarnivel_js_paint, (const void* pixels, int left, int top, int width, int height),
      { Module["paint"](pixels, left, top, width, height); });
// `mirror` is 1 or 0; Page::ShowChanges() works it out from whether a tick is running and whether
// a control changed.
EM_JS(void, tarnivel_js_show_changes, (int mirror), { Module["page"]["showChanges"](mirror); });
EM_JS(void, tarnivel_js_focus_shown_slider, (), { Module["page"]["focusShownSlider"](); });
EM_JS(void, tarnivel_js_set_title, (const char* title, int length),
      { Module["page"]["setTitle"](UTF8ToString(title, length)); });
EM_JS(void, tarnivel_js_show_pace, (int paused, int slowdown, const char* mark, int length),
      { Module["page"]["showPace"](paused, slowdown, UTF8ToString(mark, length)); });
EM_JS(void, tarnivel_js_show_switches, (int labels, int explanation),
      { Module["page"]["showSwitches"](labels, explanation); });
EM_JS(void, tarnivel_js_show_language, (), { Module["page"]["showLanguage"](); });
EM_JS(void, tarnivel_js_announce, (const char* words, int length),
      { Module["page"]["announce"](UTF8ToString(words, length)); });
// Truth values cross as 1 or 0 in both directions, so whatever the page's function returns is
// narrowed here before C++ compares it with 0.
EM_JS(int, tarnivel_js_full_screen, (), { return Module["page"]["fullScreen"]() ? 1 : 0; });
EM_JS(void, tarnivel_js_set_full_screen, (int on), { Module["page"]["setFullScreen"](on); });
EM_JS(void, tarnivel_js_save_picture, (const char* name, int length),
      { Module["page"]["savePicture"](UTF8ToString(name, length)); });
EM_JS(void, tarnivel_js_share_link, (int effect, int level, int paused, int slowdown, int labels, int explanation),
      { Module["page"]["shareLink"](effect, level, paused, slowdown, labels, explanation); });
EM_JS(void, tarnivel_js_show_about, (const char* caption, int captionLength, const char* text, int textLength),
      { Module["page"]["showAbout"](UTF8ToString(caption, captionLength), UTF8ToString(text, textLength)); });
EM_JS(void, tarnivel_js_show_error, (const char* message, int length),
      { Module["page"]["showError"](UTF8ToString(message, length)); });
EM_JS(void, tarnivel_js_remember, (const char* name, int length, int on),
      { Module["page"]["remember"](UTF8ToString(name, length), on); });
// Read by OpenLesson() for a switch the caller left open; a missing or otherwise falsy answer from
// the page comes back as 0, that is, off.
EM_JS(int, tarnivel_js_remembered, (const char* name, int length),
      { return Module["page"]["remembered"](UTF8ToString(name, length)) ? 1 : 0; });

namespace tarnivel {
namespace {

// The rows composed and handed to the canvas at a time.
constexpr int kStripRows = 32;

// Counts bytes, not characters, as UTF8ToString expects. The length has to travel with the pointer
// because a string_view need not end in a zero byte.
int Length(std::string_view text) { return static_cast<int>(text.size()); }

}  // namespace

// The compositor and the control list are both made from the session's scene, so session_ has to
// be constructed before them. strip_ holds kStripRows rows of the full scene width, the most
// Paint() composes at once.
Page::Page()
    : session_(timers_, *this),
      compositor_(session_.Form().scene, Compositor::Output::CanvasBytes),
      controls_(FormControls(session_.Form().scene)),
      strip_(static_cast<std::size_t>(kSceneWidth) * kStripRows) {
    Form().scene.TakeChanges(changes_);  // the page is built from the state as it is now
    changes_.clear();
}

// ticking_ stays up for the whole call, so that a ShowChanges() made from inside it knows that the
// timer, not the user, caused the change.
void Page::Tick(int id) {
    ticking_ = true;
    if (Timer* timer = timers_.ById(id)) {
        session_.Tick(*timer);
    } else {
        // An id with no timer behind it still goes through the session, with an empty argument and
        // with ticking_ up.
        session_.Dispatch({});
    }
    ticking_ = false;
}

// Negative arguments mean "not given". The switches are set first, then the commands made from the
// lesson's options are performed in the order LessonCommands() gives them.
void Page::OpenLesson(int effect, int level, int paused, int slowdown, int labels, int explanation) {
    for (const SwitchRow& row : SwitchRows()) {
        const int asked = row.which == Switch::Labels ? labels : explanation;
        // For example, 0 turns the switch off and 1 turns it on whatever was remembered, while -1
        // takes the remembered setting.
        const bool on = asked >= 0 ? asked != 0 : tarnivel_js_remembered(row.link.data(), Length(row.link)) != 0;
        session_.SetSwitch(row.which, on, false);
    }
    StartOptions lesson;
    // Effect 0 and level 0 are real choices, hence >= 0; a negative value keeps the default of
    // StartOptions. A slowdown of 0 counts as not given, and a paused of -1 is the same as 0.
    if (effect >= 0) lesson.effect = effect;
    if (level >= 0) lesson.level = level;
    lesson.paused = paused > 0;
    if (slowdown > 0) lesson.slowdown = slowdown;
    for (const Command& command : LessonCommands(lesson)) session_.Perform(command);
}

// After a tick the page mirrors its controls only when one of them changed; after
// anything the user did, always (the description follows the pace too).
void Page::ShowChanges() {
    // Has to come first: Present() works out controlsChanged_, which the next line reads.
    Present();
    tarnivel_js_show_changes(!ticking_ || controlsChanged_ ? 1 : 0);
}

// Takes the scene's changes since the last call and repaints only the areas they made stale.
void Page::Present() {
    changes_.clear();
    // Reset before the early return below, so that a tick without changes does not report the
    // controls of an earlier one.
    controlsChanged_ = false;
    Form().scene.TakeChanges(changes_);
    if (changes_.empty()) return;
    for (const ElementChange& change : changes_) {
        if (IsControl(Form().scene, *change.element)) controlsChanged_ = true;
    }
    stale_.clear();
    StaleRects(changes_, stale_);
    const Rect all{0, 0, kSceneWidth, kSceneHeight};
    for (const Rect& area : stale_) {
        // Clipping also keeps each area no wider than the scene, which strip_ relies on for its
        // size.
        const Rect r = area.Intersected(all);
        if (!r.Empty()) Paint(r);
    }
}

// Expects an area already clipped to the scene. An area with top 10 and height 70 goes out as
// strips at 10 and 42 of 32 rows each, then one at 74 with the last 6.
void Page::Paint(Rect r) {
    for (int top = r.top; top < r.Bottom(); top += kStripRows) {
        const Rect strip{r.left, top, r.width, std::min(kStripRows, r.Bottom() - top)};
        // Rows are packed at the strip's own width, not the scene's. The next round overwrites the
        // same buffer, so the page must have used the pixels by the time the paint call returns.
        compositor_.ComposeInto(strip, strip_.data(), strip.width);
        tarnivel_js_paint(strip_.data(), strip.left, strip.top, strip.width, strip.height);
    }
}

void Page::FocusShownSlider() { tarnivel_js_focus_shown_slider(); }

void Page::SetTitle(std::string_view title) { tarnivel_js_set_title(title.data(), Length(title)); }

void Page::ShowPace(Pace pace) {
    // The text lives only until this method returns; that is enough, as UTF8ToString makes a
    // JavaScript string of it during the call.
    const std::string mark = PaceWords(pace);
    tarnivel_js_show_pace(pace.paused ? 1 : 0, pace.slowdown, mark.data(), Length(mark));
}

void Page::ShowSwitches(const Switches& on) {
    tarnivel_js_show_switches(on.On(Switch::Labels) ? 1 : 0, on.On(Switch::Explanation) ? 1 : 0);
}

void Page::ShowLanguage() { tarnivel_js_show_language(); }

void Page::Announce(std::string_view words) { tarnivel_js_announce(words.data(), Length(words)); }

// Asked of the page at each call; no copy is kept here that could fall out of step with the
// browser.
bool Page::FullScreen() const { return tarnivel_js_full_screen() != 0; }

void Page::SetFullScreen(bool on) { tarnivel_js_set_full_screen(on ? 1 : 0); }

// Named by the state on show: "tarnivel-photovoltaic-1.png".
void Page::SavePicture() {
    const std::string name = SuggestedFileName(Form(), "png");
    tarnivel_js_save_picture(name.data(), Length(name));
}

// Passes the state in the argument order of OpenLesson(). The switches go as 0 or 1, never
// negative, so handing these values to OpenLesson() sets them outright instead of falling back on
// what is remembered.
void Page::ShareLink() {
    const Pace pace = session_.ShownPace();
    tarnivel_js_share_link(static_cast<int>(EffectOnShow(Form())), ShownSlider(Form()).Position(), pace.paused ? 1 : 0,
                           pace.slowdown, session_.On(Switch::Labels) ? 1 : 0,
                           session_.On(Switch::Explanation) ? 1 : 0);
}

void Page::ShowAbout() {
    const std::string_view caption = AboutCaption();
    const std::string text = AboutText(Edition::Web);
    tarnivel_js_show_about(caption.data(), Length(caption), text.data(), Length(text));
}

void Page::ShowError(std::string_view message) { tarnivel_js_show_error(message.data(), Length(message)); }

// Kept under the switch's link parameter ("tarnivel.labels", "tarnivel.explain"), as the
// page has always kept it.
void Page::Remember(const SwitchRow& row, bool on) { tarnivel_js_remember(row.link.data(), Length(row.link), on ? 1 : 0); }

}  // namespace tarnivel
