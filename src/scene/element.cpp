// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/element.h"

#include <stdexcept>

#include "scene/scene.h"

namespace tarnivel {

// Builds elements from their layout rows and funnels every setter through one order: compare,
// return if nothing changes, note the element in the scene, then store. The note comes before the
// store, so Scene::Note is called while the element still holds its old value; storing first would
// hand it the new one. At construction the drawn place and visibility start equal to the stored
// ones.
Element::Element(Scene& scene, const LayoutRow& row, Element* parent, int index)
    : scene_(scene),
      name_(row.name),
      kind_(row.kind),
      parent_(parent),
      index_(index),
      bounds_{row.left, row.top, row.width, row.height},
      visible_(row.visible),
      drawnBounds_(bounds_),
      drawnVisible_(visible_) {}

void Element::NoteChange() { scene_.Note(*this); }

void Element::SetLeft(int left) {
    if (left == bounds_.left) return;
    NoteChange();
    bounds_.left = left;
}

void Element::SetTop(int top) {
    if (top == bounds_.top) return;
    NoteChange();
    bounds_.top = top;
}

void Element::SetVisible(bool visible) {
    if (visible == visible_) return;
    NoteChange();
    visible_ = visible;
}

// Climbs the parent chain and stops at the first hidden link. A child keeps its own flag, so
// Image48 is stored visible yet does not show while Panel4 is hidden.
bool Element::Showing() const {
    for (const Element* e = this; e != nullptr; e = e->parent_) {
        if (!e->visible_) return false;
    }
    return true;
}

Image::Image(Scene& scene, const LayoutRow& row, Element* parent, int index)
    : Element(scene, row, parent, index), picture_(row.picture), transparent_(row.transparent) {}

Panel::Panel(Scene& scene, const LayoutRow& row, Element* parent, int index)
    : Element(scene, row, parent, index) {}

void Panel::SetColor(TColor color) {
    if (color == color_) return;
    NoteChange();
    color_ = color;
}

void Panel::SetBevelOuter(Bevel bevel) {
    if (bevel == bevelOuter_) return;
    NoteChange();
    bevelOuter_ = bevel;
}

void Panel::Click() {
    if (OnClick) OnClick();
}

Label::Label(Scene& scene, const LayoutRow& row, Element* parent, int index)
    : Element(scene, row, parent, index) {}

void Label::SetCaption(std::string_view caption) {
    if (caption == caption_) return;
    NoteChange();
    caption_ = caption;
}

ScrollBar::ScrollBar(Scene& scene, const LayoutRow& row, Element* parent, int index)
    : Element(scene, row, parent, index) {}

// The range check comes first, so -1 or 3 throws with the old position kept and nothing noted.
void ScrollBar::SetPosition(int position) {
    if (position < Min || position > Max) {
        throw std::out_of_range(Name() + ": position " + std::to_string(position) + " is outside 0..2");
    }
    if (position == position_) return;
    NoteChange();
    position_ = position;
    // Runs after the store, so a handler that reads Position() gets the new value.
    if (OnChange) OnChange();
}

}  // namespace tarnivel
