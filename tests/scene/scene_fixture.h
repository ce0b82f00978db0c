// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Small helpers for building scene states in the compositor tests.
#pragma once

#include <array>
#include <string_view>

#include "scene/compositor.h"
#include "scene/scene.h"

namespace tarnivel::testing_scene {

// Names groups of scene pictures and gives tests short ways to hide, switch and place them and to
// read one pixel. The helpers that change something go through the element setters of the Scene
// passed in, while At only reads the compositor's frame, so a change shows there once the test has
// composed it.
inline constexpr std::array<std::string_view, 5> kDiagrams = {"Image2", "Image30", "Image31", "Image11", "Image15"};
inline constexpr std::array<std::string_view, 8> kFirstElectrons = {"Image14", "Image13", "Image12", "Image23",
                                                       "Image24", "Image25", "Image26", "Image27"};
inline constexpr std::array<std::string_view, 8> kSecondElectrons = {"Image35", "Image33", "Image34", "Image37",
                                                        "Image32", "Image38", "Image36", "Image39"};
inline constexpr std::array<std::string_view, 8> kFirstHoles = {"Image9",  "Image40", "Image8",  "Image41",
                                                   "Image7",  "Image42", "Image22", "Image43"};
inline constexpr std::array<std::string_view, 8> kSecondHoles = {"Image21", "Image44", "Image20", "Image45",
                                                    "Image19", "Image46", "Image18", "Image47"};
inline constexpr Rgb kSkyBlue = 0xa6caf0;
inline constexpr Rgb kRed = 0xff0000;

// The state right after start: the stored layout with the second carrier sets hidden.
inline void StartState(Scene& scene) {
    for (auto name : kSecondElectrons) scene.ImageNamed(name).SetVisible(false);
    for (auto name : kSecondHoles) scene.ImageNamed(name).SetVisible(false);
}

// Sets all five diagrams on each call, so at most one stays visible; a name that is not in
// kDiagrams hides them all.
inline void ShowDiagram(Scene& scene, std::string_view diagram) {
    for (auto name : kDiagrams) scene.ImageNamed(name).SetVisible(name == diagram);
}

// Also shows the element unless false is passed, so placing a hidden picture without the last
// argument makes it visible.
inline void Place(Element& e, int left, int top, bool visible = true) {
    e.SetLeft(left);
    e.SetTop(top);
    e.SetVisible(visible);
}

inline Rgb At(const Compositor& c, int x, int y) { return c.Frame().At(x, y); }

}  // namespace tarnivel::testing_scene
