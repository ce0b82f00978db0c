// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Win32 window over the model, in this process under Wine: what a screen reader
// gets through MSAA (the scene's name, role and description, the effect buttons'
// pressed state, the sliders' names and value words) as clicks and scroll bar requests
// reach the handlers the way the controls send them; the labels and the explanation's
// strip as L, V and the menu switch them, and the explanation's name change.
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
    std::string Title() {
        wchar_t title[128] = L"";
        GetWindowTextW(window.Frame(), title, 128);
        return Narrow(title);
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

    // The scene window's pixels, top-down 0x00RRGGBB.
    const int width = scene.right, height = scene.bottom;
    std::vector<std::uint32_t> shown(static_cast<std::size_t>(width) * height);
    const HDC screen = GetDC(window.SceneWindow());
    const HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
    GdiFlush();
    std::memcpy(shown.data(), bits, shown.size() * 4);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window.SceneWindow(), screen);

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
            if (Title().find(std::string(Text(TeacherText::Paused))) != std::string::npos != paused) Type(L'p');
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
