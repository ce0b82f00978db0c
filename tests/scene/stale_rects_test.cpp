// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The rectangles a tick's changes make stale: what they contain for each kind of change,
// and, on random runs of changes, that every pixel that changed lies inside one of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "scene/compositor.h"
#include "scene_fixture.h"

namespace tarnivel {
namespace {

using namespace testing_scene;

std::vector<Rect> Stale(Scene& scene) {
    std::vector<Rect> rects;
    StaleRects(scene.TakeChanges(), rects);
    return rects;
}

std::vector<Rect> Sorted(std::vector<Rect> rects) {
    std::sort(rects.begin(), rects.end(), [](const Rect& a, const Rect& b) {
        return std::tie(a.left, a.top, a.width, a.height) < std::tie(b.left, b.top, b.width, b.height);
    });
    return rects;
}

TEST(StaleRects, NothingChangedNothingStale) {
    Scene scene;
    EXPECT_TRUE(Stale(scene).empty());
    scene.ImageNamed("Image12").SetLeft(538);  // the value it has
    EXPECT_TRUE(Stale(scene).empty());
}

// A carrier paints only its 12 x 12 sprite: its old and its new place are stale.
TEST(StaleRects, MovedPictureOldAndNewPlace) {
    Scene scene;
    scene.ImageNamed("Image12").SetLeft(540);
    scene.ImageNamed("Image12").SetTop(183);
    EXPECT_EQ(Sorted(Stale(scene)), (std::vector<Rect>{{538, 182, 12, 12}, {540, 183, 12, 12}}));
}

TEST(StaleRects, ShownOrHiddenPictureOnePlace) {
    Scene scene;
    scene.ImageNamed("Image1").SetVisible(true);       // 16 x 16 photon at (368, 272)
    scene.ImageNamed("Image13").SetVisible(false);     // electron at (496, 182)
    EXPECT_EQ(Sorted(Stale(scene)), (std::vector<Rect>{{368, 272, 16, 16}, {496, 182, 12, 12}}));

    // Hidden before and after: nothing to repaint, however far it moved.
    scene.ImageNamed("Image16").SetLeft(100);
    scene.ImageNamed("Image16").SetTop(100);
    EXPECT_TRUE(Stale(scene).empty());
}

// Elements of Panel5 are in panel coordinates and clipped to the panel: Image55 shows
// 185 x 169 of its 190 x 176 picture.
TEST(StaleRects, PanelChildrenInSceneCoordinatesClippedToThePanel) {
    Scene scene;
    scene.ImageNamed("Image55").SetVisible(false);
    scene.ImageNamed("Image56").SetVisible(true);  // 57 x 4 at (128, 40) in Panel5
    EXPECT_EQ(Sorted(Stale(scene)), (std::vector<Rect>{{552, 256, 185, 169}, {672, 288, 57, 4}}));

    // Far past the panel's edge: nothing of it can show.
    scene.ImageNamed("Image56").SetLeft(400);
    EXPECT_EQ(Stale(scene), (std::vector<Rect>{{672, 288, 57, 4}}));
}

// On a hidden panel nothing shows, whatever its elements do.
TEST(StaleRects, ElementsOfAHiddenPanel) {
    Scene scene;
    scene.ImageNamed("Image51").SetVisible(true);
    scene.ImageNamed("Image51").SetLeft(41);
    EXPECT_TRUE(Stale(scene).empty());
}

// A panel shown or hidden makes its whole place stale; a panel, label or slider whose
// look changed, its whole place too.
TEST(StaleRects, PanelsLabelsAndSliders) {
    Scene scene;
    scene.PanelNamed("Panel5").SetVisible(false);
    scene.PanelNamed("Panel4").SetVisible(true);
    EXPECT_EQ(Sorted(Stale(scene)), (std::vector<Rect>{{544, 248, 201, 177}, {544, 248, 211, 186}}));

    scene.PanelNamed("Panel2").SetColor(TColor::clBtnFace);
    scene.PanelNamed("Panel3").SetBevelOuter(Bevel::Lowered);
    scene.LabelNamed("Label1").SetCaption("osvětlení: 1");
    EXPECT_EQ(Sorted(Stale(scene)), (std::vector<Rect>{{8, 336, 137, 25}, {8, 376, 137, 25}, {174, 386, 77, 19}}));

    scene.ScrollBarNamed("ScrollBar1").SetVisible(false);
    scene.ScrollBarNamed("ScrollBar2").SetVisible(true);
    EXPECT_EQ(Stale(scene), (std::vector<Rect>{{168, 408, 89, 17}, {168, 408, 89, 17}}));
}

TEST(StaleRects, CutToTheFrame) {
    Scene scene;
    Place(scene.ImageNamed("Image4"), 858, 436);
    EXPECT_EQ(Stale(scene), (std::vector<Rect>{{858, 436, 7, 5}}));
}

// Random runs of changes like the ticks make (pictures moved, shown and hidden, panels
// switched): every pixel that differs between the frames before and after lies in a
// stale rectangle, and recomposing only those rectangles gives the new frame.
TEST(StaleRects, CoverEveryChangedPixel) {
    std::mt19937 random(7);
    auto between = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    Scene scene;
    Compositor shown(scene);  // what the window shows, repainted by stale rectangles only
    shown.ComposeAll();
    std::vector<Element*> pictures;
    for (Element* e : scene.Elements()) {
        if (e->Kind() == ElementKind::Picture && e->Width() < 300) pictures.push_back(e);
    }
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        for (int n = between(1, 12); n > 0; --n) {
            Element& e = *pictures[static_cast<std::size_t>(between(0, int(pictures.size()) - 1))];
            switch (between(0, 3)) {
                case 0: e.SetLeft(e.Left() + between(-30, 30)); break;
                case 1: e.SetTop(e.Top() + between(-30, 30)); break;
                case 2: e.SetVisible(!e.Visible()); break;
                default: Place(e, between(-20, 870), between(-20, 445)); break;
            }
        }
        if (between(0, 5) == 0) ShowDiagram(scene, kDiagrams[static_cast<std::size_t>(between(0, 4))]);
        if (between(0, 7) == 0) {
            const bool electroluminescence = between(0, 1) == 1;
            scene.PanelNamed("Panel4").SetVisible(electroluminescence);
            scene.PanelNamed("Panel5").SetVisible(!electroluminescence);
        }
        std::vector<Rect> rects;
        StaleRects(scene.TakeChanges(), rects);
        for (const Rect& r : rects) {
            ASSERT_FALSE(r.Empty());
            ASSERT_EQ(r, r.Intersected({0, 0, kSceneWidth, kSceneHeight}));
            shown.Compose(r);
        }
        Compositor truth(scene);
        truth.ComposeAll();
        ASSERT_EQ(shown.Frame().pixels, truth.Frame().pixels);
    }
}

}  // namespace
}  // namespace tarnivel
