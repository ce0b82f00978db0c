// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the script runner asks of a front end that makes pictures: the `png` and `gif`
// commands. The runner decides which states are drawn (it ticks the model); the front end
// draws the client area and writes the file. A front end without pictures (the web page)
// gives the runner none, with the reason its `png` and `gif` lines fail with.
#pragma once

#include <memory>
#include <string>

namespace tarnivel {

class TForm1;

// One animated GIF being recorded. Destroyed without a successful Finish, it leaves no
// file behind, and an older file of that name as it was.
class GifRecording {
public:
    virtual ~GifRecording() = default;

    // The client area as the model shows it now becomes the next frame. Returns an empty
    // string on success, else what went wrong.
    virtual std::string AddFrame(TForm1& form) = 0;

    // Completes the file and puts it in place; returns an empty string or what went wrong.
    virtual std::string Finish() = 0;
};

// What a picture shows beyond the form itself: the labels on the diagram and the
// explanation's strip under it. With neither, the picture is the form pixel for pixel.
struct Overlays {
    bool labels = false;
    bool explanation = false;
    bool Any() const { return labels || explanation; }
};

class PictureOutput {
public:
    virtual ~PictureOutput() = default;

    // Writes the client area as a PNG, each pixel an exact `scale` x `scale` block.
    // Returns an empty string on success, else what went wrong. The model is mutable
    // because the view that draws it drains its change record.
    virtual std::string WritePng(TForm1& form, const std::string& path, int scale, Overlays overlays) = 0;

    // Starts a GIF of the client area at `scale`, every frame lasting `delayCentiseconds`,
    // looping forever. On failure returns nullptr and sets `problem`.
    virtual std::unique_ptr<GifRecording> StartGif(const std::string& path, int scale, Overlays overlays,
                                                   int delayCentiseconds, std::string& problem) = 0;
};

// The pictures of the driver's edition: each edition whose driver makes pictures defines
// it in its own front end (the desktop's with Qt, the Windows edition's with GDI), and
// the driver links the one of its edition.
std::unique_ptr<PictureOutput> MakePictureWriter();

}  // namespace tarnivel
