// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The scene model: named elements with Left, Top, Width, Height and Visible, as plain
// objects. Setters that change nothing record nothing; every real change is noted in the
// scene's change record, which the view drains to know what to mirror and repaint.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "scene/geometry.h"
#include "scene/layout.h"

namespace tarnivel {

class Scene;

class Element {
public:
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;
    virtual ~Element() = default;

    const std::string& Name() const { return name_; }
    ElementKind Kind() const { return kind_; }
    Element* Parent() const { return parent_; }   // nullptr for the scene panel
    int Index() const { return index_; }          // position in layout order

    int Left() const { return bounds_.left; }
    int Top() const { return bounds_.top; }
    int Width() const { return bounds_.width; }
    int Height() const { return bounds_.height; }
    bool Visible() const { return visible_; }
    Rect Bounds() const { return bounds_; }       // in the parent's client area

    void SetLeft(int left);
    void SetTop(int top);
    void SetVisible(bool visible);

    // Shown itself and every parent shown: what a user can see and operate.
    bool Showing() const;

protected:
    Element(Scene& scene, const LayoutRow& row, Element* parent, int index);
    void NoteChange();

private:
    friend class Scene;

    Scene& scene_;
    std::string name_;
    ElementKind kind_;
    Element* parent_;
    int index_;
    Rect bounds_;
    bool visible_;

    // What the view last drew, kept for the change record.
    bool pending_ = false;
    Rect drawnBounds_;
    bool drawnVisible_;
};

class Image : public Element {
public:
    Image(Scene& scene, const LayoutRow& row, Element* parent, int index);
    PictureId Picture() const { return picture_; }
    bool Transparent() const { return transparent_; }

private:
    PictureId picture_;
    bool transparent_;
};

class Panel : public Element {
public:
    Panel(Scene& scene, const LayoutRow& row, Element* parent, int index);

    TColor Color() const { return color_; }
    void SetColor(TColor color);
    Bevel BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(Bevel bevel);
    int BevelWidth() const { return bevelWidth_; }
    const std::string& Caption() const { return caption_; }

    std::function<void()> OnClick;
    // A completed left click on the panel.
    void Click();

private:
    friend class Scene;
    TColor color_ = TColor::clBtnFace;
    Bevel bevelOuter_ = Bevel::Raised;
    int bevelWidth_ = 1;
    std::string caption_;
};

class Label : public Element {
public:
    Label(Scene& scene, const LayoutRow& row, Element* parent, int index);

    TColor Color() const { return color_; }
    const std::string& Caption() const { return caption_; }  // UTF-8
    void SetCaption(std::string_view caption);

private:
    friend class Scene;
    TColor color_ = TColor::clBtnFace;
    std::string caption_;
};

class ScrollBar : public Element {
public:
    ScrollBar(Scene& scene, const LayoutRow& row, Element* parent, int index);

    static constexpr int Min = 0;
    static constexpr int Max = 2;

    int Position() const { return position_; }
    // A new position is stored and OnChange runs before this returns; the position it
    // already has changes nothing. Throws std::out_of_range outside Min..Max.
    void SetPosition(int position);

    std::function<void()> OnChange;

private:
    int position_ = 0;
};

}  // namespace tarnivel
