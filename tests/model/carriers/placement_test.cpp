// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Band placement: the Top each diagram gives a carrier at a Left, edge cases of the
// rounding (ties to even) and of the boundaries of each slope.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/program.h"

namespace tarnivel {
namespace {

using testing::Program;

enum class Diagram { Equilibrium, Voltage17, Voltage19, Illumination1, Illumination2 };

const char* NameOf(Diagram d) {
    switch (d) {
        case Diagram::Equilibrium: return "Equilibrium";
        case Diagram::Voltage17: return "Voltage17";
        case Diagram::Voltage19: return "Voltage19";
        case Diagram::Illumination1: return "Illumination1";
        case Diagram::Illumination2: return "Illumination2";
    }
    return "?";
}

void Show(TForm1& f, Diagram d) {
    f.Image2.SetVisible(d == Diagram::Equilibrium);
    f.Image11.SetVisible(d == Diagram::Voltage17);
    f.Image15.SetVisible(d == Diagram::Voltage19);
    f.Image30.SetVisible(d == Diagram::Illumination1);
    f.Image31.SetVisible(d == Diagram::Illumination2);
}

struct Case {
    Diagram diagram;
    int carrier;      // index into the carrier table
    int left;
    int partnerLeft;  // the paired carrier's Left, where the rule compares them
    int top;

    // Test names read as Equilibrium_Carrier3_Left460.
    std::string Name() const {
        return std::string(NameOf(diagram)) + "_Carrier" + std::to_string(carrier) + "_Left" + std::to_string(left);
    }
    friend void PrintTo(const Case& c, std::ostream* os) {
        *os << NameOf(c.diagram) << ", carrier " << c.carrier << " at Left " << c.left << ", partner at Left "
            << c.partnerLeft << ": Top " << c.top;
    }
};

class Placement : public ::testing::TestWithParam<Case> {};

TEST_P(Placement, GivesTheTopOfTheBandEdge) {
    const Case c = GetParam();
    Program p;
    Show(p.form, c.diagram);
    const int partner = c.carrier <= 16 ? c.carrier + 16 : c.carrier - 16;
    p.form.Carrier[c.carrier]->SetLeft(c.left);
    p.form.Carrier[partner]->SetLeft(c.partnerLeft);
    p.form.PlaceCarriers();
    EXPECT_EQ(p.form.Carrier[c.carrier]->Top(), c.top);
}

using D = Diagram;
INSTANTIATE_TEST_SUITE_P(
    Cases, Placement,
    ::testing::Values(
        // Equilibrium: flat 182 from 460 on, slope of 1/2 to the left; ties to even.
        Case{D::Equilibrium, 3, 460, 300, 182}, Case{D::Equilibrium, 3, 459, 300, 182},
        Case{D::Equilibrium, 3, 457, 300, 180}, Case{D::Equilibrium, 1, 447, 300, 176},
        Case{D::Equilibrium, 17, 403, 300, 210}, Case{D::Equilibrium, 17, 398, 300, 208},
        Case{D::Equilibrium, 17, 399, 300, 208}, Case{D::Equilibrium, 17, 425, 300, 222},
        Case{D::Equilibrium, 12, 431, 300, 168},  // second sets are placed too
        // 1.7 V: the electron drops to its hole's level within 12 px.
        Case{D::Voltage17, 1, 433, 421, 168}, Case{D::Voltage17, 1, 432, 421, 222},
        Case{D::Voltage17, 17, 300, 700, 222},
        // 1.9 V: holes first, then electrons, then electrons near their hole.
        Case{D::Voltage19, 17, 409, 700, 231}, Case{D::Voltage19, 17, 410, 700, 231},
        Case{D::Voltage19, 17, 412, 700, 231}, Case{D::Voltage19, 17, 413, 700, 230},
        Case{D::Voltage19, 17, 425, 700, 224}, Case{D::Voltage19, 1, 447, 300, 157},
        Case{D::Voltage19, 1, 446, 300, 157}, Case{D::Voltage19, 1, 443, 300, 158},
        Case{D::Voltage19, 1, 435, 300, 162}, Case{D::Voltage19, 1, 433, 423, 220},
        Case{D::Voltage19, 1, 431, 425, 221},
        // Illumination 1: the three electron tests in turn.
        Case{D::Illumination1, 1, 434, 700, 226}, Case{D::Illumination1, 1, 435, 700, 169},
        Case{D::Illumination1, 1, 454, 700, 178}, Case{D::Illumination1, 1, 455, 700, 179},
        Case{D::Illumination1, 1, 431, 700, 224}, Case{D::Illumination1, 17, 405, 700, 211},
        Case{D::Illumination1, 17, 425, 700, 221}, Case{D::Illumination1, 17, 406, 700, 212},
        // Illumination 2: slopes of 3/10.
        Case{D::Illumination2, 1, 431, 700, 224}, Case{D::Illumination2, 1, 435, 700, 168},
        Case{D::Illumination2, 1, 459, 700, 176}, Case{D::Illumination2, 1, 460, 700, 176},
        Case{D::Illumination2, 17, 398, 700, 214}, Case{D::Illumination2, 17, 425, 700, 222},
        Case{D::Illumination2, 17, 403, 700, 216}),  // 1.5 + 214 = 215.5 -> 216
    [](const auto& info) { return info.param.Name(); });

TEST(PlacementBlocks, VoltageDiagramsMoveOnlyTheFirstSets) {
    for (Diagram d : {Diagram::Voltage17, Diagram::Voltage19}) {
        Program p;
        Show(p.form, d);
        p.form.PlaceCarriers();
        for (int i : {9, 16, 25, 32}) {
            EXPECT_EQ(p.form.Carrier[i]->Top(), i <= 16 ? 182 : 208) << i;
        }
        EXPECT_NE(p.form.Carrier[1]->Top(), 176);
    }
}

TEST(PlacementBlocks, NoDiagramShownMovesNothing) {
    Program p;
    Show(p.form, Diagram::Equilibrium);
    p.form.Image2.SetVisible(false);
    p.form.Carrier[3]->SetLeft(400);
    p.form.PlaceCarriers();
    EXPECT_EQ(p.form.Carrier[3]->Top(), 182);
}

}  // namespace
}  // namespace tarnivel
