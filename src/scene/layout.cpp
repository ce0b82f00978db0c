// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/layout.h"

namespace tarnivel {
namespace {

using enum ElementKind;
using P = PictureId;
// Holds the window's starting state as constant tables and hands them out through read-only
// accessors. The layout rows give the tree, places and pictures; the style tables add colours,
// bevels and captions to rows of the same name, so a renamed element must be renamed in both. A
// child's Left and Top count from its parent's corner, and a panel's row stands before its
// children's. The four constants here fill two neighbouring bool columns, visibility then
// transparency, so a swapped pair still compiles.
constexpr bool shown = true, hidden = false, tr = true, opaque = false;

// name, kind, parent, Left, Top, Width, Height, stored visibility, transparency, picture
constexpr LayoutRow kLayout[] = {
    {"Panel6", Panel, "Form1", 0, 0, kFormClientWidth, kFormClientHeight, shown, opaque, P::None},
    {"Image31", Picture, "Panel6", 0, 8, 857, 353, hidden, opaque, P::BandIllumination2},
    {"Image15", Picture, "Panel6", 0, 7, 857, 353, hidden, opaque, P::BandVoltage19},
    {"Image2", Picture, "Panel6", 0, 8, 857, 353, shown, opaque, P::BandEquilibrium},
    {"Image11", Picture, "Panel6", 0, 8, 857, 353, hidden, opaque, P::BandVoltage17},
    {"Image30", Picture, "Panel6", 0, 8, 857, 353, hidden, opaque, P::BandIllumination1},
    {"Image1", Picture, "Panel6", 368, 272, 17, 17, hidden, tr, P::IncomingPhoton},
    {"Image12", Picture, "Panel6", 538, 182, 17, 17, shown, tr, P::Electron},
    {"Image13", Picture, "Panel6", 496, 182, 17, 17, shown, tr, P::Electron},
    {"Image14", Picture, "Panel6", 447, 176, 17, 17, shown, tr, P::Electron},
    {"Image16", Picture, "Panel6", 272, 360, 17, 17, hidden, tr, P::EmittedPhoton},
    {"Image17", Picture, "Panel6", 272, 360, 17, 17, hidden, tr, P::EmittedPhoton},
    {"Image18", Picture, "Panel6", 141, 208, 17, 17, shown, tr, P::Hole},
    {"Image19", Picture, "Panel6", 223, 208, 17, 17, shown, tr, P::Hole},
    {"Image28", Picture, "Panel6", 272, 360, 17, 17, hidden, tr, P::EmittedPhoton},
    {"Image5", Picture, "Panel6", 32, 168, 49, 49, hidden, opaque, P::PlusSign},
    {"Image6", Picture, "Panel6", 800, 168, 49, 49, hidden, opaque, P::MinusSign},
    {"Image35", Picture, "Panel6", 473, 182, 17, 17, shown, tr, P::Electron},
    {"Image33", Picture, "Panel6", 515, 182, 17, 17, shown, tr, P::Electron},
    {"Image34", Picture, "Panel6", 558, 182, 17, 17, shown, tr, P::Electron},
    {"Image23", Picture, "Panel6", 575, 182, 17, 17, shown, tr, P::Electron},
    {"Image37", Picture, "Panel6", 593, 182, 17, 17, shown, tr, P::Electron},
    {"Image24", Picture, "Panel6", 613, 182, 17, 17, shown, tr, P::Electron},
    {"Image32", Picture, "Panel6", 633, 182, 17, 17, shown, tr, P::Electron},
    {"Image25", Picture, "Panel6", 653, 182, 17, 17, shown, tr, P::Electron},
    {"Image38", Picture, "Panel6", 673, 182, 17, 17, shown, tr, P::Electron},
    {"Image26", Picture, "Panel6", 689, 182, 17, 17, shown, tr, P::Electron},
    {"Image36", Picture, "Panel6", 713, 182, 17, 17, shown, tr, P::Electron},
    {"Image27", Picture, "Panel6", 733, 182, 17, 17, shown, tr, P::Electron},
    {"Image39", Picture, "Panel6", 753, 182, 17, 17, shown, tr, P::Electron},
    {"Image9", Picture, "Panel6", 403, 210, 17, 17, shown, tr, P::Hole},
    {"Image21", Picture, "Panel6", 383, 208, 17, 17, shown, tr, P::Hole},
    {"Image40", Picture, "Panel6", 359, 208, 17, 17, shown, tr, P::Hole},
    {"Image44", Picture, "Panel6", 343, 208, 17, 17, shown, tr, P::Hole},
    {"Image8", Picture, "Panel6", 321, 208, 17, 17, shown, tr, P::Hole},
    {"Image20", Picture, "Panel6", 301, 208, 17, 17, shown, tr, P::Hole},
    {"Image41", Picture, "Panel6", 279, 208, 17, 17, shown, tr, P::Hole},
    {"Image45", Picture, "Panel6", 263, 208, 17, 17, shown, tr, P::Hole},
    {"Image7", Picture, "Panel6", 243, 208, 17, 17, shown, tr, P::Hole},
    {"Image42", Picture, "Panel6", 205, 208, 17, 17, shown, tr, P::Hole},
    {"Image46", Picture, "Panel6", 183, 208, 17, 17, shown, tr, P::Hole},
    {"Image22", Picture, "Panel6", 161, 208, 17, 17, shown, tr, P::Hole},
    {"Image43", Picture, "Panel6", 123, 208, 17, 17, shown, tr, P::Hole},
    {"Image47", Picture, "Panel6", 103, 208, 17, 17, shown, tr, P::Hole},
    {"Image29", Picture, "Panel6", 272, 360, 17, 17, hidden, tr, P::EmittedPhoton},
    {"Image10", Picture, "Panel6", 288, 352, 17, 17, hidden, tr, P::IncomingPhoton},
    {"Image3", Picture, "Panel6", 328, 312, 17, 17, hidden, tr, P::IncomingPhoton},
    {"Image4", Picture, "Panel6", 408, 232, 17, 17, hidden, tr, P::IncomingPhoton},
    {"Panel5", Panel, "Panel6", 544, 248, 201, 177, shown, opaque, P::None},
    {"Image55", Picture, "Panel5", 8, 8, 185, 185, shown, opaque, P::LoadCircuit},
    {"Image61", Picture, "Panel5", 181, 56, 4, 105, hidden, tr, P::DashStripVertical},
    {"Image56", Picture, "Panel5", 128, 40, 57, 4, hidden, tr, P::DashStripHorizontal},
    {"Image57", Picture, "Panel5", 35, 40, 57, 4, hidden, tr, P::DashStripHorizontal},
    {"Image58", Picture, "Panel5", 21, 42, 4, 110, hidden, tr, P::DashStripVertical},
    {"Image59", Picture, "Panel5", 132, 157, 41, 4, hidden, tr, P::DashStripHorizontal},
    {"Image60", Picture, "Panel5", 22, 157, 41, 4, hidden, tr, P::DashStripHorizontal},
    {"Panel1", Panel, "Panel6", 0, 328, 273, 113, shown, opaque, P::None},
    {"Label2", Label, "Panel1", 179, 58, 69, 19, hidden, opaque, P::None},
    {"Label1", Label, "Panel1", 174, 58, 77, 19, shown, opaque, P::None},
    {"Panel2", Panel, "Panel1", 8, 8, 137, 25, shown, opaque, P::None},
    {"Panel3", Panel, "Panel1", 8, 48, 137, 25, shown, opaque, P::None},
    {"ScrollBar2", Slider, "Panel1", 168, 80, 89, 17, hidden, opaque, P::None},
    {"ScrollBar1", Slider, "Panel1", 168, 80, 89, 17, shown, opaque, P::None},
    {"Panel4", Panel, "Panel6", 544, 248, 211, 186, hidden, opaque, P::None},
    {"Image48", Picture, "Panel4", 8, 8, 193, 177, shown, opaque, P::BatteryCircuit},
    {"Image51", Picture, "Panel4", 39, 157, 57, 4, hidden, tr, P::DashStripHorizontal},
    {"Image53", Picture, "Panel4", 22, 56, 4, 105, hidden, tr, P::DashStripVertical},
    {"Image49", Picture, "Panel4", 21, 40, 57, 4, hidden, tr, P::DashStripHorizontal},
    {"Image50", Picture, "Panel4", 114, 40, 57, 4, hidden, tr, P::DashStripHorizontal},
    {"Image52", Picture, "Panel4", 128, 157, 57, 4, hidden, tr, P::DashStripHorizontal},
    {"Image54", Picture, "Panel4", 181, 42, 4, 110, hidden, tr, P::DashStripVertical},
};

// One row for each panel of the layout, matched by name. The start state has to agree across the
// tables: Panel2 is lowered while Panel5, Label1 and ScrollBar1 are shown, and Panel3 is raised
// while Panel4, Label2 and ScrollBar2 are hidden. Colour and outer bevel have setters in Panel;
// bevel width and caption have none.
constexpr PanelStyle kPanelStyles[] = {
    {"Panel6", TColor::clWhite, Bevel::None, 1, ""},
    {"Panel5", TColor::clWhite, Bevel::None, 1, ""},
    {"Panel1", TColor::clSkyBlue, Bevel::Raised, 1, ""},
    {"Panel2", TColor::clSilver, Bevel::Lowered, 3, "fotovoltaický jev"},
    {"Panel3", TColor::clBtnFace, Bevel::Raised, 3, "elektroluminiscenční jev"},
    {"Panel4", TColor::clWhite, Bevel::None, 1, ""},
};

// Both labels take the clSkyBlue of Panel1, their parent, so they blend into it. The zeros in the
// captions agree with a ScrollBar's starting position of 0. Captions are UTF-8, so size() counts
// bytes, not letters: the 12 characters of Label1's caption take 14 bytes.
constexpr LabelStyle kLabelStyles[] = {
    {"Label2", TColor::clSkyBlue, "napětí: 0V"},
    {"Label1", TColor::clSkyBlue, "osvětlení: 0"},
};

// Timer1's interval is always set before it is first started; until then it keeps the
// toolkit's default of one second.
constexpr TimerRow kTimers[] = {
    {"Timer1", false, 1000},
    {"Timer2", false, 100},
};

// The outer size includes the frame: 873 - 865 leaves 8 columns and 475 - 441 leaves 34 rows
// around the client area. The client size uses the same constants as Panel6's row, which keeps the
// scene panel filling the window exactly.
constexpr FormLayout kForm = {"Tarnivel", 14, 18, 873, 475, kFormClientWidth, kFormClientHeight, TColor::clWhite};

}  // namespace

// The span views a static array, so it stays valid for the whole run and takes its length from the
// table. Row order carries meaning: a new row in the middle shifts the index of each later element
// and its place in the drawing order. Image31 stands before Image2 at the same place, so Image2
// lies over it while both are shown. Children may exceed their panel: Image55 ends at 8 + 185 =
// 193 in Panel5, inside its width of 201 but 16 rows past its height of 177, and is clipped there.
std::span<const LayoutRow> StoredLayout() { return kLayout; }
std::span<const PanelStyle> StoredPanelStyles() { return kPanelStyles; }
std::span<const LabelStyle> StoredLabelStyles() { return kLabelStyles; }
// Both timers are stored disabled. The intervals are unscaled milliseconds; PacedTimerService
// multiplies by its slowdown when arming, so an interval of 100 waits 400 ms at factor 4 while the
// timer's own Interval stays 100.
std::span<const TimerRow> StoredTimers() { return kTimers; }
// A single record, so it comes back as a reference to the constant rather than as a span.
const FormLayout& StoredForm() { return kForm; }

}  // namespace tarnivel
