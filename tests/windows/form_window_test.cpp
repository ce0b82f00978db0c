// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Win32 window over the model, in this process under Wine: what a screen reader
// gets through MSAA (the scene's name, role and description, the effect buttons'
// pressed state, the sliders' names and value words) as clicks and scroll bar requests
// reach the handlers the way the controls send them; the labels and the explanation's
// strip as L, V and the menu switch them, and the explanation's name change; in full
// screen the pace mark, and the frame's size on the way back.
#include <gtest/gtest.h>

#include <windows.h>
#include <oleacc.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "presentation/catalogue.h"
#include "presentation/description.h"
#include "presentation/explanation.h"
#include "presentation/fit.h"
#include "presentation/labels.h"
#include "presentation/menu.h"
#include "presentation/teacher_controls.h"
#include "windows/accessible.h"
#include "windows/form_window.h"

namespace tarnivel {
namespace {

struct Answers {
    long role = 0;
    std::string name, value, description;
    long state = 0;
};

std::string Take(BSTR text) {
    if (text == nullptr) return {};
    const std::string out = Narrow(std::wstring_view(text, SysStringLen(text)));
    SysFreeString(text);
    return out;
}

// What AccessibleObjectFromWindow gives a screen reader, as it asks: WM_GETOBJECT.
Answers Ask(HWND window) {
    IAccessible* object = nullptr;
    EXPECT_HRESULT_SUCCEEDED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), kAccessibleId,
                                                        reinterpret_cast<void**>(&object)));
    Answers answers;
    if (object == nullptr) return answers;
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR text = nullptr;
    if (object->get_accName(self, &text) == S_OK) answers.name = Take(text);
    text = nullptr;
    if (object->get_accValue(self, &text) == S_OK) answers.value = Take(text);
    text = nullptr;
    if (object->get_accDescription(self, &text) == S_OK) answers.description = Take(text);
    VARIANT role, state;
    VariantInit(&role);
    VariantInit(&state);
    if (object->get_accRole(self, &role) == S_OK && role.vt == VT_I4) answers.role = role.lVal;
    if (object->get_accState(self, &state) == S_OK && state.vt == VT_I4) answers.state = state.lVal;
    object->Release();
    return answers;
}

// What `window` shows in `area` of its client area, top-down 0x00RRGGBB.
std::vector<std::uint32_t> ShownPixels(HWND window, const RECT& area) {
    const int width = area.right - area.left, height = area.bottom - area.top;
    std::vector<std::uint32_t> shown(static_cast<std::size_t>(width) * height);
    const HDC screen = GetDC(window);
    const HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
    GdiFlush();
    std::memcpy(shown.data(), bits, shown.size() * 4);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, screen);
    return shown;
}

// A window's place in `parent`'s client area.
RECT PlaceIn(HWND window, HWND parent) {
    RECT r{};
    GetWindowRect(window, &r);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// How many pixels of `area` (in the window `shown` was taken from) differ from the rows
// of `drawn` from `drawnTop` on, leaving out those in `skip`.
int Differing(const Raster& drawn, int drawnTop, const std::vector<std::uint32_t>& shown, const RECT& area,
              const std::vector<RECT>& skip = {}) {
    int differences = 0;
    const int width = area.right - area.left;
    for (int y = 0; y < area.bottom - area.top; ++y) {
        for (int x = 0; x < width; ++x) {
            const POINT at{area.left + x, area.top + y};
            if (std::any_of(skip.begin(), skip.end(), [&](const RECT& r) { return PtInRect(&r, at) != FALSE; })) continue;
            const std::uint32_t want = drawn.pixels[static_cast<std::size_t>(drawnTop + y) * drawn.width + x];
            differences += ((want ^ shown[static_cast<std::size_t>(y) * width + x]) & 0xffffffu) != 0;
        }
    }
    return differences;
}

int Brightness(std::uint32_t pixel) { return ((pixel >> 16) & 0xff) + ((pixel >> 8) & 0xff) + (pixel & 0xff); }

class FormWindowTest : public testing::Test {
protected:
    FormWindowTest() : window(GetModuleHandleW(nullptr), FormWindow::Options{}) { CoInitialize(nullptr); }
    ~FormWindowTest() override { CoUninitialize(); }

    HWND Control(const char* name) { return window.ControlWindow(name); }
    // What the control sends its parent: a click, a scroll bar request.
    void Click(const char* button) {
        const HWND control = Control(button);
        SendMessageW(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), BN_CLICKED),
                     reinterpret_cast<LPARAM>(control));
    }
    void Scroll(const char* slider, int request) {
        const HWND control = Control(slider);
        SendMessageW(GetParent(control), WM_HSCROLL, MAKEWPARAM(request, 0), reinterpret_cast<LPARAM>(control));
    }

    // A typed character as the message loop hands it to the window; a held key's
    // repeats have bit 30 of lParam set (the key was down before).
    bool Type(wchar_t character, bool repeated = false) {
        const LPARAM keyData = 1 | (repeated ? LPARAM{1} << 30 : 0);
        MSG message{window.Frame(), WM_CHAR, static_cast<WPARAM>(character), keyData, 0, {0, 0}};
        return window.PreTranslate(message);
    }
    // A key the window's accelerator table has (F11, Escape).
    bool Key(UINT virtualKey) {
        MSG message{window.Frame(), WM_KEYDOWN, virtualKey, 1, 0, {0, 0}};
        return window.PreTranslate(message);
    }
    std::string Title() { return TextOf(window.Frame()); }
    static std::string TextOf(HWND w) {
        wchar_t text[256] = L"";
        GetWindowTextW(w, text, 256);
        return Narrow(text);
    }
    // Every window of the frame painted as it is now.
    void Painted() {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
        RedrawWindow(window.Frame(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
    SIZE OuterSize() {
        RECT r{};
        GetWindowRect(window.Frame(), &r);
        return {r.right - r.left, r.bottom - r.top};
    }

    FormWindow window;
};

TEST_F(FormWindowTest, TheSceneIsANamedAnimationDescribedAsItChanges) {
    Answers scene = Ask(window.SceneWindow());
    EXPECT_EQ(scene.role, ROLE_SYSTEM_ANIMATION);
    EXPECT_EQ(scene.name, "Pásový diagram přechodu PN");
    EXPECT_EQ(scene.description, "Fotovoltaický jev, osvětlení 0, animace stojí.");
    Scroll("ScrollBar1", SB_LINERIGHT);
    EXPECT_EQ(Ask(window.SceneWindow()).description, "Fotovoltaický jev, osvětlení 1, animace běží.");
    Click("Panel3");
    Scroll("ScrollBar2", SB_RIGHT);  // a jump from 0 to 1,9 V passes 1,7 V: the animation runs
    EXPECT_EQ(Ask(window.SceneWindow()).description, "Elektroluminiscenční jev, napětí 1,9 V, animace běží.");
    EXPECT_TRUE(window.Form().Timer1.Enabled());
    Scroll("ScrollBar2", SB_LINELEFT);
    EXPECT_EQ(Ask(window.SceneWindow()).description, "Elektroluminiscenční jev, napětí 1,7 V, animace běží.");
}

TEST_F(FormWindowTest, EffectButtonsReadAsPressedWhileTheirEffectIsOnShow) {
    struct Case {
        const char* click;
        bool photovoltaicPressed;
    };
    for (const Case& c : {Case{nullptr, true}, Case{"Panel3", false}, Case{"Panel3", false}, Case{"Panel2", true}}) {
        if (c.click != nullptr) Click(c.click);
        const Answers panel2 = Ask(Control("Panel2"));
        const Answers panel3 = Ask(Control("Panel3"));
        EXPECT_EQ(panel2.role, ROLE_SYSTEM_PUSHBUTTON);
        EXPECT_EQ(panel2.name, "fotovoltaický jev");
        EXPECT_EQ(panel3.name, "elektroluminiscenční jev");
        EXPECT_EQ((panel2.state & STATE_SYSTEM_PRESSED) != 0, c.photovoltaicPressed) << (c.click ? c.click : "start");
        EXPECT_EQ((panel3.state & STATE_SYSTEM_PRESSED) != 0, !c.photovoltaicPressed) << (c.click ? c.click : "start");
    }
}

// Every request a Windows scroll bar makes, from each position: the model's position,
// the label and the words a screen reader hears.
TEST_F(FormWindowTest, ScrollBarRequestsMoveTheSliderAndItsWords) {
    struct Case {
        int request;
        int position;
        const char* value;
    };
    const Case cases[] = {
        {SB_LINERIGHT, 1, "1"}, {SB_PAGERIGHT, 2, "2"}, {SB_LINERIGHT, 2, "2"}, {SB_LINELEFT, 1, "1"},
        {SB_LEFT, 0, "0"},      {SB_LINELEFT, 0, "0"},  {SB_RIGHT, 2, "2"},     {SB_PAGELEFT, 1, "1"},
    };
    for (const Case& c : cases) {
        Scroll("ScrollBar1", c.request);
        EXPECT_EQ(window.Form().ScrollBar1.Position(), c.position) << c.request;
        EXPECT_EQ(GetScrollPos(Control("ScrollBar1"), SB_CTL), c.position);
        const Answers slider = Ask(Control("ScrollBar1"));
        EXPECT_EQ(slider.name, "osvětlení");
        EXPECT_EQ(slider.value, c.value);
    }
    Click("Panel3");
    EXPECT_FALSE(IsWindowVisible(Control("ScrollBar1")));
    Scroll("ScrollBar2", SB_LINERIGHT);
    EXPECT_EQ(Ask(Control("ScrollBar2")).name, "napětí");
    EXPECT_EQ(Ask(Control("ScrollBar2")).value, "1,7 V");
    wchar_t label[64] = L"";
    GetWindowTextW(Control("Label2"), label, 64);
    EXPECT_EQ(Narrow(label), "napětí: 1,7V");
}

// P holds the animation, '.' gives one tick, '-' slows it, '+' at full speed has nowhere
// to go: the title and the scene's description say so; the model's timer is untouched.
TEST_F(FormWindowTest, TeacherKeysHoldStepAndSlowTheAnimation) {
    Scroll("ScrollBar1", SB_LINERIGHT);
    ASSERT_TRUE(window.Form().Timer2.Enabled());
    EXPECT_EQ(Title(), "Tarnivel");
    EXPECT_TRUE(Type(L'p'));
    EXPECT_EQ(Title(), PaceTitle("Tarnivel", {true, 1}));
    EXPECT_EQ(Ask(window.SceneWindow()).description, SceneDescription(window.Form(), {true, 1}));
    const int phase = window.Form().Phase;
    EXPECT_TRUE(Type(L'.'));
    EXPECT_EQ(window.Form().Phase, (phase + 1) % 8);
    EXPECT_TRUE(Type(L'-'));
    EXPECT_EQ(Title(), PaceTitle("Tarnivel", {true, 2}));
    EXPECT_TRUE(Type(L'P'));
    EXPECT_TRUE(Type(L'+'));
    EXPECT_EQ(Title(), "Tarnivel");
    EXPECT_TRUE(window.Form().Timer2.Enabled());
    EXPECT_EQ(window.Form().Timer2.Interval(), 100);
    Type(L'x');  // no key of the table: nothing changes
    EXPECT_EQ(Title(), "Tarnivel");
    EXPECT_TRUE(Type(L'+'));  // at full speed already: the title says so until the next action
    EXPECT_EQ(Title(), "Tarnivel – nejvyšší rychlost");
    EXPECT_TRUE(Type(L'p'));
    EXPECT_EQ(Title(), "Tarnivel – pozastaveno");
}

// Held, P pauses once: its repeats are swallowed, not run again.
TEST_F(FormWindowTest, AHeldPPausesOnce) {
    Scroll("ScrollBar1", SB_LINERIGHT);
    EXPECT_TRUE(Type(L'p'));
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Type(L'p', true));
    EXPECT_EQ(Title(), PaceTitle("Tarnivel", {true, 1}));
    // Other keys do repeat: held, '-' walks down to the slowest speed.
    EXPECT_TRUE(Type(L'-'));
    EXPECT_TRUE(Type(L'-', true));
    EXPECT_EQ(Title(), PaceTitle("Tarnivel", {true, 4}));
}

// Full screen on 1920 x 1080 the form is exactly at 2. Maximized with the room of a 1366 x
// 768 projector, it fills the width, drawn at 2 and reduced smoothly: each scene pixel
// of a one-pixel line, at its centre on the screen, is nearer the line's colour than
// the background's.
TEST_F(FormWindowTest, MaximizedOnAProjectorTheFormFillsItSharply) {
    window.Show(SW_SHOWNORMAL);
    const auto clientOf = [&](int width, int height) {
        RECT outer{}, client{};
        GetWindowRect(window.Frame(), &outer);
        GetClientRect(window.Frame(), &client);
        SetWindowPos(window.Frame(), nullptr, 0, 0, width + (outer.right - outer.left) - client.right,
                     height + (outer.bottom - outer.top) - client.bottom, SWP_NOZORDER | SWP_NOACTIVATE);
        GetClientRect(window.Frame(), &client);
        EXPECT_EQ(client.right, width);
        EXPECT_EQ(client.bottom, height);
    };
    // F11: full screen on the 1920 x 1080 screen of the tests.
    const auto pressF11 = [&] {
        MSG key{window.Frame(), WM_KEYDOWN, VK_F11, 1, 0, {0, 0}};
        EXPECT_TRUE(window.PreTranslate(key));
    };
    pressF11();
    RECT client{};
    GetClientRect(window.Frame(), &client);
    ASSERT_EQ(client.right, 1920);
    EXPECT_EQ(window.Scale(), 2);
    EXPECT_EQ(window.ShownSize(), (PixelSize{2 * 865, 2 * 441}));
    pressF11();

    ShowWindow(window.Frame(), SW_MAXIMIZE);
    clientOf(1366, 768);
    ASSERT_TRUE(IsZoomed(window.Frame()));
    EXPECT_EQ(window.Scale(), 2);
    EXPECT_EQ(window.ShownSize(), (PixelSize{1366, 696}));
    RECT scene{};
    GetClientRect(window.SceneWindow(), &scene);
    EXPECT_EQ(scene.right, 1366);
    UpdateWindow(window.SceneWindow());
    const int width = scene.right;
    const std::vector<std::uint32_t> shown = ShownPixels(window.SceneWindow(), scene);

    const Raster& picture = window.Picture();
    const auto at = [&](int x, int y) { return picture.pixels[static_cast<std::size_t>(y) * picture.width + x] & 0xffffffu; };
    const auto distance = [](std::uint32_t p, std::uint32_t q) {
        int most = 0;
        for (const int shift : {0, 8, 16}) most = std::max(most, std::abs(int((p >> shift) & 0xff) - int((q >> shift) & 0xff)));
        return most;
    };
    const double f = 1366.0 / 865;
    int lines = 0, lost = 0;
    for (int y = 1; y < 320; ++y) {
        for (int x = 1; x < picture.width - 1; ++x) {
            const std::uint32_t c = at(x, y);
            for (const auto& [a, b] : {std::pair{at(x - 1, y), at(x + 1, y)}, std::pair{at(x, y - 1), at(x, y + 1)}}) {
                if (a != b || a == c) continue;
                ++lines;
                const std::uint32_t s = shown[static_cast<std::size_t>((y + 0.5) * f) * width + static_cast<std::size_t>((x + 0.5) * f)] & 0xffffffu;
                if (distance(s, c) >= distance(s, a)) ++lost;
            }
        }
    }
    EXPECT_GT(lines, 100);
    EXPECT_EQ(lost, 0) << "of " << lines << " line pixels";
}

// Maximized on a projector with the explanation on, the fit counts the strip: the form is
// reduced to the room's height, the strip sits right under the reduced scene to the
// bottom, the labels ink inside the scene, and the picture is the form as shown.
TEST_F(FormWindowTest, ReducedTheStripAndTheLabelsGoWithTheForm) {
    window.Show(SW_SHOWNORMAL);
    Click("Panel3");   // a band picture on show, and with it the labels
    EXPECT_TRUE(Type(L'v'));
    EXPECT_TRUE(Type(L'l'));
    Painted();
    ShowWindow(window.Frame(), SW_MAXIMIZE);
    RECT outer{}, client{};
    GetWindowRect(window.Frame(), &outer);
    GetClientRect(window.Frame(), &client);
    SetWindowPos(window.Frame(), nullptr, 0, 0, 1366 + (outer.right - outer.left) - client.right,
                 768 + (outer.bottom - outer.top) - client.bottom, SWP_NOZORDER | SWP_NOACTIVATE);
    const FitPlan plan = PlanFit({1366, 768});
    ASSERT_TRUE(plan.Reduced());
    EXPECT_EQ(window.ShownSize(), plan.size);
    RECT scene{};
    GetClientRect(window.SceneWindow(), &scene);
    EXPECT_EQ(scene.right, plan.size.width);
    EXPECT_NEAR(scene.bottom, plan.size.height, 1);
    RECT strip{};
    GetWindowRect(window.ExplanationWindow(), &strip);
    MapWindowPoints(nullptr, window.SceneWindow(), reinterpret_cast<POINT*>(&strip), 2);
    EXPECT_EQ(strip.top, 441 * plan.size.width / 865);
    EXPECT_EQ(strip.bottom, scene.bottom);
    EXPECT_EQ(strip.right, scene.right);

    const Raster picture = window.ClientImage();
    ASSERT_EQ(picture.width, scene.right);
    ASSERT_EQ(picture.height, scene.bottom);
    const auto inked = [&](int top, int bottom) {
        int dark = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const std::uint32_t p = picture.pixels[static_cast<std::size_t>(y) * picture.width + x];
                dark += ((p >> 16) & 0xff) + ((p >> 8) & 0xff) + (p & 0xff) < 3 * 64;
            }
        }
        return dark;
    };
    EXPECT_GT(inked(strip.top, strip.bottom), 100);
    // On the screen the strip is the strip as drawn at this size: nothing is left of the
    // smaller one it was before.
    Painted();
    EXPECT_EQ(Differing(picture, strip.top, ShownPixels(window.SceneWindow(), strip), strip), 0);
    ASSERT_FALSE(LabelsOnShow(window.Form(), window.Scale()).texts.empty());
    EXPECT_TRUE(Type(L'l'));
    EXPECT_FALSE(window.Labelled());
    const Raster plain = window.ClientImage();
    ASSERT_EQ(plain.pixels.size(), picture.pixels.size());
    int labelled = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(picture.width) * strip.top; ++i) {
        labelled += plain.pixels[i] != picture.pixels[i];
    }
    EXPECT_GT(labelled, 100);
    EXPECT_TRUE(Type(L'v'));   // both off again, as the next start remembers them
    ShowWindow(window.Frame(), SW_RESTORE);
}

// Where the title cannot be seen (full screen) the pace mark says what it would, only
// while the animation is held or slowed: dark letters on a light box, at least 20 rows
// high on 768 rows (more on more), never over the scene or its panel, with the strip or
// without. Every place it leaves is painted again, and nothing of the form at its
// earlier size stays: on the screen the form is the form as the window draws it.
TEST_F(FormWindowTest, ThePaceMarkStandsWhereTheTitleCannotBeSeen) {
    window.Show(SW_SHOWNORMAL);
    EXPECT_TRUE(Type(L'p'));
    Painted();
    EXPECT_FALSE(IsWindowVisible(window.MarkWindow()));   // the title says it
    for (const bool strip : {true, false}) {
        if (window.Explained() != strip) { EXPECT_TRUE(Type(L'v')); }
        Painted();   // what the window showed before, for the system to keep if it would
        EXPECT_TRUE(Key(VK_F11));
        ASSERT_TRUE(window.IsFullScreen());
        RECT client{};
        GetClientRect(window.Frame(), &client);
        struct Step {
            wchar_t key;
            const char* words;
        };
        const Step steps[] = {{0, "pozastaveno"},      {L'-', "pozastaveno, zpomaleno 2x"},
                              {L'p', "zpomaleno 2x"},  {L'+', ""},
                              {L'+', "nejvyšší rychlost"}, {L'p', "pozastaveno"}};
        for (const Step& step : steps) {
            const std::string where = std::string(strip ? "strip, " : "") + step.words;
            if (step.key != 0) { EXPECT_TRUE(Type(step.key)); }
            Painted();
            const HWND mark = window.MarkWindow();
            EXPECT_EQ(window.Session().MarkWords(), step.words) << where;
            EXPECT_EQ(IsWindowVisible(mark) != FALSE, *step.words != '\0') << where;
            const RECT at = PlaceIn(mark, window.Frame());
            const RECT scene = PlaceIn(window.SceneWindow(), window.Frame());
            const RECT form{scene.left, scene.top, scene.right,
                            scene.top + window.ShownSize().width * 441 / 865};
            if (IsWindowVisible(mark)) {
                EXPECT_EQ(TextOf(mark), step.words) << where;
                EXPECT_GE(at.bottom - at.top, 20 * client.bottom / 768) << where;
                RECT both{};
                EXPECT_FALSE(IntersectRect(&both, &at, &form)) << where;
                EXPECT_TRUE(IntersectRect(&both, &at, &client) && EqualRect(&both, &at)) << where;
                int dark = 0, light = 0;
                for (const std::uint32_t pixel : ShownPixels(window.Frame(), at)) {
                    dark += Brightness(pixel) < 3 * 64;
                    light += Brightness(pixel) > 3 * 200;
                }
                EXPECT_GT(dark, 30) << where;
                EXPECT_GT(light, (at.right - at.left) * (at.bottom - at.top) / 2) << where;
            }
            // The form as the window draws it, on the screen but for the mark and the
            // focused scroll bar (Wine blinks its thumb): no piece of the form at its size
            // before, no line of a bevel left where it was.
            std::vector<RECT> skip{PlaceIn(window.ControlWindow("ScrollBar1"), window.Frame())};
            if (IsWindowVisible(mark)) skip.push_back(at);
            EXPECT_EQ(Differing(window.ClientImage(), 0, ShownPixels(window.Frame(), scene), scene, skip), 0) << where;
        }
        EXPECT_TRUE(Key(VK_ESCAPE));
        Painted();
        EXPECT_FALSE(IsWindowVisible(window.MarkWindow()));
    }
    EXPECT_TRUE(Type(L'p'));
    EXPECT_EQ(window.Session().MarkWords(), "");
}

// With the strip switched while in full screen or maximized, the frame comes back at the
// size of the form it now holds, not at the size it left at.
TEST_F(FormWindowTest, TheFrameComesBackAtTheSizeOfTheFormItHoldsNow) {
    window.Show(SW_SHOWNORMAL);
    const SIZE plain = OuterSize();
    ASSERT_TRUE(Type(L'v'));
    const SIZE tall = OuterSize();
    ASSERT_TRUE(Type(L'v'));
    EXPECT_EQ(tall.cy - plain.cy, ExplanationHeight() * window.Scale());
    struct Case {
        const char* name;
        std::function<void()> enter, leave;
    };
    const Case cases[] = {
        {"full screen", [&] { EXPECT_TRUE(Key(VK_F11)); }, [&] { EXPECT_TRUE(Key(VK_ESCAPE)); }},
        {"maximized", [&] { ShowWindow(window.Frame(), SW_MAXIMIZE); }, [&] { ShowWindow(window.Frame(), SW_RESTORE); }},
    };
    for (const Case& c : cases) {
        for (const bool stripAtStart : {true, false}) {
            const std::string where = std::string(c.name) + (stripAtStart ? ", strip gone" : ", strip come");
            if (stripAtStart) { EXPECT_TRUE(Type(L'v')); }
            c.enter();
            EXPECT_TRUE(Type(L'v'));
            c.leave();
            const SIZE now = OuterSize();
            const SIZE wanted = stripAtStart ? plain : tall;
            EXPECT_EQ(now.cx, wanted.cx) << where;
            EXPECT_EQ(now.cy, wanted.cy) << where;
            RECT scene{};
            GetClientRect(window.SceneWindow(), &scene);
            EXPECT_EQ(scene.bottom, (stripAtStart ? 441 : 441 + ExplanationHeight()) * window.Scale()) << where;
            if (!stripAtStart) { EXPECT_TRUE(Type(L'v')); }   // off again, as the next start remembers it
        }
    }
    EXPECT_FALSE(window.Explained());
}

// The context menu is the teacher's menu for Windows, entry for entry, in every language
// and both paces: each caption with its key after a tab, the separators, the speeds (the
// one on show checked) and the language submenu.
TEST_F(FormWindowTest, TheMenuIsTheTeachersMenu) {
    const auto textOf = [](HMENU menu, UINT i) {
        wchar_t text[128] = L"";
        GetMenuStringW(menu, i, text, 128, MF_BYPOSITION);
        return Narrow(text);
    };
    for (const Catalogue& language : Catalogues()) {
        window.SetLanguage(language);
        for (const bool paused : {false, true}) {
            if ((Title().find(std::string(Text(TeacherText::Paused))) != std::string::npos) != paused) Type(L'p');
            const Pace pace{paused, 1};
            const HMENU menu = window.BuildContextMenu();
            UINT i = 0;
            for (const MenuEntry& entry : TeacherMenu(Platform::Windows)) {
                const std::string where = std::string(language.Code()) + " " + std::to_string(i);
                switch (entry.item) {
                    case MenuItem::Separator:
                        EXPECT_EQ(GetMenuState(menu, i++, MF_BYPOSITION) & MF_SEPARATOR, UINT{MF_SEPARATOR}) << where;
                        break;
                    case MenuItem::Command:
                        EXPECT_EQ(GetMenuState(menu, i, MF_BYPOSITION) & MF_CHECKED, 0u) << where;  // both switches off
                        EXPECT_EQ(textOf(menu, i++), MenuLine(Platform::Windows, entry, pace)) << where;
                        break;
                    case MenuItem::Speeds:
                        for (const int slowdown : PacedTimerService::kSlowdowns) {
                            EXPECT_EQ(textOf(menu, i), SpeedCaption(slowdown)) << where;
                            EXPECT_EQ((GetMenuState(menu, i++, MF_BYPOSITION) & MF_CHECKED) != 0, slowdown == 1) << where;
                        }
                        break;
                    case MenuItem::Languages: {
                        EXPECT_EQ(textOf(menu, i), MenuCaption(entry, pace)) << where;
                        const HMENU languages = GetSubMenu(menu, static_cast<int>(i++));
                        ASSERT_NE(languages, nullptr) << where;
                        EXPECT_EQ(GetMenuItemCount(languages), static_cast<int>(Catalogues().size())) << where;
                        break;
                    }
                }
            }
            EXPECT_EQ(GetMenuItemCount(menu), static_cast<int>(i));
            DestroyMenu(menu);
        }
        Type(L'p');
    }
    window.SetLanguage(SourceCatalogue());
}

// What a screen reader is told: the window's name changes, as a WinEvent hook hears them.
std::vector<HWND> named;
void CALLBACK HearNameChange(HWINEVENTHOOK, DWORD, HWND window, LONG, LONG, DWORD, DWORD) { named.push_back(window); }

void Pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

// V puts the explanation under the form: the form grows by its strip, the static text's
// name is the explanation of the state on show in the language on show, and its change
// is announced; L the labels. The menu shows both checked; V again takes the strip away.
TEST_F(FormWindowTest, TheExplanationFollowsTheStateAndIsAnnounced) {
    RECT before{};
    GetClientRect(window.SceneWindow(), &before);
    EXPECT_TRUE(Type(L'v'));
    EXPECT_TRUE(Type(L'l'));
    ASSERT_TRUE(window.Explained());
    EXPECT_TRUE(window.Labelled());
    RECT after{};
    GetClientRect(window.SceneWindow(), &after);
    EXPECT_EQ(after.bottom - before.bottom, ExplanationHeight() * window.Scale());
    const HMENU menu = window.BuildContextMenu();
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        wchar_t text[128] = L"";
        GetMenuStringW(menu, static_cast<UINT>(i), text, 128, MF_BYPOSITION);
        const std::string caption = Narrow(text);
        const bool checked = caption.rfind("Popisky", 0) == 0 || caption.rfind("Vysvětlení", 0) == 0 ||
                             caption == SpeedCaption(1);
        EXPECT_EQ((GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_CHECKED) != 0, checked) << caption;
    }
    DestroyMenu(menu);

    const HWND strip = window.ExplanationWindow();
    const auto shown = [&] {
        wchar_t text[512] = L"";
        GetWindowTextW(strip, text, 512);
        return Narrow(text);
    };
    const HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr, HearNameChange,
                                               GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);
    struct Step {
        std::function<void()> act;
        const char* language;
    };
    const Step steps[] = {
        {[] {}, "cs"},
        {[&] { Scroll("ScrollBar1", SB_LINERIGHT); }, "cs"},
        {[&] { Scroll("ScrollBar1", SB_RIGHT); }, "en"},
        {[&] { Click("Panel3"); }, "de"},
        {[&] { Scroll("ScrollBar2", SB_LINERIGHT); }, "sk"},
        {[&] { Scroll("ScrollBar2", SB_RIGHT); }, "cs"},
    };
    for (const Step& step : steps) {
        window.SetLanguage(*FindCatalogue(step.language));
        step.act();
        named.clear();
        Pump();
        const std::string expected(Explanation(window.Form()));
        EXPECT_EQ(shown(), expected) << step.language;
        EXPECT_EQ(Ask(strip).name, expected) << step.language;
        EXPECT_EQ(Ask(strip).role, ROLE_SYSTEM_STATICTEXT);
    }
    // A change of state is announced once it shows.
    named.clear();
    Scroll("ScrollBar2", SB_LEFT);
    Pump();
    EXPECT_NE(std::find(named.begin(), named.end(), strip), named.end());
    UnhookWinEvent(hook);

    EXPECT_TRUE(Type(L'v'));
    EXPECT_FALSE(window.Explained());
    GetClientRect(window.SceneWindow(), &after);
    EXPECT_EQ(after.bottom, before.bottom);
    EXPECT_TRUE(Type(L'l'));   // both off again, as the next start remembers them
    EXPECT_FALSE(window.Labelled());
    window.SetLanguage(SourceCatalogue());
}

}  // namespace
}  // namespace tarnivel
