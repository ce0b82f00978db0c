// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The labels on the diagram and the explanation: every label box clear of every element
// (the carriers, photons and dashes at every moment of a whole period of each running
// state, the ink of the band and circuit pictures), at every scale and in every language,
// and the explanation of each state wrapped into its strip.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "presentation/controls.h"
#include "presentation/explanation.h"
#include "presentation/labels.h"
#include "presentation/text_metrics.h"
#include "presentation/texts.h"
#include "scene/pictures/picture.h"
#include "support/program.h"

namespace tarnivel {
namespace {

using testing::Program;

// Both edges are compared strictly, so boxes that only touch are clear of each other: one whose
// Right() is 10 does not overlap one whose left is 10.
bool Overlap(const Rect& a, const Rect& b) {
    return a.left < b.Right() && b.left < a.Right() && a.top < b.Bottom() && b.top < a.Bottom();
}

// Takes a rectangle from scene pixels to device pixels at scale k. Edges that met before still
// meet after, so scaling alone creates no overlap.
Rect Scaled(const Rect& r, int k) { return {r.left * k, r.top * k, r.width * k, r.height * k}; }

// Splits the pictures between two checks: Obstacles leaves these out and InkUnder looks at nothing
// else. A picture labels may lie upon belongs in this list; otherwise its whole rectangle counts
// as an obstacle, white parts included.
bool IsBackground(PictureId id) {
    switch (id) {
        case PictureId::BandEquilibrium: case PictureId::BandIllumination1: case PictureId::BandIllumination2:
        case PictureId::BandVoltage17: case PictureId::BandVoltage19: case PictureId::LoadCircuit:
        case PictureId::BatteryCircuit: return true;
        default: return false;
    }
}

// The rectangles of what lies on the diagram now: every sprite, sign and dash strip on
// show and the control panel. The band and circuit pictures count by their ink.
std::vector<Rect> Obstacles(const TForm1& form) {
    // The panel goes in without a test of whether it shows, since the loop below takes up elements
    // of the Picture kind only.
    std::vector<Rect> out{Scene::InScene(form.Panel1, form.Panel1.Bounds())};
    for (const Element* e : form.scene.Elements()) {
        // The kind has to be tested first: the cast to Image on the next line is not checked at
        // run time.
        if (e->Kind() != ElementKind::Picture || !e->Showing()) continue;
        if (IsBackground(static_cast<const Image*>(e)->Picture())) continue;
        out.push_back(Scene::InScene(*e, e->Bounds()));
    }
    return out;
}

// The first scene pixel of the band or circuit pictures on show that `box` (device pixels
// at scale k) would cover, as text; empty when it covers none.
std::string InkUnder(const TForm1& form, const Rect& box, int k) {
    for (const Element* e : form.scene.Elements()) {
        if (e->Kind() != ElementKind::Picture || !e->Showing()) continue;
        const auto* image = static_cast<const Image*>(e);
        if (!IsBackground(image->Picture())) continue;
        const Picture& picture = PictureOf(image->Picture());
        const Rect place = Scene::InScene(*e, e->Bounds());
        // The near edge is rounded down and the far edge up, so a scene pixel covered only in part
        // is looked at too. At scale 3 a box from 10 to 20 gives columns 3 to 6, which span device
        // pixels 9 to 20.
        for (int y = box.top / k; y < (box.Bottom() + k - 1) / k; ++y) {
            for (int x = box.left / k; x < (box.Right() + k - 1) / k; ++x) {
                const int px = x - place.left, py = y - place.top;
                // An element may be larger than its picture, so the pixel is held against both
                // sizes before At reads it. Contains comes first and rules out negative px and py.
                if (!place.Contains(x, y) || px >= picture.width || py >= picture.height) continue;
                // Pure white is paper; every other colour is ink, however pale. The search ends at
                // the first hit, so the message names one pixel and not all of them.
                if (picture.At(px, py) != 0xffffff) return e->Name() + " at " + std::to_string(x) + "," + std::to_string(y);
            }
        }
    }
    return {};
}

// Joins both parts into the spelling the tests compare and print: the text E with the subscript Fn
// reads EFn.
std::string Named(const DiagramLabel& label) { return label.text + label.subscript; }

// One state's labels at scale k against the still pictures, and against each other.
void CheckStill(const TForm1& form, int k, const std::string& where) {
    // The bracket is not among these boxes; it joins them only in CheckMoment. The checks here are
    // EXPECTs, so one run reports every label that stands wrong.
    const DiagramLabels labels = LabelsOnShow(form, k);
    std::vector<std::pair<std::string, Rect>> boxes;
    for (const DiagramLabel& text : labels.texts) boxes.push_back({Named(text), text.box});
    for (const LegendSprite& sprite : labels.sprites) boxes.push_back({"legend sprite", sprite.rect});
    const Rect scene{0, 0, kFormClientWidth * k, kFormClientHeight * k};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const auto& [name, box] = boxes[i];
        EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.Right() <= scene.Right() && box.Bottom() <= scene.Bottom())
            << where << ": " << name << " leaves the form";
        const std::string ink = InkUnder(form, box, k);
        EXPECT_EQ(ink, "") << where << ": " << name << " covers " << ink;
        // Starting at i + 1 compares each pair once and no box with itself.
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            EXPECT_FALSE(Overlap(box, boxes[j].second)) << where << ": " << name << " covers " << boxes[j].first;
        }
    }
}

// The labels at this moment against every element's rectangle.
void CheckMoment(const TForm1& form, int k, const std::string& where) {
    const DiagramLabels labels = LabelsOnShow(form, k);
    std::vector<std::pair<std::string, Rect>> boxes;
    for (const DiagramLabel& text : labels.texts) boxes.push_back({Named(text), text.box});
    for (const LegendSprite& sprite : labels.sprites) boxes.push_back({"legend sprite", sprite.rect});
    // The bracket is optional and may be read only when it is set.
    if (labels.bracket) boxes.push_back({"bracket", *labels.bracket});
    for (const Rect& obstacle : Obstacles(form)) {
        for (const auto& [name, box] : boxes) {
            // Obstacles are in scene pixels and the boxes in device pixels, hence the scaling. A
            // failed ASSERT leaves only this function, so the caller has to ask for the failure
            // itself.
            ASSERT_FALSE(Overlap(box, Scaled(obstacle, k)))
                << where << ": " << name << " covers the element at " << obstacle.left << "," << obstacle.top;
        }
    }
}

using Snapshot = std::vector<std::tuple<int, int, bool>>;
// What makes two moments the same: place and visibility of every element, in the order Elements()
// gives them. A change of picture alone does not make a new moment.
Snapshot Positions(const TForm1& form) {
    Snapshot out;
    for (const Element* e : form.scene.Elements()) out.emplace_back(e->Left(), e->Top(), e->Showing());
    return out;
}

struct State {
    const char* name;
    bool electroluminescence;
    int level;
};
// The order counts: the tests below pick states by index, and the English explanations are listed
// in the same order.
constexpr State kStates[] = {{"photovoltaic 0", false, 0}, {"photovoltaic 1", false, 1},
                             {"photovoltaic 2", false, 2}, {"electroluminescence 0", true, 0},
                             {"electroluminescence 1", true, 1}, {"electroluminescence 2", true, 2}};

// Expects a program just started, with the photovoltaic effect chosen. The click comes before
// ShownSlider so that the slider fetched is the one for the new effect. The slider then goes up a
// step at a time: level 2 sets 1, then 2, and level 0 sets nothing.
void Enter(Program& p, const State& state) {
    if (state.electroluminescence) p.form.Panel3.Click();
    ScrollBar& slider = ShownSlider(p.form);
    for (int level = 1; level <= state.level; ++level) slider.SetPosition(level);
}

TEST(Labels, ClearOfEveryElementOverAWholePeriodAtEveryScaleInEveryLanguage) {
    for (const State& state : kStates) {
        Program p;
        Enter(p, state);
        // A whole period: until the elements stand as they stood at a moment seen before.
        std::set<Snapshot> seen;
        int ticks = 0;
        // Insert reports false for a moment already in the set, which ends the loop before that
        // moment is checked a second time.
        while (seen.insert(Positions(p.form)).second) {
            for (const Catalogue& language : Catalogues()) {
                // The language holds until the end of this loop body, so the labels of all four
                // scales are made under it.
                const LanguageScope scope(language);
                for (int k = 1; k <= 4; ++k) {
                    const std::string where = std::string(state.name) + ", tick " + std::to_string(ticks) + ", " +
                                              std::string(language.Code()) + ", scale " + std::to_string(k);
                    if (ticks == 0) CheckStill(p.form, k, where);
                    CheckMoment(p.form, k, where);
                    // A fatal failure in CheckMoment has ended only that call; without this return
                    // the loops would go on and repeat it for every language, scale and tick.
                    if (::testing::Test::HasFatalFailure()) return;
                }
            }
            // With no timer running nothing moves, and the one moment just checked is the whole
            // period.
            if (p.form.RunningTimer() == nullptr) break;
            p.Tick();
            ++ticks;
        }
        EXPECT_EQ(p.form.RunningTimer() != nullptr, state.level > 0) << state.name;
        if (state.level > 0) {
            // Guards against a test that passes without testing: if the elements stood still, the
            // second snapshot would equal the first and the loop would end at one tick.
            EXPECT_GT(ticks, 8) << state.name;
        }
    }
}

// Label what the picture shows: one Fermi level at rest, its two ends where light or a
// voltage splits it; the bracket only where the bands bend.
TEST(Labels, NameWhatTheBandPictureShows) {
    const struct {
        State state;
        std::set<std::string> symbols;
        bool bracket;
    } cases[] = {
        {kStates[0], {"EC", "EV", "EF"}, true},          {kStates[1], {"EC", "EV", "EFn", "EFp"}, true},
        {kStates[2], {"EC", "EV", "EFn", "EFp"}, true},  {kStates[3], {"EC", "EV", "EF"}, true},
        {kStates[4], {"EC", "EV", "EFn", "EFp"}, false}, {kStates[5], {"EC", "EV", "EFn", "EFp"}, true},
    };
    for (const auto& c : cases) {
        Program p;
        Enter(p, c.state);
        // The words below are compared in English, so the language is set before the labels are
        // made.
        const LanguageScope scope(*FindCatalogue("en"));
        const DiagramLabels labels = LabelsOnShow(p.form, 1);
        std::set<std::string> symbols, words;
        // The subscript decides the set: labels with one are symbols, the rest are words. Being
        // sets, they do not show whether a label came twice.
        for (const DiagramLabel& text : labels.texts) {
            (text.subscript.empty() ? words : symbols).insert(Named(text));
            EXPECT_GE(text.pixels, 11) << c.state.name;
            if (!text.subscript.empty()) {
                EXPECT_GE(text.subscriptPixels, 11) << c.state.name;
            }
        }
        EXPECT_EQ(symbols, c.symbols) << c.state.name;
        EXPECT_EQ(labels.bracket.has_value(), c.bracket) << c.state.name;
        EXPECT_EQ(words.count("depletion region"), c.bracket ? 1u : 0u) << c.state.name;
        EXPECT_EQ(words.count(c.state.electroluminescence ? "source" : "load"), 1u) << c.state.name;
        for (const char* name : {"electron", "hole", "photon"}) EXPECT_EQ(words.count(name), 1u) << c.state.name;
        // Has to be an ASSERT, as the next check reads the third sprite.
        ASSERT_EQ(labels.sprites.size(), 3u);
        EXPECT_EQ(labels.sprites[2].picture,
                  c.state.electroluminescence ? PictureId::EmittedPhoton : PictureId::IncomingPhoton);
    }
}

TEST(Labels, ScaleWithTheForm) {
    Program p;
    const DiagramLabels one = LabelsOnShow(p.form, 1), three = LabelsOnShow(p.form, 3);
    // The loop reads both lists by one index, so unequal lengths must stop the test here.
    ASSERT_EQ(one.texts.size(), three.texts.size());
    for (std::size_t i = 0; i < one.texts.size(); ++i) {
        EXPECT_EQ(three.texts[i].pixels, 3 * one.texts[i].pixels);
        // Font sizes must scale exactly, while places may differ by 6 device pixels, which is two
        // scene pixels at scale 3. A box at 100 may stand anywhere from 294 to 306.
        EXPECT_NEAR(three.texts[i].box.left, 3 * one.texts[i].box.left, 3 * 2) << one.texts[i].text;
        EXPECT_NEAR(three.texts[i].box.top, 3 * one.texts[i].box.top, 3 * 2) << one.texts[i].text;
    }
}

TEST(Explanation, EachStateInEveryLanguageFitsItsStrip) {
    const char* english[] = {
        "Without light the junction is in equilibrium: the Fermi level is flat throughout and no current flows.",
        "Photons absorbed at the junction create electron–hole pairs. The junction's electric field drives the "
        "electrons into the N region and the holes into the P region, so a current flows through the load.",
        "Stronger light: more photons, more electron–hole pairs and a larger current.",
        "Without voltage the junction is in equilibrium: the barrier keeps the electrons in the N region and the "
        "holes in the P region. The diode is dark.",
        "A forward voltage lowers the barrier. Electrons from the N region and holes from the P region enter the "
        "junction and recombine; each recombination gives off a photon: the diode shines.",
        "A higher voltage lowers the barrier further: more current flows, there are more recombinations and "
        "photons, and the diode shines brighter.",
    };
    for (const Catalogue& language : Catalogues()) {
        const LanguageScope scope(language);
        // Collects the six texts of one language; the size check after the loop fails if two
        // states share an explanation.
        std::set<std::string> texts;
        for (std::size_t i = 0; i < std::size(kStates); ++i) {
            Program p;
            Enter(p, kStates[i]);
            const std::string text(Explanation(p.form));
            texts.insert(text);
            if (language.Code() == "en") {
                EXPECT_EQ(text, english[i]);
            }
            const auto lines = ExplanationLines(text);
            EXPECT_LE(lines.size(), static_cast<std::size_t>(kExplanationLines)) << language.Code() << " " << text;
            for (const std::string& line : lines) {
                // The margin is taken off on both sides, and a line may fill the remaining width
                // exactly.
                EXPECT_LE(TextWidth(line, 16), kFormClientWidth - 2 * kExplanationMargin) << line;
            }
        }
        EXPECT_EQ(texts.size(), std::size(kStates)) << language.Code();
    }
}

TEST(TextMetrics, MeasureAndWrapByWholeGlyphs) {
    EXPECT_EQ(TextWidth("", 16), 0);
    EXPECT_EQ(TextWidth("E", 13), 9);     // 1366/2048 em, rounded up
    EXPECT_EQ(TextWidth("\xe2\x80\x93", 16), 8);   // an en dash
    EXPECT_EQ(TextWidth("\xe4\xb8\xad", 10), 10);  // no glyph in the table: a whole em
    // The limit is exactly the width of the first two words, so a line that just fits is kept
    // whole. The space at the break belongs to neither line.
    EXPECT_EQ(WrapText("aaa bbb ccc", 10, TextWidth("aaa bbb", 10)), (std::vector<std::string>{"aaa bbb", "ccc"}));
    // A word wider than the limit is not cut: it gets a line to itself and runs over.
    EXPECT_EQ(WrapText("averyveryverylongword x", 10, 20), (std::vector<std::string>{"averyveryverylongword", "x"}));
}

}  // namespace
}  // namespace tarnivel
