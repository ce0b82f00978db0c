// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The advance widths of the captions' bold serif (Times New Roman Bold and its metric
// twin Liberation Serif Bold have the same), so that the labels and the explanation are
// placed and wrapped alike in every edition, before any front end measures a glyph.
#include "presentation/text_metrics.h"

#include <cstdint>

namespace tarnivel {
namespace {

constexpr int kUnitsPerEm = 2048;
constexpr int kAscender = 1825;
constexpr int kDescender = 443;
constexpr char32_t kFirst = 0x20;

// Units of the em for U+0020..U+017F (Basic Latin, Latin-1, Latin Extended-A); 0 where
// the font has no glyph.
constexpr std::uint16_t kAdvance[] = {
    512, 682, 1137, 1024, 1024, 2048, 1706, 569, 682, 682, 1024, 1167, 512, 682, 512, 569,
    1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 682, 682, 1167, 1167, 1167, 1024,
    1905, 1479, 1366, 1479, 1479, 1366, 1251, 1593, 1593, 797, 1024, 1593, 1366, 1933, 1479, 1593,
    1251, 1593, 1479, 1139, 1366, 1479, 1479, 2048, 1479, 1479, 1366, 682, 569, 682, 1190, 1024,
    682, 1024, 1139, 909, 1139, 909, 682, 1024, 1139, 569, 682, 1139, 569, 1706, 1139, 1024,
    1139, 1139, 909, 797, 682, 1139, 1024, 1479, 1024, 1024, 909, 807, 451, 807, 1065, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    512, 682, 1024, 1024, 1024, 1024, 451, 1024, 682, 1530, 614, 1024, 1167, 682, 1530, 1024,
    819, 1124, 614, 614, 682, 1180, 1106, 512, 682, 614, 676, 1024, 1536, 1536, 1536, 1024,
    1479, 1479, 1479, 1479, 1479, 1479, 2048, 1479, 1366, 1366, 1366, 1366, 797, 797, 797, 797,
    1479, 1479, 1593, 1593, 1593, 1593, 1593, 1167, 1593, 1479, 1479, 1479, 1479, 1479, 1251, 1139,
    1024, 1024, 1024, 1024, 1024, 1024, 1479, 909, 909, 909, 909, 909, 569, 569, 569, 569,
    1024, 1139, 1024, 1024, 1024, 1024, 1024, 1124, 1024, 1139, 1139, 1139, 1139, 1024, 1139, 1024,
    1479, 1024, 1479, 1024, 1479, 1024, 1479, 909, 1479, 909, 1479, 909, 1479, 909, 1479, 1502,
    1479, 1139, 1366, 909, 1366, 909, 1366, 909, 1366, 909, 1366, 909, 1593, 1024, 1593, 1024,
    1593, 1024, 1593, 1024, 1593, 1139, 1593, 1139, 797, 569, 797, 569, 797, 569, 797, 569,
    797, 569, 1685, 1131, 1024, 682, 1593, 1139, 1139, 1366, 569, 1366, 569, 1366, 960, 1366,
    810, 1366, 569, 1479, 1139, 1479, 1139, 1479, 1139, 1493, 1575, 1139, 1593, 1024, 1593, 1024,
    1593, 1024, 2048, 1479, 1479, 909, 1479, 909, 1479, 909, 1139, 797, 1139, 797, 1139, 797,
    1139, 797, 1366, 682, 1366, 1067, 1366, 682, 1479, 1139, 1479, 1139, 1479, 1139, 1479, 1139,
    1479, 1139, 1479, 1139, 2048, 1479, 1479, 1024, 1479, 1366, 909, 1366, 909, 1366, 909, 569,};

int Units(char32_t c) {
    if (c >= kFirst && c - kFirst < std::size(kAdvance) && kAdvance[c - kFirst] != 0) return kAdvance[c - kFirst];
    switch (c) {
        case U'\u2013': case U'\u201c': case U'\u201e': return 1024;  // en dash, quotes
        case U'\u2019': return 682;
        default: return kUnitsPerEm;  // anything else is taken a whole em wide
    }
}

int Ceil(int units, int pixels) { return (units * pixels + kUnitsPerEm - 1) / kUnitsPerEm; }

}  // namespace

std::u32string CodePoints(std::string_view utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0x3f >> (length - 1));
        for (int k = 1; k < length && i + k < utf8.size(); ++k) c = (c << 6) | (utf8[i + k] & 0x3f);
        out.push_back(c);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

// Each glyph rounded up on its own: a front end that rounds each advance to whole pixels
// (hinting) never draws wider than this.
int TextWidth(std::string_view utf8, int pixels) {
    int width = 0;
    for (const char32_t c : CodePoints(utf8)) width += Ceil(Units(c), pixels);
    return width;
}

int Ascent(int pixels) { return Ceil(kAscender, pixels); }
int Descent(int pixels) { return Ceil(kDescender, pixels); }
int LineHeight(int pixels) { return Ascent(pixels) + Descent(pixels); }

std::vector<std::string> WrapText(std::string_view utf8, int pixels, int width) {
    std::vector<std::string> lines;
    std::string line;
    while (!utf8.empty()) {
        const auto space = utf8.find(' ');
        const std::string_view word = utf8.substr(0, space);
        utf8 = space == std::string_view::npos ? std::string_view() : utf8.substr(space + 1);
        const std::string tried = line.empty() ? std::string(word) : line + ' ' + std::string(word);
        if (!line.empty() && TextWidth(tried, pixels) > width) {
            lines.push_back(line);
            line = std::string(word);
        } else {
            line = tried;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace tarnivel
