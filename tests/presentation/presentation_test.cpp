// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The presentation floor: what every front end shows and what input means, checked once
// here for all of them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "model/dispatcher.h"
#include "presentation/actions.h"
#include "presentation/controls.h"
#include "presentation/description.h"
#include "presentation/fit.h"
#include "presentation/texts.h"
#include "support/program.h"

namespace tarnivel {
namespace {

using testing::Program;

// The controls the front ends build, in layout order, and nothing else: every picture and
// the panels holding only pictures are the compositor's.
TEST(Controls, AreTheControlPanelAndWhatLiesOnIt) {
    Program p;
    struct Expected {
        const char* name;
        ControlKind kind;
        const char* label;   // a slider's label
    };
    const Expected expected[] = {
        {"Panel1", ControlKind::Panel, nullptr},          {"Label2", ControlKind::Label, nullptr},
        {"Label1", ControlKind::Label, nullptr},          {"Panel2", ControlKind::EffectButton, nullptr},
        {"Panel3", ControlKind::EffectButton, nullptr},   {"ScrollBar2", ControlKind::Slider, "Label2"},
        {"ScrollBar1", ControlKind::Slider, "Label1"},
    };
    const std::vector<Control> controls = FormControls(p.form.scene);
    ASSERT_EQ(controls.size(), std::size(expected));
    std::set<const Element*> built{&p.form.Panel6};
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& c = controls[i];
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(c.element->Name(), expected[i].name);
        EXPECT_EQ(c.kind, expected[i].kind);
        EXPECT_EQ(c.label != nullptr ? c.label->Name() : std::string(), expected[i].label ? expected[i].label : "");
        // Built in this order, each control finds its parent already built.
        EXPECT_TRUE(built.count(c.element->Parent()));
        built.insert(c.element);
    }
    EXPECT_EQ(controls[3].effect, Effect::Photovoltaic);
    EXPECT_EQ(controls[4].effect, Effect::Electroluminescence);
    for (const Element* e : p.form.scene.Elements()) {
        if (!built.count(e)) {
            EXPECT_FALSE(IsControl(p.form.scene, *e)) << e->Name();
        }
    }
    EXPECT_FALSE(IsControl(p.form.scene, p.form.Panel6));
    EXPECT_FALSE(IsControl(p.form.scene, p.form.Panel5));
}

// State by state: what each control says and what the scene's description says, the one
// text the window's description and the page's canvas label both show.
TEST(Words, FollowTheModelStateByState) {
    Program p;
    TForm1& f = p.form;
    const Control slider1{&f.ScrollBar1, ControlKind::Slider};
    const Control slider2{&f.ScrollBar2, ControlKind::Slider};
    EXPECT_EQ(AccessibleName(slider1), "osvětlení");
    EXPECT_EQ(AccessibleName(slider2), "napětí");
    EXPECT_EQ(AccessibleName({&f.Panel3, ControlKind::EffectButton}), "elektroluminiscenční jev");
    EXPECT_EQ(AccessibleName({&f.Panel1, ControlKind::Panel}), "");
    EXPECT_EQ(SceneName(), "Pásový diagram přechodu PN");

    struct Row {
        const char* state;
        std::function<void()> reach;
        const char* level;        // the value words of the slider on show
        const char* label;        // the caption of its label
        const char* description;
    };
    const Row rows[] = {
        {"start", [] {}, "0", "osvětlení: 0", "Fotovoltaický jev, osvětlení 0, animace stojí."},
        {"light 1", [&] { f.ScrollBar1.SetPosition(1); }, "1", "osvětlení: 1",
         "Fotovoltaický jev, osvětlení 1, animace běží."},
        {"light 2", [&] { f.ScrollBar1.SetPosition(2); }, "2", "osvětlení: 2",
         "Fotovoltaický jev, osvětlení 2, animace běží."},
        {"electroluminescence", [&] { f.Panel3.Click(); }, "0 V", "napětí: 0V",
         "Elektroluminiscenční jev, napětí 0 V, animace stojí."},
        {"1,9 V in one move, through 1,7 V", [&] { f.MoveLevel(f.ScrollBar2, 2); }, "1,9 V",
         "napětí: 1,9V", "Elektroluminiscenční jev, napětí 1,9 V, animace běží."},
        {"1,7 V", [&] { f.ScrollBar2.SetPosition(1); }, "1,7 V", "napětí: 1,7V",
         "Elektroluminiscenční jev, napětí 1,7 V, animace běží."},
        {"0 V again", [&] { f.ScrollBar2.SetPosition(0); }, "0 V", "napětí:  0V",
         "Elektroluminiscenční jev, napětí 0 V, animace stojí."},
        {"back to light", [&] { f.Panel2.Click(); }, "0", "osvětlení: 0",
         "Fotovoltaický jev, osvětlení 0, animace stojí."},
        // A timer that could not start: the handler ended after moving the slider and
        // before the label; the words say what the model says.
        {"light 1 without a timer", [&] {
             p.clock.FailNextStarts(1);
             Dispatcher([](const std::string&) {}).Run([&] { f.ScrollBar1.SetPosition(1); });
         }, "1", "osvětlení: 0", "Fotovoltaický jev, osvětlení 1, animace stojí."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.state);
        row.reach();
        const ScrollBar& shown = ShownSlider(f);
        const Label& label = shown.Name() == "ScrollBar1" ? f.Label1 : f.Label2;
        EXPECT_EQ(ValueWords(shown, shown.Position()), row.level);
        EXPECT_EQ(Caption(label), row.label);
        EXPECT_EQ(SceneDescription(f), row.description);
        EXPECT_EQ(Pressed(f.Panel2), EffectOnShow(f) == Effect::Photovoltaic);
        EXPECT_EQ(Pressed(f.Panel3), EffectOnShow(f) == Effect::Electroluminescence);
    }
    EXPECT_EQ(ValueWords(f.ScrollBar1, 3), "");
    EXPECT_EQ(ValueWords(f.Label1, 0), "");
}

TEST(Words, SentencesFillTheirPlaceholdersInTheirOwnOrder) {
    EXPECT_EQ(Sentence(Same("{1}, {2}."), {"a", "b"}), "a, b.");
    EXPECT_EQ(Sentence(Same("{2} {1}"), {"a", "b"}), "b a");
    EXPECT_EQ(Sentence(Same("{3} {x} {} {1"), {"a"}), " {x} {} {1");
}

// The largest whole scale that fits, in device pixels, with what lies around the form.
TEST(Fit, LargestWholeScaleWithWhatLiesAround) {
    EXPECT_EQ(FormSize(), (PixelSize{865, 441}));
    struct Case {
        PixelSize room;
        PixelSize around;
        int scale;
    };
    const Case cases[] = {
        {{865, 441}, {}, 1},
        {{864, 441}, {}, 0},
        {{865, 440}, {}, 0},
        {{1729, 882}, {}, 1},
        {{1730, 882}, {}, 2},
        {{1920, 1080}, {}, 2},      // 1280 x 720 CSS pixels at 150 %
        {{2000, 1200}, {}, 2},      // 1000 x 600 at 200 %
        {{700, 400}, {}, 0},        // smaller than the form: the front end's own rule
        {{3840, 2160}, {}, 4},
        {{1366, 768}, {}, 1},
        {{683, 384}, {}, 0},        // 1366 x 768 at Qt's scale factor 2
        {{1746, 920}, {16, 38}, 2}, // a window frame of 8 + 8 and 30 + 8
        {{1745, 920}, {16, 38}, 1},
        {{1746, 919}, {16, 38}, 1},
        {{865, 441}, {1, 0}, 0},
        {{0, 0}, {}, 0},
        {{-5, 100}, {}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FitScale(c.room, c.around), c.scale)
            << c.room.width << " x " << c.room.height << " around " << c.around.width << " x " << c.around.height;
    }
}

// The whole scale where it leaves no more than a fifth of the width or of the height
// empty; else drawn at the next whole scale and reduced to the form's shape, as large as
// fits: never larger than the room, never smaller than the whole scale.
TEST(Fit, SharpFractionalScaleWhereTheWholeOneLeavesMuchEmpty) {
    struct Case {
        PixelSize room;
        PixelSize around;
        FitPlan plan;
    };
    const Case cases[] = {
        {{1366, 768}, {}, {2, {1366, 696}}},       // a projector: 158 % instead of 100 %
        {{1920, 1080}, {}, {2, {1730, 882}}},      // whole 2 fills 90 % of the width
        {{3840, 2160}, {}, {4, {3460, 1764}}},
        {{865, 441}, {}, {1, {865, 441}}},
        {{1081, 551}, {}, {1, {865, 441}}},        // a fifth empty exactly: whole
        {{1082, 552}, {}, {2, {1082, 551}}},       // a little more: reduced
        {{1800, 500}, {}, {1, {865, 441}}},        // the height is filled well
        {{1000, 1200}, {}, {1, {865, 441}}},       // the width is filled well
        {{1280, 1024}, {}, {2, {1280, 652}}},
        {{1024, 768}, {}, {1, {865, 441}}},         // 16 % of the width empty: whole
        {{2560, 1440}, {}, {3, {2560, 1305}}},
        {{1400, 600}, {}, {2, {1176, 600}}},       // the height limits
        {{1366, 768}, {16, 40}, {2, {1350, 688}}}, // maximized with a frame counted
        {{864, 441}, {}, {0, {}}},                 // not even 1: the front end's rule
        {{0, 0}, {}, {0, {}}},
        {{46000, 46000}, {}, {53, {45845, 23373}}},
    };
    for (const Case& c : cases) {
        const FitPlan plan = PlanFit(c.room, c.around);
        EXPECT_EQ(plan, c.plan) << c.room.width << " x " << c.room.height << ": " << plan.scale << ", "
                                << plan.size.width << " x " << plan.size.height;
        EXPECT_EQ(plan.Reduced(), plan.scale > 0 && plan.size.width < FormSize().width * plan.scale);
        if (plan.scale > 1) {
            // Fills at least what the whole scale below would, and keeps the form's shape.
            EXPECT_GE(plan.size.width, FormSize().width * (plan.scale - 1));
            EXPECT_LE(std::abs(plan.size.width * FormSize().height - plan.size.height * FormSize().width),
                      FormSize().width);
        }
    }
    // At 1366 x 768 the form fills the width.
    EXPECT_GE(PlanFit({1366, 768}).size.width * 10, 1366 * 9);
}

// The window's start, the same in every edition: a whole scale within the range, or the
// room's plan never above the largest whole scale, and scale 1 where nothing fits.
TEST(Fit, StartPlanKeepsToTheScaleRange) {
    struct Case {
        int scale;
        bool fit;
        PixelSize room;
        FitPlan plan;
    };
    const Case cases[] = {
        {3, false, {}, {3, {2595, 1323}}},
        {9, false, {}, {4, {3460, 1764}}},
        {0, false, {}, {1, {865, 441}}},
        {0, true, {1366, 768}, {2, {1366, 696}}},
        {0, true, {7680, 4320}, {4, {3460, 1764}}},   // 8K: the whole 4, not 8
        {0, true, {640, 400}, {1, {865, 441}}},       // nothing fits: 1 and scroll bars
        {2, true, {1920, 1080}, {2, {1730, 882}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StartPlan(c.scale, c.fit, c.room), c.plan) << c.scale << " " << c.fit << " " << c.room.width;
    }
    EXPECT_EQ(RoomPlan({640, 400}), WholeScalePlan(1));
}

// A caption starts at its label's Left while it fits its panel (Panel1: 273 wide, bevel
// 1), else as far left as it must, never over the effect button beside it (Panel3).
TEST(Fit, ACaptionTooLongForItsPanelMovesLeft) {
    const Scene scene;
    const Label& light = scene.LabelNamed("Label1");    // Left 174
    const Label& voltage = scene.LabelNamed("Label2");  // Left 179
    EXPECT_EQ(CaptionLeft(light, 77), 174);
    EXPECT_EQ(CaptionLeft(light, 98), 174);             // ends on the bevel's inside edge
    EXPECT_EQ(CaptionLeft(light, 99), 173);
    EXPECT_EQ(CaptionLeft(voltage, 114), 158);
    EXPECT_EQ(CaptionLeft(voltage, 126), 146);          // right of Panel3 (8 + 137), one clear
    EXPECT_EQ(CaptionLeft(voltage, 271), 146);
    EXPECT_EQ(CaptionLeft(voltage, 400), 146);
}

// A caption is drawn at its size while it fits, else at the next smaller size that does:
// a caption whose width grows with the size (here 7 pixels a size) against its room.
TEST(Fit, ACaptionTooWideForItsFontTakesTheNextSmallerSize) {
    struct Case {
        int size;
        int room;      // the caption fits while 7 * size <= room
        int fitting;
    };
    const Case cases[] = {
        {11, 131, 11},   // fits as it is
        {11, 77, 11},    // exactly
        {11, 76, 10},    // one pixel too wide: the next size
        {16, 70, 10},
        {44, 131, 18},   // at scale 4
        {11, 3, 1},      // nothing fits: the smallest size
        {0, 100, 1},
    };
    for (const Case& c : cases) {
        std::vector<int> tried;
        const int fitting = FittingFontSize(c.size, [&](int size) {
            tried.push_back(size);
            return 7 * size <= c.room;
        });
        EXPECT_EQ(fitting, c.fitting) << "size " << c.size << ", room " << c.room;
        // Sizes are tried from the largest down, none twice, none below the one taken.
        for (std::size_t i = 1; i < tried.size(); ++i) EXPECT_EQ(tried[i], tried[i - 1] - 1);
    }
}

// The room of a button's caption is inside its bevels (Panel2, Panel3: 137 wide, bevel
// 3); a label's from Panel3's right edge, one clear, to Panel1's right bevel.
TEST(Fit, ACaptionHasTheRoomInsideTheBevels) {
    const Scene scene;
    EXPECT_EQ(CaptionRoom(scene.PanelNamed("Panel2")), 131);
    EXPECT_EQ(CaptionRoom(scene.PanelNamed("Panel3")), 131);
    EXPECT_EQ(CaptionRoom(scene.LabelNamed("Label1")), 126);
    EXPECT_EQ(CaptionRoom(scene.LabelNamed("Label2")), 126);
}

// Each key has one meaning per platform and scope, and each platform keeps its slider's
// convention: the desktop's Windows scroll bar goes up with Down and Page Down, the web's
// range input with Up and Page Up.
TEST(Keys, MeanOneThingPerPlatform) {
    const Command up{Action::StepLevel, +1};
    const Command down{Action::StepLevel, -1};
    const Command none{};
    struct Case {
        Platform platform;
        KeyScope scope;
        Key key;
        unsigned modifiers;
        Command command;
    };
    using enum KeyScope;
    const Case cases[] = {
        {Platform::Desktop, Slider, Key::Right, kNoModifier, up},
        {Platform::Desktop, Slider, Key::Down, kNoModifier, up},
        {Platform::Desktop, Slider, Key::PageDown, kNoModifier, up},
        {Platform::Desktop, Slider, Key::Left, kNoModifier, down},
        {Platform::Desktop, Slider, Key::Up, kNoModifier, down},
        {Platform::Desktop, Slider, Key::PageUp, kNoModifier, down},
        {Platform::Desktop, Slider, Key::Home, kNoModifier, {Action::SetLevel, 0}},
        {Platform::Desktop, Slider, Key::End, kCtrl, {Action::SetLevel, 2}},
        {Platform::Web, Slider, Key::Right, kNoModifier, up},
        {Platform::Web, Slider, Key::Up, kNoModifier, up},
        {Platform::Web, Slider, Key::PageUp, kNoModifier, up},
        {Platform::Web, Slider, Key::Left, kNoModifier, down},
        {Platform::Web, Slider, Key::Down, kShift, down},
        {Platform::Web, Slider, Key::PageDown, kNoModifier, down},
        {Platform::Web, Slider, Key::End, kNoModifier, {Action::SetLevel, 2}},
        {Platform::Web, Slider, Key::Right, kAlt, none},          // the browser's
        {Platform::Web, Window, Key::Right, kNoModifier, none},   // arrows off the slider scroll the page
        {Platform::Windows, Slider, Key::PageDown, kNoModifier, up},
        {Platform::Desktop, Window, Key::F, kAlt, {Action::ChooseEffect, static_cast<int>(Effect::Photovoltaic)}},
        {Platform::Desktop, Window, Key::E, kAlt, {Action::ChooseEffect, static_cast<int>(Effect::Electroluminescence)}},
        {Platform::Desktop, Slider, Key::E, kAlt, {Action::ChooseEffect, static_cast<int>(Effect::Electroluminescence)}},
        {Platform::Desktop, Window, Key::E, kNoModifier, none},
        {Platform::Desktop, Window, Key::E, kAlt | kCtrl, none},
        {Platform::Desktop, Window, Key::C, kCtrl, {Action::CopyPicture, 0}},
        {Platform::Desktop, Window, Key::Q, kCtrl, {Action::Quit, 0}},
        {Platform::Desktop, Window, Key::S, kCtrl, {Action::SavePicture, 0}},
        {Platform::Windows, Slider, Key::S, kCtrl | kShift, {Action::SaveAnimation, 0}},
        {Platform::Desktop, Window, Key::S, kNoModifier, none},
        {Platform::Web, Window, Key::S, kCtrl, none},          // the browser's own
        {Platform::Desktop, Window, Key::F11, kNoModifier, {Action::ToggleFullScreen, 0}},
        {Platform::Desktop, Slider, Key::Escape, kNoModifier, {Action::LeaveFullScreen, 0}},
        {Platform::Desktop, Window, Key::F, kNoModifier, none},
        {Platform::Web, Window, Key::F, kNoModifier, {Action::ToggleFullScreen, 0}},
        {Platform::Web, Slider, Key::F, kShift, {Action::ToggleFullScreen, 0}},
        {Platform::Web, Window, Key::F, kCtrl, none},
        {Platform::Web, Window, Key::F, kAlt, none},
        {Platform::Web, Window, Key::None, kNoModifier, none},
        {Platform::Web, Slider, Key::L, kNoModifier, {Action::ToggleLabels, 0}},
        {Platform::Web, Window, Key::V, kShift, {Action::ToggleExplanation, 0}},
        {Platform::Web, Window, Key::V, kCtrl, none},          // the browser's paste
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CommandForKey(c.platform, c.scope, c.key, c.modifiers), c.command)
            << "platform " << static_cast<int>(c.platform) << ", scope " << static_cast<int>(c.scope) << ", key "
            << static_cast<int>(c.key) << ", modifiers " << c.modifiers;
    }
    for (Platform platform : {Platform::Desktop, Platform::Web, Platform::Windows}) {
        std::set<std::tuple<KeyScope, Key, unsigned>> seen;
        for (const KeyBinding& b : KeyBindings(platform)) {
            EXPECT_TRUE(seen.insert({b.scope, b.key, b.modifiers}).second) << "a key bound twice";
        }
    }
}

TEST(Actions, HaveNamesForThePage) {
    std::set<std::string_view> names;
    for (int i = 0; i < kActionCount; ++i) {
        const std::string_view name = ActionName(static_cast<Action>(i));
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(name.find(' '), std::string_view::npos);
        EXPECT_TRUE(names.insert(name).second) << name;
    }
    EXPECT_EQ(ActionName(Action::None), "none");
    EXPECT_EQ(ActionName(static_cast<Action>(kActionCount)), "");
}

// The model's part of a command: a handler call on the control on show, or nothing.
TEST(Actions, ReachTheControlOnShow) {
    Program p;
    TForm1& f = p.form;
    const auto run = [&](Command command) {
        const std::function<void()> event = ModelEvent(f, command);
        if (event) event();
        return static_cast<bool>(event);
    };
    EXPECT_FALSE(run({Action::StepLevel, -1}));    // at 0 already
    EXPECT_TRUE(run({Action::StepLevel, +1}));
    EXPECT_EQ(f.ScrollBar1.Position(), 1);
    EXPECT_TRUE(f.Timer2.Enabled());
    EXPECT_FALSE(run({Action::SetLevel, 1}));      // there already
    EXPECT_FALSE(run({Action::SetLevel, 3}));
    EXPECT_FALSE(run({Action::SetLevel, -1}));
    EXPECT_TRUE(run({Action::SetLevel, 2}));
    EXPECT_FALSE(run({Action::StepLevel, +1}));    // at 2 already
    EXPECT_EQ(f.ScrollBar1.Position(), 2);

    // Choosing the effect on show is still a click, as the button's own click is.
    int clicks = 0;
    f.Panel2.OnClick = [&, handler = f.Panel2.OnClick] { ++clicks; handler(); };
    EXPECT_TRUE(run({Action::ChooseEffect, static_cast<int>(Effect::Photovoltaic)}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(f.ScrollBar1.Position(), 2);

    EXPECT_TRUE(run({Action::ChooseEffect, static_cast<int>(Effect::Electroluminescence)}));
    EXPECT_EQ(EffectOnShow(f), Effect::Electroluminescence);
    EXPECT_EQ(f.ScrollBar1.Position(), 0);
    EXPECT_TRUE(run({Action::StepLevel, +1}));     // now the voltage slider
    EXPECT_EQ(f.ScrollBar2.Position(), 1);
    EXPECT_TRUE(f.Timer1.Enabled());
    EXPECT_FALSE(run({Action::ChooseEffect, 7}));
    for (Action frontEnds : {Action::None, Action::ToggleFullScreen, Action::LeaveFullScreen, Action::CopyPicture,
                             Action::Quit, Action::SavePicture, Action::SaveAnimation}) {
        EXPECT_FALSE(run({frontEnds, 0}));
    }
    EXPECT_EQ(f.ScrollBar2.Position(), 1);

    // A hidden control takes nothing.
    f.Panel1.SetVisible(false);
    EXPECT_FALSE(run({Action::StepLevel, +1}));
    EXPECT_FALSE(run({Action::ChooseEffect, static_cast<int>(Effect::Photovoltaic)}));
}

}  // namespace
}  // namespace tarnivel
