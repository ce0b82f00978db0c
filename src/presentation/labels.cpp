// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/labels.h"

#include <algorithm>

#include "presentation/controls.h"
#include "presentation/text_metrics.h"
#include "presentation/texts.h"
#include "scene/pictures/picture.h"

namespace tarnivel {
namespace {

constexpr int kWordPixels = 12;
constexpr int kSymbolPixels = 13;
constexpr int kSubscriptPixels = 11;
constexpr int kSubscriptDrop = 3;

// Places at scale 1 become device pixels at k; the text's own size is measured at k.
struct Placer {
    int k;

    DiagramLabel Words(std::string_view words, int left, int top) const {
        DiagramLabel label;
        label.text = words;
        label.pixels = kWordPixels * k;
        label.left = left * k;
        label.baseline = top * k + Ascent(label.pixels);
        label.box = {label.left, top * k, TextWidth(words, label.pixels), LineHeight(label.pixels)};
        return label;
    }

    // A symbol with its subscript, its box's left at `left` and its middle at `middle`.
    DiagramLabel Symbol(std::string_view subscript, int left, int middle) const {
        DiagramLabel label;
        label.text = "E";
        label.subscript = subscript;
        label.pixels = kSymbolPixels * k;
        label.subscriptPixels = kSubscriptPixels * k;
        const int ascent = Ascent(label.pixels);
        const int below = std::max(Descent(label.pixels), kSubscriptDrop * k + Descent(label.subscriptPixels));
        const int width = TextWidth(label.text, label.pixels) + TextWidth(subscript, label.subscriptPixels);
        const int top = middle * k - (ascent + below) / 2;
        label.left = left * k;
        label.baseline = top + ascent;
        label.subscriptLeft = label.left + TextWidth(label.text, label.pixels);
        label.subscriptBaseline = label.baseline + kSubscriptDrop * k;
        label.box = {label.left, top, width, ascent + below};
        return label;
    }
};

void MoveBy(DiagramLabel& label, int dx, int dy) {
    label.box.left += dx;
    label.box.top += dy;
    label.left += dx;
    label.subscriptLeft += dx;
    label.baseline += dy;
    label.subscriptBaseline += dy;
}

const Image* BandPictureOnShow(const TForm1& form) {
    for (const Image* image : {&form.Image2, &form.Image30, &form.Image31, &form.Image11, &form.Image15}) {
        if (image->Showing()) return image;
    }
    return nullptr;
}

void AddBandLabels(const TForm1& form, const Placer& at, DiagramLabels& out) {
    const Image* band = BandPictureOnShow(form);
    if (band == nullptr) return;
    const Rect place = Scene::InScene(*band, band->Bounds());
    const BandLines lines = BandLinesOf(band->Picture());
    const int x = place.left, y = place.top, k = at.k;

    // The band edges at the free ends of their lines, right of the N side; where both
    // sit close to the Fermi level their label keeps clear of its own.
    const int edgeLeft = x + lines.lineRight + 4;
    out.texts.push_back(at.Symbol("C", edgeLeft, y + lines.upperTopN + lines.lineDepth / 2));
    out.texts.push_back(at.Symbol("V", edgeLeft, y + lines.lowerTopN + lines.lineDepth / 2));

    // The Fermi level: below its N end (right-aligned to it) and, when split, above its P end.
    DiagramLabel n = at.Symbol(lines.levelSplit ? "Fn" : "F", 0, 0);
    MoveBy(n, (x + lines.levelRight + 1) * k - n.box.Right(), (y + lines.levelTopN + lines.levelDepth + 2) * k - n.box.top);
    out.texts.push_back(n);
    if (lines.levelSplit) {
        DiagramLabel p = at.Symbol("Fp", x + lines.lineLeft + 4, 0);
        MoveBy(p, 0, (y + lines.levelTopP - 2) * k - p.box.Bottom());
        out.texts.push_back(p);
    }

    // The depletion region: a bracket over the bend, its name beside the bracket's right
    // end, clear of the junction line and of the carriers that ride over the bands.
    if (lines.bent) {
        const int top = y + std::min(lines.upperTopP, lines.upperTopN) - 45;
        out.bracket = Rect{(x + lines.bendLeft) * k, top * k, (lines.bendRight - lines.bendLeft + 1) * k, 6 * k};
        DiagramLabel name = at.Words(tarnivel::Words("oblast prostorového náboje"), x + lines.bendRight + 6, top);
        MoveBy(name, 0, top * k + 3 * k - (name.box.top + name.box.height / 2));
        out.texts.push_back(name);
    }
}

// The legend along the top, between the letter P and the junction line.
void AddLegend(const TForm1& form, const Placer& at, DiagramLabels& out) {
    const bool emitted = EffectOnShow(form) == Effect::Electroluminescence;
    const struct {
        PictureId picture;
        std::string_view name;
    } entries[] = {
        {PictureId::Electron, tarnivel::Words("elektron")},
        {PictureId::Hole, tarnivel::Words("díra")},
        {emitted ? PictureId::EmittedPhoton : PictureId::IncomingPhoton, tarnivel::Words("foton")},
    };
    const int k = at.k;
    constexpr int kSprite = 17, kTop = 16;
    int left = 70 * k;
    for (const auto& entry : entries) {
        out.sprites.push_back({entry.picture, {left, kTop * k, kSprite * k, kSprite * k}});
        DiagramLabel name = at.Words(entry.name, 0, 0);
        MoveBy(name, left + (kSprite + 4) * k, (kTop * k + kSprite * k / 2) - name.box.height / 2);
        out.texts.push_back(name);
        // Placed by the widths at scale 1, so that the legend scales as a whole.
        left += (kSprite + 4 + TextWidth(entry.name, kWordPixels) + 14) * k;
    }
}

// "zátěž" above the load resistor, "zdroj" above the battery, centred on them.
void AddCircuitLabel(const TForm1& form, const Placer& at, DiagramLabels& out) {
    const bool load = form.Panel5.Showing();
    const Image& circuit = load ? form.Image55 : form.Image48;
    if (!circuit.Showing()) return;
    const Rect place = Scene::InScene(circuit, circuit.Bounds());
    // In the circuit pictures: the resistor x 68-124 from row 143, the battery's plates
    // x 83-101 with its plus mark from row 131.
    const int middle = place.left + (load ? 96 : 92);
    const int above = place.top + (load ? 143 : 131) - 3;
    const int k = at.k;
    DiagramLabel name = at.Words(load ? tarnivel::Words("zátěž") : tarnivel::Words("zdroj"), 0, 0);
    MoveBy(name, middle * k - name.box.width / 2, above * k - name.box.Bottom());
    out.texts.push_back(name);
}

}  // namespace

CaptionFont LabelFont() { return {"Times New Roman", kWordPixels, true}; }

DiagramLabels LabelsOnShow(const TForm1& form, int scale) {
    const Placer at{std::max(1, scale)};
    DiagramLabels out;
    AddBandLabels(form, at, out);
    AddLegend(form, at, out);
    AddCircuitLabel(form, at, out);
    return out;
}

}  // namespace tarnivel
