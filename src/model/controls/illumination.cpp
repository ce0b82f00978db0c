// The illumination slider of the photovoltaic scene: 0 dark, 1 light, 2 strong light.
// Level 1 starts the animation and shows the signs and the current dashes; level 2 adds
// only the strong-light diagram and the two extra photons, which is why the user's move
// from 0 to 2 passes through 1 (MoveLevel). The position is read afresh for each test.
#include "model/form.h"

namespace tarnivel {

void TForm1::ScrollBar1Change() {
    Image2.SetVisible(false);
    Image30.SetVisible(false);
    Image31.SetVisible(false);

    if (ScrollBar1.Position() == 0) {
        Timer2.SetEnabled(false);
        Image2.SetVisible(true);
        Image5.SetVisible(false);
        Image6.SetVisible(false);
        for (Image* photon : {&Image1, &Image4, &Image10, &Image3}) photon->SetVisible(false);
        for (Image* dash : {&Image56, &Image57, &Image59, &Image60, &Image58, &Image61}) dash->SetVisible(false);
    }
    if (ScrollBar1.Position() == 1) {
        Image30.SetVisible(true);
        Image1.SetVisible(true);
        Image4.SetVisible(false);
        Image10.SetVisible(true);
        Image3.SetVisible(false);
        Timer2.SetEnabled(true);
        Image5.SetVisible(true);
        Image6.SetVisible(true);
        for (Image* dash : {&Image56, &Image57, &Image59, &Image60, &Image58, &Image61}) dash->SetVisible(true);
    }
    if (ScrollBar1.Position() == 2) {
        Image31.SetVisible(true);
        for (Image* photon : {&Image1, &Image4, &Image10, &Image3}) photon->SetVisible(true);
    }
    PlaceCarriers();
    Label1.SetCaption("osvětlení: " + std::to_string(ScrollBar1.Position()));
}

}  // namespace tarnivel
