// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The display lists every edition draws over and beside the scene: where their items
// stand, and which areas go stale when a list changes.
#include <gtest/gtest.h>

#include <variant>

#include "presentation/display_list.h"
#include "presentation/explanation.h"
#include "scene/layout.h"
#include "support/program.h"

namespace tarnivel {
namespace {

bool Within(const Rect& inner, const Rect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.Right() <= outer.Right() &&
           inner.Bottom() <= outer.Bottom();
}

TEST(DisplayList, StaleAreasAreThoseOfItemsThatChanged) {
    const TextItem word{"zátěž", FontRole::Caption, 12, 10, 20, 0, {10, 8, 40, 15}};
    TextItem moved = word;
    moved.left = 30;
    moved.box.left = 30;
    TextItem other = word;
    other.text = "zdroj";
    const FillItem ground{{0, 441, 865, 73}, 0xc0c0c0};

    EXPECT_TRUE(StaleAreas({ground, word}, {ground, word}).empty());
    EXPECT_EQ(StaleAreas({ground, word}, {ground, moved}), (std::vector<Rect>{word.box, moved.box}));
    EXPECT_EQ(StaleAreas({word}, {other}), (std::vector<Rect>{word.box, other.box}));
    // A list that goes leaves all it covered stale.
    EXPECT_EQ(StaleAreas({ground, word}, {}), (std::vector<Rect>{ground.rect, word.box}));
}

// The strip: its ground first, then one run a line, every run inside the strip and
// below the one before, at any scale.
TEST(DisplayList, ExplanationLinesStandInTheirStrip) {
    const std::string_view text = "Bez osvětlení je přechod v rovnováze: Fermiho hladina je v celé struktuře "
                                  "vodorovná a obvodem neteče proud.";
    for (const int scale : {1, 2, 3}) {
        const DisplayList list = ExplanationDrawing(text, scale);
        ASSERT_GE(list.size(), 2u);
        const Rect strip{0, kFormClientHeight * scale, kFormClientWidth * scale, ExplanationHeight() * scale};
        ASSERT_TRUE(std::holds_alternative<FillItem>(list.front()));
        EXPECT_EQ(std::get<FillItem>(list.front()).rect, strip);
        int lastBaseline = strip.top;
        for (std::size_t i = 1; i < list.size(); ++i) {
            const auto& line = std::get<TextItem>(list[i]);
            EXPECT_TRUE(Within(line.box, strip)) << scale << " " << line.text;
            EXPECT_GT(line.baseline, lastBaseline);
            lastBaseline = line.baseline;
        }
        EXPECT_LE(list.size() - 1, static_cast<std::size_t>(kExplanationLines));
    }
}

// Labels stay on the form; the bracket's three strokes come only where the bands bend.
TEST(DisplayList, LabelsStayOnTheFormAndTheBracketFollowsTheBands) {
    testing::Program program;
    const Rect form{0, 0, kFormClientWidth * 2, kFormClientHeight * 2};
    const auto fills = [](const DisplayList& list) {
        return std::count_if(list.begin(), list.end(), [](const DrawItem& item) { return std::holds_alternative<FillItem>(item); });
    };
    const DisplayList start = LabelsDrawing(program.form, 2);
    for (const DrawItem& item : start) EXPECT_TRUE(Within(AreaOf(item), form));
    EXPECT_EQ(fills(start), 3);
    program.form.Panel3.Click();
    program.form.ScrollBar2.SetPosition(1);   // 1,7 V: the bands run flat
    EXPECT_EQ(fills(LabelsDrawing(program.form, 2)), 0);
}

}  // namespace
}  // namespace tarnivel
