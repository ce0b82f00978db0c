// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/font_cache.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "windows/accessible.h"

namespace tarnivel {
namespace {

// Enough for every caption, label and line in every language at every size; beyond it
// the widths are measured afresh.
constexpr std::size_t kMostWidths = 1024;

}  // namespace

FontCache::~FontCache() {
    if (measuring_ != nullptr) DeleteDC(measuring_);
    if (canvas_ != nullptr) DeleteObject(canvas_);
    for (const Made& made : fonts_) DeleteObject(made.font);
}

HFONT FontCache::Get(const CaptionFont& wanted) {
    const std::wstring family = Wide(wanted.family);
    for (const Made& made : fonts_) {
        if (made.pixels == wanted.pixels && made.bold == wanted.bold && made.family == family) return made.font;
    }
    // The captions' family with the serif's hint and the Central European code page (a
    // missing Times New Roman gives way to a serif of the same widths); any other by its
    // name alone: asked for that code page, Wine's Tahoma gives way to a serif.
    const bool captions = wanted.family == CaptionFontOf(ControlKind::Label).family;
    const HFONT font = CreateFontW(-wanted.pixels, 0, 0, 0, wanted.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                                   captions ? EASTEUROPE_CHARSET : DEFAULT_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS,
                                   NONANTIALIASED_QUALITY, VARIABLE_PITCH | (captions ? FF_ROMAN : FF_SWISS),
                                   family.c_str());
    fonts_.push_back({family, wanted.pixels, wanted.bold, font});
    return font;
}

// The run drawn in black on white with room to spare on both sides, then read for its
// first and last inked columns.
FontCache::Ink FontCache::InkOf(HFONT font, std::wstring_view text) {
    std::pair<HFONT, std::wstring> key{font, std::wstring(text)};
    if (const auto known = inks_.find(key); known != inks_.end()) return known->second;
    if (measuring_ == nullptr) measuring_ = CreateCompatibleDC(nullptr);
    if (measuring_ == nullptr) return {};
    const HGDIOBJ oldFont = SelectObject(measuring_, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(measuring_, &metrics);
    SIZE extent{};
    GetTextExtentPoint32W(measuring_, text.data(), static_cast<int>(text.size()), &extent);
    // Room on the left for an overhang, and on the right for a run inked as much as
    // twice as wide as it measures.
    const int margin = std::max(4, static_cast<int>(metrics.tmHeight));
    const int width = 2 * static_cast<int>(extent.cx) + 2 * margin;
    const int height = std::max(1, static_cast<int>(metrics.tmHeight));
    Ink ink{0, static_cast<int>(extent.cx)};
    if (width > canvasWidth_ || height > canvasHeight_) {
        if (canvas_ != nullptr) DeleteObject(canvas_);
        canvasWidth_ = std::max(width, canvasWidth_);
        canvasHeight_ = std::max(height, canvasHeight_);
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), canvasWidth_, -canvasHeight_, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        canvas_ = CreateDIBSection(measuring_, &info, DIB_RGB_COLORS, &pixels_, nullptr, 0);
        if (canvas_ == nullptr) canvasWidth_ = canvasHeight_ = 0;
    }
    if (canvas_ != nullptr && pixels_ != nullptr) {
        const HGDIOBJ oldCanvas = SelectObject(measuring_, canvas_);
        auto* words = static_cast<std::uint32_t*>(pixels_);
        std::fill(words, words + static_cast<std::size_t>(canvasWidth_) * canvasHeight_, 0x00ffffffu);
        SetBkMode(measuring_, TRANSPARENT);
        SetTextColor(measuring_, RGB(0, 0, 0));
        SetTextAlign(measuring_, TA_LEFT | TA_TOP);
        ExtTextOutW(measuring_, margin, 0, 0, nullptr, text.data(), static_cast<UINT>(text.size()), nullptr);
        GdiFlush();
        const auto inked = [&](int x) {
            for (int y = 0; y < height; ++y) {
                if ((words[static_cast<std::size_t>(y) * canvasWidth_ + x] & 0xffffffu) != 0xffffffu) return true;
            }
            return false;
        };
        int first = 0;
        while (first < width && !inked(first)) ++first;
        int last = width - 1;
        while (last > first && !inked(last)) --last;
        if (first < width) ink = {first - margin, last + 1 - margin};
        SelectObject(measuring_, oldCanvas);
    }
    SelectObject(measuring_, oldFont);
    if (inks_.size() >= kMostWidths) inks_.clear();
    inks_.emplace(std::move(key), ink);
    return ink;
}

}  // namespace tarnivel
