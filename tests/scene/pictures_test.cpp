// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Golden checks of the fifteen pictures themselves: the geometry the animation leans on
// (band-line rows, dashed levels, the bend, the junction line, the wires, the dash
// pattern, the sprites) is checked pixel for pixel; the freely drawn symbols only for
// staying inside their places.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "golden_sprites.h"
#include "scene/pictures/painting.h"
#include "scene/pictures/picture.h"

namespace tarnivel {
namespace {

constexpr Rgb kRed = 0xff0000;

bool Black(const Raster& r, int x, int y) { return r.At(x, y) == kBlack; }

// The black runs of column x between two rows, top to bottom, as [first, last] rows.
struct Stroke {
    int first, last;
};
std::vector<Stroke> BlackRuns(const Raster& r, int x, int fromRow, int toRow) {
    std::vector<Stroke> runs;
    for (int y = fromRow; y <= toRow; ++y) {
        if (!Black(r, x, y)) continue;
        if (!runs.empty() && runs.back().last == y - 1) {
            runs.back().last = y;
        } else {
            runs.push_back({y, y});
        }
    }
    return runs;
}

// ---------------------------------------------------------------------------------------
// Band diagrams

enum class Crossing { Level, Straight, HalfCosine };

struct BandCase {
    const char* name;
    PictureId id;
    int upperP, upperN;      // top row of the upper band line, flat parts
    int lineRight;           // last column of both lines
    int bendLeft, bendRight; // columns drawn as the bend; 0 for none
    int curveA, curveB;      // the half-cosine the bend keeps to
    int levelP, levelN;      // top row of the dashed level
    int lastP;               // last column of the P-side dashes
    std::vector<std::pair<int, int>> nDashes;  // N side, first and last column
    Crossing crossing;

    friend void PrintTo(const BandCase& c, std::ostream* os) { *os << c.name; }
};

std::vector<std::pair<int, int>> Dashes(int first, int last, int from, int lastStart) {
    std::vector<std::pair<int, int>> d{{first, last}};
    for (int x = from; x <= lastStart; x += 14) d.push_back({x, x + 7});
    return d;
}

const std::vector<BandCase>& BandCases() {
    static const std::vector<BandCase> cases = {
        {"Image2", PictureId::BandEquilibrium, 159, 187, 771, 404, 465, 402, 468, 192, 192, 432,
         Dashes(436, 443, 450, 758), Crossing::Level},
        {"Image30", PictureId::BandIllumination1, 162, 184, 771, 404, 465, 406, 464, 195, 189, 404,
         Dashes(464, 471, 478, 758), Crossing::Straight},
        {"Image31", PictureId::BandIllumination2, 165, 181, 771, 408, 461, 401, 467, 198, 186, 404,
         Dashes(464, 471, 478, 758), Crossing::Straight},
        {"Image11", PictureId::BandVoltage17, 173, 173, 772, 0, 0, 0, 0, 206, 178, 404, Dashes(466, 472, 479, 759),
         Crossing::HalfCosine},
        {"Image15", PictureId::BandVoltage19, 183, 163, 772, 412, 456, 408, 459, 216, 168, 402,
         Dashes(466, 472, 479, 759), Crossing::HalfCosine},
    };
    return cases;
}

bool Junction(int x) { return x >= 433 && x <= 435; }

double HalfCosine(double from, double to, int a, int b, int x) {
    if (x <= a) return from;
    if (x >= b) return to;
    return from + (to - from) * (1 - std::cos(std::numbers::pi * (x - a) / (b - a))) / 2;
}

bool OnPLevel(const BandCase& c, int x) {
    return (x >= 92 && x <= 96) || (x >= 103 && x <= c.lastP && (x - 103) % 14 < 8);
}

bool OnNLevel(const BandCase& c, int x) {
    for (auto [first, last] : c.nDashes) {
        if (x >= first && x <= last) return true;
    }
    return false;
}

class BandDiagram : public ::testing::TestWithParam<BandCase> {
protected:
    const Raster picture = PictureRaster(GetParam().id);
};

TEST_P(BandDiagram, IsBlackOnWhite866By386) {
    ASSERT_EQ(picture.width, 866);
    ASSERT_EQ(picture.height, 386);
    for (Rgb p : picture.pixels) ASSERT_TRUE(p == (kOpaque | kBlack) || p == (kOpaque | kWhite)) << std::hex << p;
}

// Three rows where flat, the lower line 37 rows below the upper, from x 92 to the
// diagram's last column, white on both sides.
TEST_P(BandDiagram, FlatBandLinesLieOnTheirRows) {
    const BandCase& c = GetParam();
    for (int x = 92; x <= c.lineRight; ++x) {
        if (Junction(x)) continue;
        const bool bend = c.bendLeft != 0 && x >= c.bendLeft && x <= c.bendRight;
        if (bend) continue;
        const bool pSide = c.bendLeft == 0 ? true : x < c.bendLeft;
        const int upper = pSide ? c.upperP : c.upperN;
        for (int top : {upper, upper + 37}) {
            SCOPED_TRACE("column " + std::to_string(x) + ", line from row " + std::to_string(top));
            EXPECT_FALSE(Black(picture, x, top - 1));
            EXPECT_TRUE(Black(picture, x, top));
            EXPECT_TRUE(Black(picture, x, top + 1));
            EXPECT_TRUE(Black(picture, x, top + 2));
            EXPECT_FALSE(Black(picture, x, top + 3));
        }
    }
    for (int x : {91, c.lineRight + 1}) {
        const int upper = x < 433 ? c.upperP : c.upperN;
        for (int y = upper - 2; y <= upper + 41; ++y) EXPECT_FALSE(Black(picture, x, y)) << x << "," << y;
    }
}

// Two rows deep; P side: a stub at 92-96, then dashes 8 long every 14 from 103.
TEST_P(BandDiagram, DashedLevelsFollowTheirPattern) {
    const BandCase& c = GetParam();
    for (int x = 85; x <= 404; ++x) {
        for (int y : {c.levelP, c.levelP + 1}) {
            EXPECT_EQ(Black(picture, x, y), OnPLevel(c, x)) << "P level, column " << x << " row " << y;
        }
        // Two white rows between the P level and the lower line.
        if (x >= 92 && x < 400) {
            EXPECT_FALSE(Black(picture, x, c.levelP + 2)) << x;
            EXPECT_FALSE(Black(picture, x, c.levelP + 3)) << x;
            EXPECT_TRUE(Black(picture, x, c.levelP + 4)) << x;
        }
    }
    const int nFrom = c.crossing == Crossing::Level ? 405 : c.nDashes.front().first;
    for (int x = nFrom; x <= 780; ++x) {
        if (Junction(x)) continue;
        const bool expected = OnNLevel(c, x) || (c.crossing == Crossing::Level && OnPLevel(c, x));
        for (int y : {c.levelN, c.levelN + 1}) {
            EXPECT_EQ(Black(picture, x, y), expected) << "N level, column " << x << " row " << y;
        }
        // Two white rows between the upper line and the N level.
        if (x > 470 && x <= c.lineRight) {
            EXPECT_FALSE(Black(picture, x, c.levelN - 1)) << x;
            EXPECT_FALSE(Black(picture, x, c.levelN - 2)) << x;
            EXPECT_TRUE(Black(picture, x, c.levelN - 3)) << x;
        }
    }
}

// Between the flat parts the top edge keeps within one row of the half-cosine, steps only
// one way, leaves the flat rows exactly over the bend's columns, and each column holds
// 2 to 4 rows that share a row with the next column's, so the stroke has no gap.
TEST_P(BandDiagram, BendKeepsToTheHalfCosineWithoutGaps) {
    const BandCase& c = GetParam();
    const int from = c.bendLeft == 0 ? 380 : std::min(c.bendLeft, c.curveA) - 4;
    const int to = c.bendLeft == 0 ? 490 : std::max(c.bendRight, c.curveB) + 4;
    std::vector<Stroke> previous;
    int previousTop = c.upperP;
    for (int x = from; x <= to; ++x) {
        if (Junction(x)) {
            previous.clear();
            continue;
        }
        SCOPED_TRACE("column " + std::to_string(x));
        const std::vector<Stroke> runs = BlackRuns(picture, x, 100, 300);
        ASSERT_GE(runs.size(), 2u);
        const Stroke upper = runs.front();
        const Stroke lower = runs.back();
        EXPECT_EQ(lower.first, upper.first + 37);
        EXPECT_EQ(lower.last, upper.last + 37);
        EXPECT_GE(upper.last - upper.first + 1, 2);
        EXPECT_LE(upper.last - upper.first + 1, 4);

        if (c.bendLeft == 0) {
            EXPECT_EQ(upper.first, c.upperP);
            continue;
        }
        const double curve = HalfCosine(c.upperP, c.upperN, c.curveA, c.curveB, x);
        EXPECT_LE(std::abs(upper.first - curve), 1.0) << "curve at " << curve;
        const bool inBend = x >= c.bendLeft && x <= c.bendRight;
        const int flat = x < c.bendLeft ? c.upperP : c.upperN;
        if (inBend) {
            EXPECT_NE(upper.first, c.upperP);
            EXPECT_NE(upper.first, c.upperN);
        } else {
            EXPECT_EQ(upper.first, flat);
        }
        // Monotone towards the N side.
        if (c.upperN > c.upperP) {
            EXPECT_GE(upper.first, previousTop);
        } else {
            EXPECT_LE(upper.first, previousTop);
        }
        previousTop = upper.first;
        if (!previous.empty()) {
            const Stroke p = previous.front();
            EXPECT_TRUE(upper.first <= p.last && upper.last >= p.first) << "gap after column " << x - 1;
        }
        previous = runs;
    }
}

// Between the P and N levels the dashed run stays on its straight line or half-cosine and
// passes the junction at rows 192-193. At equilibrium the two levels are one: the last P
// dash ends at the junction line and the first N dash starts right after it, on the same
// two rows.
TEST_P(BandDiagram, DashedRunCrossesTheJunction) {
    const BandCase& c = GetParam();
    if (c.crossing == Crossing::Level) {
        ASSERT_EQ(c.levelP, 192);
        ASSERT_EQ(c.levelN, 192);
        for (int x : {c.lastP - 7, c.lastP, c.nDashes.front().first, c.nDashes.front().second}) {
            const std::vector<Stroke> runs = BlackRuns(picture, x, 100, 300);
            ASSERT_EQ(runs.size(), 3u) << "column " << x;   // upper line, level, lower line
            EXPECT_EQ(runs[1].first, 192) << "column " << x;
            EXPECT_EQ(runs[1].last, 193) << "column " << x;
        }
        EXPECT_EQ(c.lastP + 1, 433);
        EXPECT_EQ(c.nDashes.front().first, 436);
        return;
    }
    const int first = c.lastP + 1;
    const int last = c.nDashes.front().first - 1;
    int dashColumns = 0;
    std::map<int, double> centre;  // middle row of the run, by column
    for (int x = first; x <= last; ++x) {
        if (Junction(x)) continue;
        const std::vector<Stroke> runs = BlackRuns(picture, x, 100, 300);
        ASSERT_GE(runs.size(), 2u) << x;
        // Everything between the two band lines is the dashed run.
        for (std::size_t i = 1; i + 1 < runs.size(); ++i) {
            const Stroke dash = runs[i];
            ++dashColumns;
            double ideal;
            if (c.crossing == Crossing::Straight) {
                ideal = c.levelP + double(c.levelN - c.levelP) * (x - 405) / (463 - 405);
            } else {
                ideal = HalfCosine(c.levelP, c.levelN, 403, 465, x);
            }
            EXPECT_GE(dash.first, ideal - 1.5) << "column " << x;
            EXPECT_LE(dash.last, ideal + 2.5) << "column " << x;
            EXPECT_GE(dash.last - dash.first + 1, 2) << "column " << x;
            centre[x] = (dash.first + dash.last) / 2.0;
        }
        EXPECT_LE(runs.size(), 3u) << "column " << x;
    }
    // Between the nearest dash columns on either side, the run passes the junction's
    // middle column on rows 192-193.
    const auto right = centre.lower_bound(436);
    ASSERT_NE(right, centre.end());
    ASSERT_NE(right, centre.begin());
    const auto left = std::prev(right);
    ASSERT_LE(left->first, 432);
    const double atJunction =
        left->second + (right->second - left->second) * (434 - left->first) / (right->first - left->first);
    EXPECT_GE(atJunction, 191.5);
    EXPECT_LE(atJunction, 194.0);
    // Dashes, not a solid line: about 8 of each 14 columns.
    EXPECT_GE(dashColumns, 4 * 6);
    EXPECT_LE(dashColumns, 5 * 8);
}

TEST_P(BandDiagram, JunctionLineRunsTheFullHeightWithTips) {
    for (int y = 1; y <= 384; ++y) {
        for (int x = 433; x <= 435; ++x) ASSERT_TRUE(Black(picture, x, y)) << x << "," << y;
    }
    for (int y : {0, 385}) {
        for (int x = 430; x <= 438; ++x) EXPECT_EQ(Black(picture, x, y), x == 434) << x << "," << y;
    }
    for (int y = 0; y < 386; ++y) {
        if (y >= 150 && y <= 240) continue;
        EXPECT_FALSE(Black(picture, 432, y)) << y;
        EXPECT_FALSE(Black(picture, 436, y)) << y;
    }
}

// Nothing else is drawn: below the lower line only the junction line, beside the lines
// only the letters.
TEST_P(BandDiagram, HoldsNothingElse) {
    for (int y = 227; y < 386; ++y) {
        for (int x = 0; x < 866; ++x) {
            if (Junction(x)) continue;
            ASSERT_FALSE(Black(picture, x, y)) << x << "," << y;
        }
    }
    for (int y = 0; y < 386; ++y) {
        for (int x = 0; x < 866; ++x) {
            const bool letters = y >= 15 && y <= 37 && ((x >= 27 && x <= 44) || (x >= 810 && x <= 829));
            const bool besideLines = x < 92 || x > 772 || y < 150;
            if (besideLines && !letters && !Junction(x)) {
                ASSERT_FALSE(Black(picture, x, y)) << x << "," << y;
            }
        }
    }
}

TEST_P(BandDiagram, LettersPAndN) {
    // Both letters fill their boxes: the bounding box of each is exact.
    auto box = [&](int x0, int x1) {
        int left = 9999, right = -1, top = 9999, bottom = -1;
        for (int y = 0; y < 100; ++y) {
            for (int x = x0; x <= x1; ++x) {
                if (!Black(picture, x, y)) continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        return std::array<int, 4>{left, right, top, bottom};
    };
    EXPECT_EQ(box(0, 300), (std::array<int, 4>{27, 44, 15, 37}));
    EXPECT_EQ(box(600, 865), (std::array<int, 4>{810, 829, 15, 37}));
    for (int y = 15; y <= 37; ++y) {
        for (int x : {27, 30, 810, 813, 826, 829}) EXPECT_TRUE(Black(picture, x, y)) << x << "," << y;
        // 4-pixel stems: the P stem is white right of it below the bowl.
        if (y > 28) {
            EXPECT_FALSE(Black(picture, 31, y)) << y;
        }
    }
    // The P's top and bottom strokes are three rows deep; the bowl is open inside.
    for (int y : {15, 16, 17, 26, 27, 28}) EXPECT_TRUE(Black(picture, 35, y)) << y;
    for (int y = 18; y <= 25; ++y) EXPECT_FALSE(Black(picture, 35, y)) << y;
    EXPECT_TRUE(Black(picture, 44, 21));
    // The N's diagonal: from the top of the left stem to the foot of the right one.
    EXPECT_TRUE(Black(picture, 814, 15));
    EXPECT_TRUE(Black(picture, 825, 35));
    EXPECT_FALSE(Black(picture, 825, 15));
    EXPECT_FALSE(Black(picture, 814, 37));
    for (int y = 15; y <= 37; ++y) {
        int diagonal = 0;
        for (int x = 814; x <= 825; ++x) diagonal += Black(picture, x, y);
        EXPECT_LE(diagonal, 6) << y;
    }
    // The same letters in every diagram.
    const Raster& equilibrium = PictureRaster(PictureId::BandEquilibrium);
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 866; ++x) {
            if (!Junction(x)) {
                ASSERT_EQ(picture.At(x, y), equilibrium.At(x, y)) << x << "," << y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllFive, BandDiagram, ::testing::ValuesIn(BandCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------
// Sprites, signs, circuits, dash strips

TEST(Sprites, MatchTheirMapsPixelForPixel) {
    for (const golden::SpriteMap* map :
         {&golden::kElectron, &golden::kHole, &golden::kIncomingPhoton, &golden::kEmittedPhoton}) {
        const Raster& r = PictureRaster(map->picture);
        ASSERT_EQ(r.width, map->size);
        ASSERT_EQ(r.height, map->size);
        for (int y = 0; y < map->size; ++y) {
            for (int x = 0; x < map->size; ++x) {
                const auto colour = golden::Colour(map->rows[y][x]);
                EXPECT_EQ(r.At(x, y), colour.value_or(kWhite))
                    << "picture " << int(map->picture) << " pixel " << x << "," << y;
            }
        }
        EXPECT_EQ(r.SeeThrough(), kWhite);
    }
}

TEST(Signs, PlusAndMinusBarsOnWhiteSquares) {
    for (bool plus : {true, false}) {
        const Raster& r = PictureRaster(plus ? PictureId::PlusSign : PictureId::MinusSign);
        ASSERT_EQ(r.width, 39);
        ASSERT_EQ(r.height, 39);
        for (int y = 0; y < 39; ++y) {
            for (int x = 0; x < 39; ++x) {
                const bool horizontal = x >= 6 && x <= 32 && y >= 17 && y <= 22;
                const bool vertical = x >= 17 && x <= 22 && y >= 6 && y <= 32;
                EXPECT_EQ(r.At(x, y), horizontal || (plus && vertical) ? kBlack : kWhite)
                    << (plus ? "plus " : "minus ") << x << "," << y;
            }
        }
    }
}

struct CircuitCase {
    const char* name;
    PictureId id;
    std::vector<std::pair<int, int>> bottomWire;  // column ranges on rows 153-154
    bool headsLowerRight;

    friend void PrintTo(const CircuitCase& c, std::ostream* os) { *os << c.name; }
};

class Circuit : public ::testing::TestWithParam<CircuitCase> {
protected:
    const Raster picture = PictureRaster(GetParam().id);
};

TEST_P(Circuit, WiresLieExactlyOnTheirRowsAndColumns) {
    ASSERT_EQ(picture.width, 190);
    ASSERT_EQ(picture.height, 176);
    for (Rgb p : picture.pixels) ASSERT_TRUE(p == (kOpaque | kBlack) || p == (kOpaque | kWhite));
    // Top wire, through the diode.
    for (int x = 12; x <= 178; ++x) {
        EXPECT_TRUE(Black(picture, x, 30) && Black(picture, x, 31)) << x;
        if (x < 68 || x > 110) {
            EXPECT_FALSE(Black(picture, x, 29)) << x;
            if (x > 13 && x < 177) {
                EXPECT_FALSE(Black(picture, x, 32)) << x;
            }
        }
    }
    EXPECT_FALSE(Black(picture, 11, 30));
    EXPECT_FALSE(Black(picture, 179, 30));
    // Left and right wires.
    for (int y = 30; y <= 154; ++y) {
        for (int x : {12, 13, 177, 178}) EXPECT_TRUE(Black(picture, x, y)) << x << "," << y;
        for (int x : {11, 179}) EXPECT_FALSE(Black(picture, x, y)) << x << "," << y;
        if (y >= 33 && y <= 151) {
            for (int x : {14, 176}) EXPECT_FALSE(Black(picture, x, y)) << x << "," << y;
        }
    }
    for (int x : {12, 13, 177, 178}) EXPECT_FALSE(Black(picture, x, 155)) << x;
    // Bottom wire, broken by the resistor or the battery; nothing but the wire next to it
    // away from the symbol in the middle.
    for (int x = 12; x <= 178; ++x) {
        bool wire = false;
        for (auto [first, last] : GetParam().bottomWire) wire = wire || (x >= first && x <= last);
        if (wire) {
            EXPECT_TRUE(Black(picture, x, 153) && Black(picture, x, 154)) << x;
        }
        const bool symbol = x >= 66 && x <= 126;
        if (!symbol) {
            EXPECT_EQ(Black(picture, x, 153), wire) << x;
            EXPECT_FALSE(Black(picture, x, 155)) << x;
            if (x > 13 && x < 177) {
                EXPECT_FALSE(Black(picture, x, 152)) << x;
            }
        }
    }
}

// Base and cathode bar exact, the slanted sides inside the triangle's box, white inside it
// apart from the wire.
TEST_P(Circuit, DiodeInTheTopWire) {
    for (int y = 19; y <= 42; ++y) {
        for (int x : {83, 84, 85, 105, 106, 107}) EXPECT_TRUE(Black(picture, x, y)) << x << "," << y;
    }
    for (int y = 16; y <= 45; ++y) {
        for (int x = 78; x <= 112; ++x) {
            const bool inBox = x >= 83 && x <= 107 && y >= 19 && y <= 42;
            if (!inBox && y != 30 && y != 31) {
                EXPECT_FALSE(Black(picture, x, y)) << x << "," << y;
            }
        }
    }
    // Open inside: left of the apex, above and below the wire.
    EXPECT_FALSE(Black(picture, 92, 27));
    EXPECT_FALSE(Black(picture, 92, 34));
    // The sides: about three rows deep in each column, meeting the bar at the wire.
    for (int x = 87; x <= 98; ++x) {
        const std::vector<Stroke> runs = BlackRuns(picture, x, 19, 42);
        ASSERT_GE(runs.size(), 2u) << x;
        EXPECT_LE(runs.front().last - runs.front().first + 1, 4) << x;
        EXPECT_GE(runs.front().last - runs.front().first + 1, 2) << x;
    }
}

// Two arrows at 45 degrees above the diode, their heads at the lower right (light falling
// on the diode) or the upper left (light leaving it).
TEST_P(Circuit, LightArrowsAboveTheDiode) {
    int lowerRight = 0, upperLeft = 0;
    for (int y = 0; y < 19; ++y) {
        for (int x = 0; x < 190; ++x) {
            if (!Black(picture, x, y)) continue;
            ASSERT_TRUE(x >= 72 && x <= 100 && y >= 1 && y <= 15) << x << "," << y;
            // Within each arrow's box of 16 columns, which end is heavier.
            const int col = x <= 84 ? x - 72 : x - 85;
            const int row = y - 1;
            if (col + row > 16) ++lowerRight;
            if (col + row < 12) ++upperLeft;
        }
    }
    for (int y = 1; y <= 15; ++y) {
        int inRow = 0;
        for (int x = 72; x <= 100; ++x) inRow += Black(picture, x, y);
        EXPECT_GE(inRow, 3) << y;
    }
    if (GetParam().headsLowerRight) {
        EXPECT_GT(lowerRight, upperLeft);
    } else {
        EXPECT_LT(lowerRight, upperLeft);
    }
}

INSTANTIATE_TEST_SUITE_P(Both, Circuit,
                         ::testing::Values(CircuitCase{"Load", PictureId::LoadCircuit, {{12, 70}, {122, 178}}, true},
                                           CircuitCase{"Battery", PictureId::BatteryCircuit, {{12, 93}, {98, 178}},
                                                       false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Circuit, ResistorOutlineThreePixelsThick) {
    const Raster& r = PictureRaster(PictureId::LoadCircuit);
    for (int y = 140; y <= 167; ++y) {
        for (int x = 66; x <= 126; ++x) {
            const bool outer = x >= 68 && x <= 124 && y >= 143 && y <= 164;
            const bool inner = x >= 71 && x <= 121 && y >= 146 && y <= 161;
            const bool wire = (y == 153 || y == 154) && (x <= 70 || x >= 122);
            EXPECT_EQ(Black(r, x, y), (outer && !inner) || wire) << x << "," << y;
        }
    }
}

TEST(Circuit, BatteryPlatesAndPlusMark) {
    const Raster& r = PictureRaster(PictureId::BatteryCircuit);
    auto in = [](int x, int y, int x0, int x1, int y0, int y1) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; };
    for (int y = 120; y <= 175; ++y) {
        for (int x = 70; x <= 115; ++x) {
            const bool expected = in(x, y, 91, 93, 134, 173) || in(x, y, 92, 92, 133, 133) ||
                                  in(x, y, 92, 92, 174, 174) || in(x, y, 98, 101, 145, 162) ||
                                  in(x, y, 99, 100, 144, 144) || in(x, y, 99, 100, 163, 163) ||
                                  in(x, y, 83, 88, 133, 134) || in(x, y, 85, 86, 131, 136) ||
                                  ((y == 153 || y == 154) && (x <= 93 || x >= 98));
            EXPECT_EQ(Black(r, x, y), expected) << x << "," << y;
        }
    }
}

// Red in every row at x 16k to 16k + 7 for k = 0 to 96, white after; the horizontal
// strip's bottom-left pixel is white, so white is its see-through colour.
TEST(DashStrips, PatternAndSeeThroughColour) {
    const Raster& h = PictureRaster(PictureId::DashStripHorizontal);
    ASSERT_EQ(h.width, 3000);
    ASSERT_EQ(h.height, 15);
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 3000; ++x) {
            const bool red = x < 97 * 16 && x % 16 < 8 && !(x == 0 && y == 14);
            ASSERT_EQ(h.At(x, y), red ? kRed : kWhite) << x << "," << y;
        }
    }
    EXPECT_EQ(h.SeeThrough(), kWhite);

    const Raster& v = PictureRaster(PictureId::DashStripVertical);
    ASSERT_EQ(v.width, 15);
    ASSERT_EQ(v.height, 1552);
    for (int y = 0; y < 1552; ++y) {
        for (int x = 0; x < 15; ++x) {
            ASSERT_EQ(v.At(x, y), y < 97 * 16 && y % 16 < 8 ? kRed : kWhite) << x << "," << y;
        }
    }
    EXPECT_EQ(v.SeeThrough(), kWhite);
}

TEST(Pictures, AreBuiltOnceAndKept) {
    const Picture* first = &PictureOf(PictureId::Electron);
    EXPECT_EQ(first, &PictureOf(PictureId::Electron));
    EXPECT_THROW(PictureOf(PictureId::None), std::logic_error);
    EXPECT_THROW(PictureRaster(PictureId::None), std::logic_error);
}

// The runs a picture is kept as give back every pixel of the raster it was painted on,
// and each row's runs cover it edge to edge without overlap.
TEST(Pictures, RunsKeepEveryPixel) {
    Raster painted = painting::PaintBandDiagram(PictureId::BandVoltage19);
    painted.Set(865, 0, 0x123456);   // a colour alone at the end of a row
    painted.Set(0, 1, 0xfefeff);     // and at the start of one
    for (const Raster& raster : {painted, painting::PaintIncomingPhoton(), painting::PaintCircuit(PictureId::LoadCircuit)}) {
        const Picture picture = Compact(raster);
        ASSERT_EQ(picture.width, raster.width);
        ASSERT_EQ(picture.height, raster.height);
        ASSERT_EQ(picture.rowStart.size(), static_cast<std::size_t>(raster.height) + 1);
        EXPECT_EQ(picture.seeThroughPixel, raster.At(0, raster.height - 1) | kOpaque);
        for (int y = 0; y < raster.height; ++y) {
            int x = 0;
            for (auto k = picture.rowStart[y]; k < picture.rowStart[y + 1]; ++k) {
                const Picture::Run& run = picture.runs[k];
                ASSERT_EQ(run.x, x) << "row " << y;
                ASSERT_GT(run.length, 0);
                if (k > picture.rowStart[y]) {
                    ASSERT_NE(run.pixel, picture.runs[k - 1].pixel) << "row " << y;
                }
                x += run.length;
            }
            ASSERT_EQ(x, raster.width) << "row " << y;
            for (x = 0; x < raster.width; ++x) ASSERT_EQ(picture.At(x, y), raster.At(x, y)) << x << "," << y;
        }
    }
}

// The band diagrams are painted straight as runs; on a raster the same painters give
// the pixels, and the runs made from that raster are the same runs.
TEST(Pictures, BandDiagramsAsRunsAreTheirRasters) {
    for (const PictureId id : {PictureId::BandEquilibrium, PictureId::BandIllumination1, PictureId::BandIllumination2,
                               PictureId::BandVoltage17, PictureId::BandVoltage19}) {
        const Picture fromRaster = Compact(painting::PaintBandDiagram(id));
        const Picture& kept = PictureOf(id);
        ASSERT_EQ(kept.width, fromRaster.width);
        ASSERT_EQ(kept.height, fromRaster.height);
        EXPECT_EQ(kept.seeThroughPixel, fromRaster.seeThroughPixel);
        EXPECT_EQ(kept.rowStart, fromRaster.rowStart);
        ASSERT_EQ(kept.runs.size(), fromRaster.runs.size());
        for (std::size_t k = 0; k < kept.runs.size(); ++k) {
            ASSERT_EQ(kept.runs[k].x, fromRaster.runs[k].x) << "run " << k;
            ASSERT_EQ(kept.runs[k].length, fromRaster.runs[k].length) << "run " << k;
            ASSERT_EQ(kept.runs[k].pixel, fromRaster.runs[k].pixel) << "run " << k;
        }
    }
}

// A span canvas paints as a raster does: a later span over an earlier one, spans at both
// ends of a row, a single pixel, rows painted out of order, an untouched last row (the
// see-through colour).
TEST(Pictures, SpanCanvasPaintsAsARasterDoes) {
    struct Fill {
        int x0, y0, x1, y1;
        Rgb color;
    };
    const Fill fills[] = {
        {0, 2, 9, 3, kBlack}, {3, 0, 5, 4, kRed}, {4, 1, 4, 1, 0x123456}, {9, 0, 9, 0, kBlack},
        {0, 4, 0, 4, 0x00ff00}, {2, 3, 7, 3, kWhite}, {1, 1, 8, 1, kRed},
    };
    Raster raster(10, 6, kWhite);
    painting::SpanCanvas canvas(10, 6, kWhite);
    for (const Fill& f : fills) {
        painting::Fill(raster, f.x0, f.y0, f.x1, f.y1, f.color);
        painting::Fill(canvas, f.x0, f.y0, f.x1, f.y1, f.color);
    }
    const Picture a = Compact(raster);
    const Picture b = painting::Compact(canvas);
    EXPECT_EQ(b.seeThroughPixel, a.seeThroughPixel);
    ASSERT_EQ(b.rowStart, a.rowStart);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 10; ++x) EXPECT_EQ(b.At(x, y), raster.At(x, y)) << x << "," << y;
    }
}

}  // namespace
}  // namespace tarnivel
