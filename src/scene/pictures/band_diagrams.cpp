// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The five band diagrams, 866 x 386, black on white: the letters P and N, the junction
// line, the two band lines and the dashed level between them.
//
// One number sets each diagram apart: the split S, in rows, between the dashed level of
// the P side and that of the N side (0 at equilibrium, 6 and 12 under light, 28 and 48
// under forward voltage). With it:
//   upper band line, top row:   159 + S/2 on the P side, 187 - S/2 on the N side
//   lower band line:            the upper line 37 rows lower
//   dashed level, top row:      192 + S/2 on the P side, 192 - S/2 on the N side
// The lines are 3 rows deep where flat, the dashed level 2 rows. Between the flat parts
// the top edge of the upper line follows the half-cosine
//   y(x) = yP + (yN - yP) * (1 - cos(pi * (x - a) / (b - a))) / 2
// rounded to whole rows; the carriers' slopes near the junction are fitted to it. Each
// diagram leaves its flat rows over a fixed run of columns (bendLeft..bendRight), which
// can start a little before a or end a little after b; there, and wherever the rounded
// curve still sits on a flat row inside that run, the line stands one row towards the
// other side, so it never strays more than one row from the curve.
//
// The carriers ride one white row above the upper line and one below the lower line, so
// the band-line rows are what the carrier Tops are counted from.
//
// The program paints the diagrams straight as runs (a SpanCanvas); the same painters on
// a raster give the pixels to check them against.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "scene/pictures/painting.h"
#include "scene/rounding.h"

namespace tarnivel::painting {
namespace {

constexpr int kWidth = 866;
constexpr int kHeight = 386;
constexpr int kLineLeft = 92;
constexpr int kLineDepth = 3;
constexpr int kLowerLineOffset = 37;
constexpr int kLevelDepth = 2;
constexpr int kDashLength = 8;
constexpr int kDashPeriod = 14;
constexpr int kFirstPDash = 103;     // after the stub 92-96
constexpr int kJunctionLeft = 433;   // the junction line is x 433-435
constexpr int kJunctionRight = 435;

// How the dashed level gets from the P side to the N side.
enum class Crossing {
    Level,      // one level straight across
    Straight,   // a straight dashed run from x 405 to x 463
    HalfCosine  // a dashed half-cosine from x 403 to x 465
};

struct BandDiagram {
    int split;                // S
    int lineRight;            // last column of both band lines
    bool bent;                // false: the lines run straight across
    int curveA, curveB;       // a, b of the half-cosine
    int bendLeft, bendRight;  // the columns off the flat rows
    int lastPColumn;          // the P-side dashes end here
    int firstN, firstNEnd;    // the first N-side dash
    int periodicN;            // the N-side dashes from here on, every 14 columns
    int lastNStart;           // the last N-side dash starts here
    Crossing crossing;
};

const BandDiagram& Diagram(PictureId id) {
    static constexpr BandDiagram kEquilibrium = {0, 771, true, 402, 468, 404, 465, 432, 436, 443, 450, 758,
                                                 Crossing::Level};
    static constexpr BandDiagram kIllumination1 = {6, 771, true, 406, 464, 404, 465, 404, 464, 471, 478, 758,
                                                   Crossing::Straight};
    static constexpr BandDiagram kIllumination2 = {12, 771, true, 401, 467, 408, 461, 404, 464, 471, 478, 758,
                                                   Crossing::Straight};
    static constexpr BandDiagram kVoltage17 = {28, 772, false, 0, 0, 0, 0, 404, 466, 472, 479, 759,
                                               Crossing::HalfCosine};
    // At 1.9 V the last P-side dash is cut to 6 pixels, 397-402.
    static constexpr BandDiagram kVoltage19 = {48, 772, true, 408, 459, 412, 456, 402, 466, 472, 479, 759,
                                               Crossing::HalfCosine};
    switch (id) {
        case PictureId::BandEquilibrium: return kEquilibrium;
        case PictureId::BandIllumination1: return kIllumination1;
        case PictureId::BandIllumination2: return kIllumination2;
        case PictureId::BandVoltage17: return kVoltage17;
        case PictureId::BandVoltage19: return kVoltage19;
        default: break;
    }
    throw std::logic_error("not a band diagram");
}

}  // namespace

BandLines DiagramLines(PictureId id) {
    const BandDiagram& d = Diagram(id);
    BandLines lines;
    lines.upperTopP = 159 + d.split / 2;
    lines.upperTopN = 187 - d.split / 2;
    lines.lowerTopP = lines.upperTopP + kLowerLineOffset;
    lines.lowerTopN = lines.upperTopN + kLowerLineOffset;
    lines.lineDepth = kLineDepth;
    lines.lineLeft = kLineLeft;
    lines.lineRight = d.lineRight;
    lines.levelTopP = 192 + d.split / 2;
    lines.levelTopN = 192 - d.split / 2;
    lines.levelDepth = kLevelDepth;
    lines.levelRight = d.lastNStart + kDashLength - 1;
    lines.levelSplit = d.split != 0;
    lines.bent = d.bent && lines.upperTopP != lines.upperTopN;
    lines.bendLeft = d.bendLeft;
    lines.bendRight = d.bendRight;
    return lines;
}

namespace {

Real HalfCosine(Real from, Real to, int a, int b, int x) {
    const Real t = std::numbers::pi_v<Real> * (x - a) / (b - a);
    return from + (to - from) * (1 - std::cos(t)) / 2;
}

// The top row of the upper band line in column x.
int UpperLineTop(const BandDiagram& d, int x) {
    const int yP = 159 + d.split / 2;
    const int yN = 187 - d.split / 2;
    if (!d.bent || x < d.bendLeft) return yP;
    if (x > d.bendRight) return yN;
    const int curve = x <= d.curveA ? yP : x >= d.curveB ? yN : Round(HalfCosine(yP, yN, d.curveA, d.curveB, x));
    const int step = yN > yP ? 1 : -1;
    if (curve == yP) return yP + step;
    if (curve == yN) return yN - step;
    return curve;
}

// Paints a stroke `depth` rows deep whose top edge is top(x), in the columns x0..x1 for
// which painted(x) holds. Where the edge steps so far that a column would not touch its
// painted neighbour, the column reaches one row into the neighbour's rows, so the stroke
// has no gap. Each column's top is worked out once (a cosine in extended precision is
// slow where there is no hardware for it, as in WebAssembly).
template <class Canvas, class Top, class Painted>
void Stroke(Canvas& r, int x0, int x1, int depth, Top topOf, Painted painted) {
    std::vector<int> tops(static_cast<std::size_t>(x1 - x0 + 1));
    for (int x = x0; x <= x1; ++x) tops[static_cast<std::size_t>(x - x0)] = topOf(x);
    const auto top = [&](int x) { return tops[static_cast<std::size_t>(x - x0)]; };
    for (int x = x0; x <= x1; ++x) {
        if (!painted(x)) continue;
        int lo = top(x);
        int hi = lo + depth - 1;
        for (int n : {x - 1, x + 1}) {
            if (n < x0 || n > x1 || !painted(n)) continue;
            const int nTop = top(n);
            const int nBottom = nTop + depth - 1;
            if (nTop > hi + 1) hi = nTop - 1;
            if (nBottom < lo - 1) lo = nBottom + 1;
        }
        Fill(r, x, lo, x, hi, kBlack);
    }
}

template <class Canvas>
void PaintBandLines(Canvas& r, const BandDiagram& d) {
    const auto all = [](int) { return true; };
    const auto upper = [&d](int x) { return UpperLineTop(d, x); };
    const auto lower = [&d](int x) { return UpperLineTop(d, x) + kLowerLineOffset; };
    Stroke(r, kLineLeft, d.lineRight, kLineDepth, upper, all);
    Stroke(r, kLineLeft, d.lineRight, kLineDepth, lower, all);
}

// A dash of the 14-column pattern that starts at the first P-side dash.
bool OnPDash(int x) { return (x - kFirstPDash) % kDashPeriod < kDashLength; }

template <class Canvas>
void PaintDashedLevel(Canvas& r, const BandDiagram& d) {
    const int pTop = 192 + d.split / 2;
    const int nTop = 192 - d.split / 2;

    // P side: a stub, then dashes up to the diagram's last P column.
    Fill(r, kLineLeft, pTop, 96, pTop + kLevelDepth - 1, kBlack);
    for (int x = kFirstPDash; x <= d.lastPColumn; x += kDashPeriod) {
        Fill(r, x, pTop, std::min(x + kDashLength - 1, d.lastPColumn), pTop + kLevelDepth - 1, kBlack);
    }

    // N side.
    Fill(r, d.firstN, nTop, d.firstNEnd, nTop + kLevelDepth - 1, kBlack);
    for (int x = d.periodicN; x <= d.lastNStart; x += kDashPeriod) {
        Fill(r, x, nTop, x + kDashLength - 1, nTop + kLevelDepth - 1, kBlack);
    }

    // From one to the other, in the columns after the P dash 397-404 and before the first
    // N dash, keeping the P side's dash pattern; the run passes the junction line on rows
    // 192-193.
    constexpr int from = 405;
    const int to = d.firstN - 1;
    switch (d.crossing) {
        case Crossing::Level: break;
        case Crossing::Straight: {
            const auto top = [&](int x) { return Round(pTop + Real(nTop - pTop) * (x - from) / (to - from)); };
            Stroke(r, from, to, kLevelDepth, top, OnPDash);
            break;
        }
        case Crossing::HalfCosine: {
            constexpr int a = 403, b = 465;
            const auto top = [&](int x) { return Round(HalfCosine(pTop, nTop, a, b, x)); };
            Stroke(r, from, to, kLevelDepth, top, OnPDash);
            break;
        }
    }
}

// Plain sans-serif capitals 23 rows tall with stems 4 columns wide.
template <class Canvas>
void PaintLetters(Canvas& r) {
    static constexpr Ink kInk[] = {{'#', kBlack}};
    PaintMap(r, 27, 15,
             {
                 "#############.....",
                 "###############...",
                 "################..",
                 "####........#####.",
                 "####.........####.",
                 "####..........####",
                 "####..........####",
                 "####..........####",
                 "####..........####",
                 "####.........####.",
                 "####........#####.",
                 "################..",
                 "###############...",
                 "#############.....",
                 "####..............",
                 "####..............",
                 "####..............",
                 "####..............",
                 "####..............",
                 "####..............",
                 "####..............",
                 "####..............",
                 "####..............",
             },
             kInk);

    // N: two stems, x 810-813 and 826-829, and a diagonal five columns wide from the top
    // of the left stem to the foot of the right one.
    constexpr int left = 810, top = 15, rows = 23, width = 20, diagonal = 5;
    Fill(r, left, top, left + 3, top + rows - 1, kBlack);
    Fill(r, left + width - 4, top, left + width - 1, top + rows - 1, kBlack);
    for (int row = 0; row < rows; ++row) {
        const int from = left + Round(Real(row) * (width - diagonal + 1) / (rows - 1));
        Fill(r, from, top + row, std::min(from + diagonal - 1, left + width - 1), top + row, kBlack);
    }
}

// Three columns wide on rows 1-384, with a one-pixel tip at both ends; the element cuts
// it after row 352, so on screen it runs the full height of the diagram.
template <class Canvas>
void PaintJunctionLine(Canvas& r) {
    Fill(r, kJunctionLeft, 1, kJunctionRight, kHeight - 2, kBlack);
    r.Set(434, 0, kBlack);
    r.Set(434, kHeight - 1, kBlack);
}

template <class Canvas>
Canvas Paint(PictureId id) {
    const BandDiagram& d = Diagram(id);
    Canvas r(kWidth, kHeight, kWhite);
    PaintLetters(r);
    PaintBandLines(r, d);
    PaintDashedLevel(r, d);
    PaintJunctionLine(r);
    return r;
}

}  // namespace

Raster PaintBandDiagram(PictureId id) { return Paint<Raster>(id); }

Picture PaintBandDiagramRuns(PictureId id) { return Compact(Paint<SpanCanvas>(id)); }

}  // namespace tarnivel::painting

namespace tarnivel {

BandLines BandLinesOf(PictureId id) { return painting::DiagramLines(id); }

}  // namespace tarnivel
