// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The stored layout of the window: one row per element, in layout order. The order is
// the drawing order inside a parent and the order of the driver's state block.
#pragma once

#include <span>
#include <string_view>

#include "scene/colors.h"
#include "scene/pictures/picture_id.h"

namespace tarnivel {

enum class ElementKind { Picture, Panel, Label, Slider };
enum class Bevel { None, Lowered, Raised };

struct LayoutRow {
    std::string_view name;
    ElementKind kind;
    std::string_view parent;   // "Form1" for the scene panel itself
    int left, top, width, height;
    bool visible;
    bool transparent;          // pictures: white is see-through
    PictureId picture;         // pictures only
};

// Panels and labels carry a few more stored properties.
struct PanelStyle {
    std::string_view name;
    TColor color;
    Bevel bevelOuter;
    int bevelWidth;
    std::string_view caption;  // UTF-8
};

struct LabelStyle {
    std::string_view name;
    TColor color;
    std::string_view caption;  // UTF-8
};

struct TimerRow {
    std::string_view name;
    bool enabled;
    int interval;              // ms
};

std::span<const LayoutRow> StoredLayout();
std::span<const PanelStyle> StoredPanelStyles();
std::span<const LabelStyle> StoredLabelStyles();
std::span<const TimerRow> StoredTimers();

// The window's client area, which the scene panel fills: the size of every picture of the
// whole form.
inline constexpr int kFormClientWidth = 865;
inline constexpr int kFormClientHeight = 441;

// The window itself.
struct FormLayout {
    std::string_view caption;
    int left, top, width, height;  // outer bounds, frame included
    int clientWidth, clientHeight;
    TColor color;
};
const FormLayout& StoredForm();

}  // namespace tarnivel
