// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The driver's pictures, `png` and `gif`: the client area of the window as the window
// shows it, drawn by the window's own form view on Qt's offscreen platform, the form's
// size whatever the screen, enlarged by the script's scale with every pixel an exact block. Qt is
// started on the first picture only, so scripts without pictures never touch it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "script/picture_output.h"

class QImage;

namespace tarnivel {

struct Offscreen;

class WindowPictures final : public PictureOutput {
public:
    WindowPictures();
    ~WindowPictures() override;

    std::string WritePng(TForm1& form, const std::string& path, int scale, Overlays overlays) override;
    std::unique_ptr<GifRecording> StartGif(const std::string& path, int scale, Overlays overlays,
                                           int delayCentiseconds, std::string& problem) override;

    // The client area as the window shows it now, RGB32, one pixel per layout pixel: the
    // picture every frame is made of. One window serves every picture, so `form` is the
    // same model each time (the runner has one).
    QImage ClientImage(TForm1& form);

    // The picture at `scale` with the overlays: the form drawn at that scale (the labels'
    // and the explanation's text drawn at it, not enlarged), or, with none, ClientImage
    // enlarged, each pixel an exact block.
    QImage Picture(TForm1& form, int scale, Overlays overlays);

private:
    std::unique_ptr<Offscreen> view_;
};

// Every colour the compositor can put into the scene: the colours of all pictures and
// the fills of the panels it draws. A GIF keeps them exact.
std::vector<std::uint32_t> SceneColors();

}  // namespace tarnivel
