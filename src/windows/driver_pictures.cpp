// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Windows driver's pictures (tarnivel-script.exe `png`): the form as the Windows
// window draws it, by a window of its own off every screen, over the script's model
// at scale 1, then enlarged by the script's scale with every pixel an exact block, as
// the Linux driver's; with the labels or the explanation (`labels on`, `explain on`),
// drawn by the window at the script's scale. The window is made on the first picture only. GIF needs an
// encoder that Debian gives for Linux only (giflib): `gif` says it is not available.
#include <windows.h>

#include <exception>
#include <memory>

#include "script/picture_output.h"
#include "windows/form_window.h"
#include "windows/picture_files.h"

namespace tarnivel {
namespace {

class DriverPictures final : public PictureOutput {
public:
    std::string WritePng(TForm1& form, const std::string& path, int scale, Overlays overlays) override {
        if (!window_) {
            FormWindow::Options options;
            options.shows = &form;
            try {
                window_ = std::make_unique<FormWindow>(GetModuleHandleW(nullptr), options);
            } catch (const std::exception& error) {
                return "cannot write " + path + ": " + error.what();
            }
        }
        // With the labels or the explanation the window draws at the script's scale (text
        // is not enlarged by blocks); without, at 1, enlarged as the Linux driver's.
        window_->SetOverlays(overlays.labels, overlays.explanation);
        window_->ShowAtScale(overlays.Any() ? scale : 1);
        const Raster picture = window_->ClientImage();
        const std::string bytes = PngBytes(picture, overlays.Any() ? 1 : scale);
        if (bytes.empty()) return "cannot write " + path + ": the system gave no picture";
        const std::string problem = WriteWholeFile(ScriptPath(path), bytes);
        if (!problem.empty()) return "cannot write " + path + ": " + problem;
        return {};
    }

    std::unique_ptr<GifRecording> StartGif(const std::string&, int, Overlays, int, std::string& problem) override {
        problem = "not available in the Windows edition";
        return nullptr;
    }

private:
    std::unique_ptr<FormWindow> window_;
};

}  // namespace

std::unique_ptr<PictureOutput> MakePictureWriter() { return std::make_unique<DriverPictures>(); }

}  // namespace tarnivel
