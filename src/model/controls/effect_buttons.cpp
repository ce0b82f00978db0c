// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The two effect buttons work as a pair of toggle buttons. The selected one is lowered
// and silver; only the other one, raised in the button-face colour, acts on a click. A
// switch resets the scene: both sliders to 0 (each runs its handler only if it really
// moves), both animations stopped, the equilibrium diagram, the carriers at home.
#include "model/form.h"

namespace tarnivel {
namespace {

void SetButtonLook(Panel& button, bool selected) {
    button.SetBevelOuter(selected ? Bevel::Lowered : Bevel::Raised);
    button.SetColor(selected ? TColor::clSilver : TColor::clBtnFace);
}

void ShowEquilibriumDiagram(TForm1& f) {
    f.Image2.SetVisible(true);
    f.Image11.SetVisible(false);
    f.Image15.SetVisible(false);
    f.Image30.SetVisible(false);
    f.Image31.SetVisible(false);
}

}  // namespace

void TForm1::Panel2Click() {
    if (Panel2.Color() != TColor::clBtnFace) return;
    Phase = 0;
    Timer1.SetEnabled(false);
    ScrollBar1.SetPosition(0);
    ScrollBar2.SetPosition(0);

    SetButtonLook(Panel2, true);
    SetButtonLook(Panel3, false);

    Label1.SetVisible(true);
    ScrollBar1.SetVisible(true);
    Label2.SetVisible(false);
    ScrollBar2.SetVisible(false);
    Panel4.SetVisible(false);
    Panel5.SetVisible(true);
    Image5.SetVisible(false);
    Image6.SetVisible(false);

    // The incoming photons go back to their start places; they stay hidden until the
    // illumination is raised.
    Image1.SetTop(280);
    Image3.SetTop(312);
    Image4.SetTop(240);
    Image10.SetTop(352);
    Image1.SetLeft(360);
    Image3.SetLeft(328);
    Image4.SetLeft(400);
    Image10.SetLeft(288);

    ShowEquilibriumDiagram(*this);
    ResetCarriers();
}

void TForm1::Panel3Click() {
    if (Panel3.Color() != TColor::clBtnFace) return;
    Phase = 0;
    Timer2.SetEnabled(false);
    ScrollBar2.SetPosition(0);
    ScrollBar1.SetPosition(0);

    SetButtonLook(Panel2, false);
    SetButtonLook(Panel3, true);

    Label1.SetVisible(false);
    ScrollBar1.SetVisible(false);
    Label2.SetVisible(true);
    ScrollBar2.SetVisible(true);
    Panel4.SetVisible(true);
    Panel5.SetVisible(false);
    Image5.SetVisible(false);
    Image6.SetVisible(false);
    Image1.SetVisible(false);
    Image3.SetVisible(false);
    Image4.SetVisible(false);
    Image10.SetVisible(false);

    ShowEquilibriumDiagram(*this);
    ResetCarriers();
}

}  // namespace tarnivel
