// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The scene: every element of the stored layout, owned in layout order, and the record
// of what changed since the view last looked.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "scene/element.h"

namespace tarnivel {

struct ElementChange {
    Element* element;
    Rect boundsBefore;      // in the parent's client area, as last drawn
    bool visibleBefore;
};

class Scene {
public:
    // Builds every element from the stored layout; no handler runs.
    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    std::span<Element* const> Elements() const { return order_; }

    // nullptr when there is no such element.
    Element* Find(std::string_view name) const;

    // Typed lookups for names the program itself uses; a wrong name or kind is a
    // programming error and throws std::logic_error.
    Image& ImageNamed(std::string_view name) const;
    Panel& PanelNamed(std::string_view name) const;
    Label& LabelNamed(std::string_view name) const;
    ScrollBar& ScrollBarNamed(std::string_view name) const;

    // Whether a panel holds controls: a label, a slider or a button (a panel with a
    // caption) lies on it. The compositor paints such a panel's fill only; the front end
    // puts its own controls over it.
    bool HoldsControls(const Element& panel) const;

    // The offset of an element's parent client area in scene coordinates.
    static Rect InScene(const Element& element, Rect boundsInParent);

    bool HasChanges() const { return !changed_.empty(); }
    // Appends the elements changed since the last call, each once, in order of first
    // change, and forgets them.
    void TakeChanges(std::vector<ElementChange>& out);
    std::vector<ElementChange> TakeChanges();

private:
    friend class Element;
    void Note(Element& element);

    std::vector<std::unique_ptr<Element>> owned_;
    std::vector<Element*> order_;
    std::vector<Element*> changed_;
};

}  // namespace tarnivel
