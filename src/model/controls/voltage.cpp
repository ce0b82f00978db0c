// The voltage slider of the electroluminescence scene: 0 V, 1.7 V, 1.9 V. 1.7 V starts
// the animation at 100 ms a tick and shows the signs and the battery dashes; 1.9 V only
// switches the diagram and shortens the tick to 50 ms, which is why the user's move from
// 0 V to 1.9 V passes through 1.7 V (MoveLevel). At 0 V the emitted photons are parked
// out of sight under the control panel.
#include "model/form.h"

namespace tarnivel {

void TForm1::ScrollBar2Change() {
    if (ScrollBar2.Position() == 0) Label2.SetCaption("napětí:  0V");
    if (ScrollBar2.Position() == 1) Label2.SetCaption("napětí: 1,7V");
    if (ScrollBar2.Position() == 2) Label2.SetCaption("napětí: 1,9V");

    Image15.SetVisible(false);
    Image11.SetVisible(false);
    Image2.SetVisible(false);

    if (ScrollBar2.Position() == 0) {
        Timer1.SetEnabled(false);
        Image5.SetVisible(false);
        Image6.SetVisible(false);
        Image2.SetVisible(true);
        for (Image* photon : {&Image16, &Image17, &Image28, &Image29}) photon->SetVisible(false);
        for (Image* dash : {&Image49, &Image50, &Image51, &Image52, &Image53, &Image54}) dash->SetVisible(false);
        for (Image* photon : {&Image16, &Image17, &Image28, &Image29}) photon->SetTop(360);
        for (Image* photon : {&Image16, &Image17, &Image28, &Image29}) photon->SetLeft(250);
    }
    if (ScrollBar2.Position() == 1) {
        Timer1.SetInterval(100);
        Timer1.SetEnabled(true);
        Image11.SetVisible(true);
        Image5.SetVisible(true);
        Image6.SetVisible(true);
        for (Image* dash : {&Image49, &Image50, &Image51, &Image52, &Image53, &Image54}) dash->SetVisible(true);
    }
    if (ScrollBar2.Position() == 2) {
        Timer1.SetInterval(50);
        Image15.SetVisible(true);
    }
    PlaceCarriers();
}

}  // namespace tarnivel
