// The window's model: every element of the stored layout as a named field, the two
// timers, the carrier table and the phase counter, and every handler as a method.
// Handlers only read and assign properties and return; the front end (the Qt window or
// the headless driver) dispatches events to them and mirrors what changed.
//
// The handlers live in the files of their subsystem:
//   carriers/carrier_table.cpp     FormCreate, ResetCarriers
//   carriers/placement.cpp         PlaceCarriers
//   controls/effect_buttons.cpp    Panel2Click, Panel3Click
//   controls/illumination.cpp      ScrollBar1Change
//   controls/voltage.cpp           ScrollBar2Change
//   controls/level_move.cpp        MoveLevel
//   animation/phase.cpp            AdvancePhase and the current dashes
//   animation/photovoltaic_tick.cpp         Timer2Timer
//   animation/electroluminescence_tick.cpp  Timer1Timer
#pragma once

#include "scene/one_based.h"
#include "scene/scene.h"
#include "scene/timer.h"

namespace tarnivel {

class TForm1 {
public:
    // Builds every element and timer from the stored layout; runs no handler. The
    // caller runs FormCreate once before the window is shown.
    explicit TForm1(TimerService& timers);
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    Scene scene;

    Panel& Panel1 = scene.PanelNamed("Panel1");
    Panel& Panel2 = scene.PanelNamed("Panel2");
    Panel& Panel3 = scene.PanelNamed("Panel3");
    Panel& Panel4 = scene.PanelNamed("Panel4");
    Panel& Panel5 = scene.PanelNamed("Panel5");
    Panel& Panel6 = scene.PanelNamed("Panel6");
    Label& Label1 = scene.LabelNamed("Label1");
    Label& Label2 = scene.LabelNamed("Label2");
    ScrollBar& ScrollBar1 = scene.ScrollBarNamed("ScrollBar1");
    ScrollBar& ScrollBar2 = scene.ScrollBarNamed("ScrollBar2");
    Image& Image1 = scene.ImageNamed("Image1");
    Image& Image2 = scene.ImageNamed("Image2");
    Image& Image3 = scene.ImageNamed("Image3");
    Image& Image4 = scene.ImageNamed("Image4");
    Image& Image5 = scene.ImageNamed("Image5");
    Image& Image6 = scene.ImageNamed("Image6");
    Image& Image7 = scene.ImageNamed("Image7");
    Image& Image8 = scene.ImageNamed("Image8");
    Image& Image9 = scene.ImageNamed("Image9");
    Image& Image10 = scene.ImageNamed("Image10");
    Image& Image11 = scene.ImageNamed("Image11");
    Image& Image12 = scene.ImageNamed("Image12");
    Image& Image13 = scene.ImageNamed("Image13");
    Image& Image14 = scene.ImageNamed("Image14");
    Image& Image15 = scene.ImageNamed("Image15");
    Image& Image16 = scene.ImageNamed("Image16");
    Image& Image17 = scene.ImageNamed("Image17");
    Image& Image18 = scene.ImageNamed("Image18");
    Image& Image19 = scene.ImageNamed("Image19");
    Image& Image20 = scene.ImageNamed("Image20");
    Image& Image21 = scene.ImageNamed("Image21");
    Image& Image22 = scene.ImageNamed("Image22");
    Image& Image23 = scene.ImageNamed("Image23");
    Image& Image24 = scene.ImageNamed("Image24");
    Image& Image25 = scene.ImageNamed("Image25");
    Image& Image26 = scene.ImageNamed("Image26");
    Image& Image27 = scene.ImageNamed("Image27");
    Image& Image28 = scene.ImageNamed("Image28");
    Image& Image29 = scene.ImageNamed("Image29");
    Image& Image30 = scene.ImageNamed("Image30");
    Image& Image31 = scene.ImageNamed("Image31");
    Image& Image32 = scene.ImageNamed("Image32");
    Image& Image33 = scene.ImageNamed("Image33");
    Image& Image34 = scene.ImageNamed("Image34");
    Image& Image35 = scene.ImageNamed("Image35");
    Image& Image36 = scene.ImageNamed("Image36");
    Image& Image37 = scene.ImageNamed("Image37");
    Image& Image38 = scene.ImageNamed("Image38");
    Image& Image39 = scene.ImageNamed("Image39");
    Image& Image40 = scene.ImageNamed("Image40");
    Image& Image41 = scene.ImageNamed("Image41");
    Image& Image42 = scene.ImageNamed("Image42");
    Image& Image43 = scene.ImageNamed("Image43");
    Image& Image44 = scene.ImageNamed("Image44");
    Image& Image45 = scene.ImageNamed("Image45");
    Image& Image46 = scene.ImageNamed("Image46");
    Image& Image47 = scene.ImageNamed("Image47");
    Image& Image48 = scene.ImageNamed("Image48");
    Image& Image49 = scene.ImageNamed("Image49");
    Image& Image50 = scene.ImageNamed("Image50");
    Image& Image51 = scene.ImageNamed("Image51");
    Image& Image52 = scene.ImageNamed("Image52");
    Image& Image53 = scene.ImageNamed("Image53");
    Image& Image54 = scene.ImageNamed("Image54");
    Image& Image55 = scene.ImageNamed("Image55");
    Image& Image56 = scene.ImageNamed("Image56");
    Image& Image57 = scene.ImageNamed("Image57");
    Image& Image58 = scene.ImageNamed("Image58");
    Image& Image59 = scene.ImageNamed("Image59");
    Image& Image60 = scene.ImageNamed("Image60");
    Image& Image61 = scene.ImageNamed("Image61");

    Timer Timer1;
    Timer Timer2;

    // Whether the photovoltaic effect is on show (its load circuit, Panel5, is shown) rather
    // than electroluminescence (the battery circuit, Panel4).
    bool PhotovoltaicOnShow() const { return Panel5.Visible(); }

    // The timer that ticks now, or nullptr: at most one runs at a time, Timer1 under a
    // voltage, Timer2 under light.
    Timer* RunningTimer();
    const Timer* RunningTimer() const;

    // The phase of the current dashes, 0 to 7, shared by both ticks.
    int Phase = 0;

    // Electrons 1-16, holes 17-32; electron i pairs with hole i + 16. Indices 9-16 and
    // 25-32 are the second sets, in play only under strong light.
    OneBased<Image*, 32> Carrier;
    OneBased<int, 32> HomeLeft;

    void FormCreate();
    void Panel2Click();
    void Panel3Click();
    void ScrollBar1Change();
    void ScrollBar2Change();
    void Timer1Timer();
    void Timer2Timer();

    // The user's move of a level slider (ScrollBar1 or ScrollBar2) to `position`: the
    // change handler runs for each position reached, a move from 0 to 2 reaching 1 first.
    // Every front end's slider action comes here; handlers set positions directly.
    void MoveLevel(ScrollBar& slider, int position);

    // Puts every carrier at the Top that belongs to its Left on the diagram on show.
    void PlaceCarriers();
    // The last steps of both effect buttons: every carrier home, placed, first sets shown.
    void ResetCarriers();

    // The first step of both ticks: Phase 1, 2, ... 7, 0, 1, ...
    void AdvancePhase();
    void SetLoadDashes(int phase);
    void SetBatteryDashes(int phase);
};

}  // namespace tarnivel
