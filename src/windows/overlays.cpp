// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// FormWindow's labels on the diagram and the explanation under the form. The labels are
// drawn by GDI over the scene where the presentation floor places them (texts, boxes,
// subscripts, the bracket and the legend's sprites); the explanation is an owner-drawn
// static text in a strip under the form, its window text the whole explanation, so that
// a screen reader hears it change (EVENT_OBJECT_NAMECHANGE). Both draw each glyph at the
// advance the floor measured, so that the text stays inside the room left for it in
// whatever font the system gives for Times New Roman. Where the form is reduced, both
// are placed at the whole scale the scene is drawn at and every place is then taken to
// the form's size on the screen, glyph by glyph, in a font as much smaller.
#include "windows/form_window.h"

#include <commctrl.h>
#include <oleacc.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "presentation/controls.h"
#include "presentation/explanation.h"
#include "presentation/fit.h"
#include "presentation/labels.h"
#include "presentation/options.h"
#include "presentation/text_metrics.h"
#include "presentation/texts.h"
#include "scene/layout.h"
#include "scene/pictures/picture.h"
#include "windows/form_window_native.h"

namespace tarnivel {
namespace {

constexpr UINT_PTR kExplanationSubclass = 2;
constexpr int kExplanationId = 999;

// A place in device pixels at the whole scale the scene is drawn at, on the screen: the
// same place unless the form is reduced.
struct ToShown {
    int shown;   // the scene's width on the screen
    int drawn;   // and at the whole scale
    int operator()(int x) const { return static_cast<int>(static_cast<long long>(x) * shown / drawn); }
    RECT operator()(const Rect& r) const {
        return RECT{(*this)(r.left), (*this)(r.top), (*this)(r.Right()), (*this)(r.Bottom())};
    }
    int Pixels(int pixels) const { return std::max(1, (*this)(pixels)); }
};

// `text` at `pixels` (the whole scale's size) with its baseline at `baseline`, each
// character where the floor's advances put it, clipped to `clip` (on the screen).
void DrawMeasured(HDC dc, std::string_view text, int pixels, int left, int baseline, const RECT* clip,
                  const ToShown& shown) {
    const std::wstring wide = Wide(text);
    std::vector<INT> advances;
    advances.reserve(wide.size());
    int x = left;
    for (const wchar_t c : wide) {
        const int next = x + TextWidth(Narrow(std::wstring_view(&c, 1)), pixels);
        advances.push_back(shown(next) - shown(x));
        x = next;
    }
    ExtTextOutW(dc, shown(left), shown(baseline), clip != nullptr ? ETO_CLIPPED : 0, clip, wide.c_str(),
                static_cast<UINT>(wide.size()), advances.data());
}

void Fill(HDC dc, int left, int top, int width, int height, COLORREF color) {
    SetDCBrushColor(dc, color);
    const RECT r{left, top, left + width, top + height};
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

// A sprite as the scene shows it, its see-through colour left out, each of its pixels
// the block of `target` it falls on.
void DrawSprite(HDC dc, PictureId id, const RECT& target) {
    const Picture& picture = PictureOf(id);
    const int width = target.right - target.left;
    const int height = target.bottom - target.top;
    for (int y = 0; y < picture.height; ++y) {
        const int top = target.top + y * height / picture.height;
        const int bottom = target.top + (y + 1) * height / picture.height;
        for (int x = 0; x < picture.width; ++x) {
            const Rgb pixel = picture.At(x, y);
            if (pixel == picture.SeeThrough()) continue;
            const int left = target.left + x * width / picture.width;
            const int right = target.left + (x + 1) * width / picture.width;
            Fill(dc, left, top, right - left, bottom - top, RGB((pixel >> 16) & 0xff, (pixel >> 8) & 0xff, pixel & 0xff));
        }
    }
}

// Every rectangle the labels ink, on the screen.
std::vector<RECT> Boxes(const DiagramLabels& labels, const ToShown& shown) {
    std::vector<RECT> boxes;
    for (const DiagramLabel& text : labels.texts) boxes.push_back(shown(text.box));
    for (const LegendSprite& sprite : labels.sprites) boxes.push_back(shown(sprite.rect));
    if (labels.bracket) boxes.push_back(shown(*labels.bracket));
    return boxes;
}

}  // namespace

int FormWindow::FormHeight() const { return kSceneHeight + (explanation_ != nullptr ? ExplanationHeight() : 0); }

void FormWindow::ShowAtScale(int scale) {
    const FitPlan plan = WholePlan(std::clamp(scale, kMinScale, kMaxScale));
    if (plan == chosen_ && plan.scale == scale_ && plan.size == shown_) return;
    chosen_ = plan;
    ApplyPlan(chosen_);
    ResizeToForm();
}

void FormWindow::SetOverlays(bool labels, bool explanation) {
    if (labels != labels_) {
        labels_ = labels;
        labelled_.clear();
        for (const RECT& box : labelBoxes_) InvalidateRect(scene_, &box, FALSE);
        labelBoxes_.clear();
    }
    if (explanation != (explanation_ != nullptr)) {
        MakeExplanation(explanation);
        ResizeToForm();
    }
    ShowOverlays();
}

// The strip's static text, made or gone; the fit counts the strip while it is there.
void FormWindow::MakeExplanation(bool shown) {
    if (shown) {
        explanation_ = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_OWNERDRAW | SS_NOPREFIX, 0, 0, 1, 1,
                                       scene_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kExplanationId)), instance_,
                                       nullptr);
        if (explanation_ == nullptr) throw std::runtime_error("cannot create the explanation");
        SetWindowSubclass(explanation_, ExplanationProc, kExplanationSubclass, 0);
    } else {
        DestroyWindow(explanation_);
        explanation_ = nullptr;
    }
    explained_.clear();
    ShowExplanationStrip(shown);
}

// After each change: the explanation follows the state, and the labels are placed anew
// when what they are placed by changed (the band picture, the effect, the words, the
// scale), their old and new places repainted.
void FormWindow::ShowOverlays() {
    if (explanation_ != nullptr) {
        SetWindowPos(explanation_, nullptr, 0, Device(kSceneHeight), Device(kSceneWidth),
                     Device(FormHeight()) - Device(kSceneHeight), SWP_NOZORDER | SWP_NOACTIVATE);
        std::string text(Explanation(*form_));
        if (text != explained_) {
            explained_ = std::move(text);
            SetWindowTextW(explanation_, Wide(explained_).c_str());
            InvalidateRect(explanation_, nullptr, FALSE);
            NotifyAccessible(explanation_, EVENT_OBJECT_NAMECHANGE);
        }
    }
    if (!labels_) return;
    std::string from = std::to_string(static_cast<int>(EffectOnShow(*form_))) + ' ' + std::to_string(scale_) + ' ' +
                       std::to_string(shown_.width) + ' ' +
                       std::string(ShownLanguage().Code());
    for (const Image* band : {&form_->Image2, &form_->Image30, &form_->Image31, &form_->Image11, &form_->Image15}) {
        from += band->Showing() ? '1' : '0';
    }
    if (from == labelled_) return;
    labelled_ = std::move(from);
    for (const RECT& box : labelBoxes_) InvalidateRect(scene_, &box, FALSE);
    labelBoxes_ = Boxes(LabelsOnShow(*form_, scale_), {Device(kSceneWidth), kSceneWidth * scale_});
    for (const RECT& box : labelBoxes_) InvalidateRect(scene_, &box, FALSE);
}

void FormWindow::PaintLabels(HDC dc) {
    const DiagramLabels labels = LabelsOnShow(*form_, scale_);
    const ToShown shown{Device(kSceneWidth), kSceneWidth * scale_};
    const int saved = SaveDC(dc);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    SetTextAlign(dc, TA_LEFT | TA_BASELINE);
    CaptionFont font = LabelFont();
    for (const DiagramLabel& text : labels.texts) {
        const RECT box = shown(text.box);
        font.pixels = shown.Pixels(text.pixels);
        SelectObject(dc, FontOf(font));
        DrawMeasured(dc, text.text, text.pixels, text.left, text.baseline, &box, shown);
        if (text.subscript.empty()) continue;
        font.pixels = shown.Pixels(text.subscriptPixels);
        SelectObject(dc, FontOf(font));
        DrawMeasured(dc, text.subscript, text.subscriptPixels, text.subscriptLeft, text.subscriptBaseline, &box, shown);
    }
    for (const LegendSprite& sprite : labels.sprites) DrawSprite(dc, sprite.picture, shown(sprite.rect));
    if (labels.bracket) {
        // Along its top row and down both ends, one layout pixel deep.
        const RECT b = shown(*labels.bracket);
        const int deep = std::max(1, shown(labels.bracket->top + scale_) - static_cast<int>(b.top));
        const COLORREF black = RGB(0, 0, 0);
        Fill(dc, b.left, b.top, b.right - b.left, deep, black);
        Fill(dc, b.left, b.top, deep, b.bottom - b.top, black);
        Fill(dc, b.right - deep, b.top, deep, b.bottom - b.top, black);
    }
    RestoreDC(dc, saved);
}

// The strip in the form's colour, the explanation's lines in the labels' caption font,
// wrapped as the floor wraps them.
void FormWindow::PaintExplanation(HDC dc) {
    const int saved = SaveDC(dc);
    Fill(dc, 0, 0, Device(kSceneWidth), Device(FormHeight()) - Device(kSceneHeight), ColorOf(StoredForm().color));
    const HFONT font = Font(ControlKind::Label);
    SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ColorOf(TColor::clWindowText));
    SetTextAlign(dc, TA_LEFT | TA_BASELINE);
    const ToShown shown{Device(kSceneWidth), kSceneWidth * scale_};
    const int pixels = CaptionFontOf(ControlKind::Label).pixels * scale_;
    int baseline = kExplanationMargin * scale_ + Ascent(pixels);
    for (const std::string& line : ExplanationLines(explained_)) {
        DrawMeasured(dc, line, pixels, kExplanationMargin * scale_, baseline, nullptr, shown);
        baseline += LineHeight(pixels);
    }
    RestoreDC(dc, saved);
}

// The explanation's static text answers a screen reader with the explanation as its name.
LRESULT CALLBACK FormWindow::ExplanationProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                             DWORD_PTR) {
    if (message == WM_NCDESTROY) RemoveWindowSubclass(window, ExplanationProc, kExplanationSubclass);
    if (message == WM_GETOBJECT) {
        auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(GetAncestor(window, GA_ROOT), GWLP_USERDATA));
        if (self != nullptr) {
            AccessibleAnswers answers;
            answers.name = [self] { return Wide(self->explained_); };
            answers.role = ROLE_SYSTEM_STATICTEXT;
            if (const LRESULT result = AnswerGetObject(window, wParam, lParam, answers)) return result;
        }
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace tarnivel
