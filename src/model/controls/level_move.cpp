// The user's move of a level slider: the one path by which a key, a click, a drag or a
// script line sets the illumination or the voltage, in every edition. Handlers that set
// a slider from code (the effect buttons) assign its position directly and never pass
// here.
#include "model/form.h"

namespace tarnivel {

void TForm1::MoveLevel(ScrollBar& slider, int position) {
    // Level 1 is where the animation starts, and 2 only adds to it: a move from 0
    // straight to 2 (End, a fast drag) passes through 1, so the scene is the one two
    // single steps reach. Any other move, 2 -> 0 included, is one change.
    if (slider.Position() == 0 && position == 2) {
        try {
            slider.SetPosition(1);
        } catch (const ToolkitError&) {
            // The timer could not start: the move still ends where the user asked, as the
            // second step would have, and the error is reported once.
            slider.SetPosition(position);
            throw;
        }
    }
    slider.SetPosition(position);
}

}  // namespace tarnivel
