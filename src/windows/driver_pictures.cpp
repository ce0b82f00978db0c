// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Windows driver's pictures (tarnivel-script.exe `png`): the form as the Windows
// window draws it (FormView), over the script's model, in a window of its own on show
// off every screen (a scroll bar paints only on show), out of the task bar and never
// active. Without the labels and the explanation it is drawn at scale 1 and enlarged by
// the script's scale with every pixel an exact block, as the Linux driver's; with them
// (`labels on`, `explain on`), drawn at the script's scale, since text is not enlarged by
// blocks. The window is made on the first picture only. GIF needs an encoder that Debian
// gives for Linux only (giflib): `gif` says it is not available.
#include <windows.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <stdexcept>

#include "presentation/fit.h"
#include "presentation/options.h"
#include "script/picture_output.h"
#include "windows/form_view.h"
#include "windows/picture_files.h"

namespace tarnivel {
namespace {

constexpr const wchar_t* kHostClass = L"TarnivelPictures";

// The top-level window the form's windows stand in, on show and off every screen.
class PictureHost {
public:
    PictureHost() {
        const HINSTANCE instance = GetModuleHandleW(nullptr);
        WNDCLASSEXW hostClass{sizeof(WNDCLASSEXW)};
        hostClass.lpfnWndProc = DefWindowProcW;
        hostClass.hInstance = instance;
        hostClass.lpszClassName = kHostClass;
        if (RegisterClassExW(&hostClass) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
            throw std::runtime_error("cannot register a window class");
        }
        window_ = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kHostClass, L"", WS_POPUP | WS_CLIPCHILDREN,
                                  GetSystemMetrics(SM_XVIRTUALSCREEN) - 100 - kSceneWidth * kMaxScale,
                                  GetSystemMetrics(SM_YVIRTUALSCREEN) - 100 - 2 * kSceneHeight * kMaxScale, kSceneWidth,
                                  kSceneHeight, nullptr, nullptr, instance, nullptr);
        if (window_ == nullptr) throw std::runtime_error("cannot create the window");
        ShowWindow(window_, SW_SHOWNOACTIVATE);
    }
    PictureHost(const PictureHost&) = delete;
    PictureHost& operator=(const PictureHost&) = delete;
    ~PictureHost() { DestroyWindow(window_); }

    HWND Window() const { return window_; }
    // As large as the form it holds.
    void Fit(HWND form) const {
        RECT r{};
        GetClientRect(form, &r);
        SetWindowPos(window_, nullptr, 0, 0, r.right, r.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

private:
    HWND window_ = nullptr;
};

class DriverPictures final : public PictureOutput {
public:
    std::string WritePng(TForm1& form, const std::string& path, int scale, Overlays overlays) override {
        if (!view_) {
            try {
                host_ = std::make_unique<PictureHost>();
                view_ = std::make_unique<FormView>(GetModuleHandleW(nullptr), host_->Window(), form);
            } catch (const std::exception& error) {
                view_.reset();
                host_.reset();
                return "cannot write " + path + ": " + error.what();
            }
        }
        view_->SetOverlays(overlays.labels, overlays.explanation);
        const int drawn = overlays.Any() ? std::clamp(scale, kMinScale, kMaxScale) : 1;
        view_->ApplyPlan(WholeScalePlan(drawn));
        host_->Fit(view_->SceneWindow());
        const Raster picture = view_->ClientImage();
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
    // The view goes first: its windows are the host's children.
    std::unique_ptr<PictureHost> host_;
    std::unique_ptr<FormView> view_;
};

}  // namespace

std::unique_ptr<PictureOutput> MakePictureWriter() { return std::make_unique<DriverPictures>(); }

}  // namespace tarnivel
