// What the window presents, as long as the program has no presentation floor shared by
// every front end: which element becomes which control, the words a screen reader hears,
// the scene's description, the largest whole scale that fits and what each key means.
// These are the desktop window's rules, restated here in plain C++ so that the Win32
// window takes them from one place; when the shared floor exists they come from there
// and this file goes.
#pragma once

#include <string>
#include <string_view>

#include "model/form.h"

namespace tarnivel::windows_rules {

// How the window shows an element of the stored layout.
enum class ControlKind {
    None,          // drawn by the compositor (pictures, panels holding only pictures)
    EffectButton,  // a panel with a caption: an owner-drawn push button
    ControlPanel,  // a panel that holds controls: a window painting its fill and bevel
    Label,         // a static text
    Slider,        // a native scroll bar control
};
ControlKind KindOf(const Scene& scene, const Element& element);

// The scene's name for assistive technology.
inline constexpr std::string_view kSceneName = "Pásový diagram přechodu PN";

// A slider is named after its label ("osvětlení", "napětí") and its position read as the
// label says it ("1,7 V"). Empty for an element that is no slider.
std::string SliderName(const TForm1& form, const ScrollBar& slider);
std::string SliderValue(const ScrollBar& slider, int position);

// "Fotovoltaický jev, osvětlení 1, animace běží."
std::string SceneDescription(const TForm1& form);

// The largest whole scale k at which the form (865 x 441) plus `extraWidth` x
// `extraHeight` (a window frame) fits `roomWidth` x `roomHeight`, all in device pixels;
// at least 1.
int LargestScale(int roomWidth, int roomHeight, int extraWidth = 0, int extraHeight = 0);

// The whole scale the window starts at on a screen of `dpi`: 96 dpi is 1, and a
// fractional scale rounds half up (144 dpi, 150 %, is 2).
int ScaleForDpi(int dpi);

// The keys that choose an effect: Alt+F and Alt+E, as the buttons' own click.
inline constexpr char kPhotovoltaicKey = 'F';
inline constexpr char kElectroluminescenceKey = 'E';

}  // namespace tarnivel::windows_rules
