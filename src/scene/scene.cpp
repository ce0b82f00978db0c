// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/scene.h"

#include <stdexcept>
#include <string>

namespace tarnivel {
namespace {

// Builds the element tree from the stored rows, finds elements by name, and queues those that
// changed for the view to collect. The constructor fills one owning vector and one of plain
// pointers in the same order, then lays the stored styles over the new elements. Note and
// TakeChanges share a pending flag on each element: Note sets it when queuing and TakeChanges
// clears it, so an element is queued at most once between two collections.
std::unique_ptr<Element> Make(Scene& scene, const LayoutRow& row, Element* parent, int index) {
    switch (row.kind) {
        case ElementKind::Picture: return std::make_unique<Image>(scene, row, parent, index);
        case ElementKind::Panel: return std::make_unique<Panel>(scene, row, parent, index);
        case ElementKind::Label: return std::make_unique<Label>(scene, row, parent, index);
        case ElementKind::Slider: return std::make_unique<ScrollBar>(scene, row, parent, index);
    }
    throw std::logic_error("unknown element kind");
}

// The kind is compared first because static_cast checks nothing: a wrong kind would otherwise give
// a reference to the wrong class.
template <class T>
T& Typed(const Scene& scene, std::string_view name, ElementKind kind) {
    Element* e = scene.Find(name);
    if (e == nullptr || e->Kind() != kind) {
        throw std::logic_error("no element " + std::string(name) + " of the expected kind");
    }
    return static_cast<T&>(*e);
}

}  // namespace

Scene::Scene() {
    const auto layout = StoredLayout();
    owned_.reserve(layout.size());
    order_.reserve(layout.size());
    changed_.reserve(layout.size());
    for (const LayoutRow& row : layout) {
        // Find sees only the elements built so far, so a parent's row must come before its
        // children's; a name not found gives a null parent.
        Element* parent = Find(row.parent);
        owned_.push_back(Make(*this, row, parent, static_cast<int>(order_.size())));
        order_.push_back(owned_.back().get());
    }
    for (const PanelStyle& style : StoredPanelStyles()) {
        // The styles go straight into the fields, so they queue no change.
        Panel& panel = PanelNamed(style.name);
        panel.color_ = style.color;
        panel.bevelOuter_ = style.bevelOuter;
        panel.bevelWidth_ = style.bevelWidth;
        panel.caption_ = style.caption;
    }
    for (const LabelStyle& style : StoredLabelStyles()) {
        Label& label = LabelNamed(style.name);
        label.color_ = style.color;
        label.caption_ = style.caption;
    }
}

Element* Scene::Find(std::string_view name) const {
    for (Element* e : order_) {
        if (e->Name() == name) return e;
    }
    return nullptr;
}

Image& Scene::ImageNamed(std::string_view name) const { return Typed<Image>(*this, name, ElementKind::Picture); }
Panel& Scene::PanelNamed(std::string_view name) const { return Typed<Panel>(*this, name, ElementKind::Panel); }
Label& Scene::LabelNamed(std::string_view name) const { return Typed<Label>(*this, name, ElementKind::Label); }
ScrollBar& Scene::ScrollBarNamed(std::string_view name) const {
    return Typed<ScrollBar>(*this, name, ElementKind::Slider);
}

// Starts at the parent, since the bounds already include the element's own offset. Bounds at (5,
// 5) in a parent at (10, 20) that lies in one at (100, 0) come out at (115, 25).
Rect Scene::InScene(const Element& element, Rect boundsInParent) {
    for (const Element* p = element.Parent(); p != nullptr; p = p->Parent()) {
        boundsInParent = boundsInParent.Translated(p->Left(), p->Top());
    }
    return boundsInParent;
}

void Scene::Note(Element& element) {
    if (element.pending_) return;
    element.pending_ = true;
    changed_.push_back(&element);
}

void Scene::TakeChanges(std::vector<ElementChange>& out) {
    for (Element* e : changed_) {
        // The record takes the old drawn state before the next lines overwrite it, so an element
        // moved twice since the last call reports where it was before the first move.
        out.push_back({e, e->drawnBounds_, e->drawnVisible_});
        e->drawnBounds_ = e->bounds_;
        e->drawnVisible_ = e->visible_;
        e->pending_ = false;
    }
    changed_.clear();
}

std::vector<ElementChange> Scene::TakeChanges() {
    std::vector<ElementChange> out;
    TakeChanges(out);
    return out;
}

// Looks at direct children only: a panel without a caption does not count, even if it holds a
// label itself.
bool Scene::HoldsControls(const Element& panel) const {
    for (const Element* e : order_) {
        if (e->Parent() != &panel) continue;
        switch (e->Kind()) {
            case ElementKind::Label:
            case ElementKind::Slider: return true;
            case ElementKind::Panel:
                if (!static_cast<const Panel*>(e)->Caption().empty()) return true;
                break;
            case ElementKind::Picture: break;
        }
    }
    return false;
}

}  // namespace tarnivel
