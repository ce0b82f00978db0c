// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "driver/picture_writer.h"

#include <QApplication>
#include <QBuffer>
#include <QImageWriter>

#include <algorithm>

#include "qt_form/form_view.h"
#include "driver/gif_encoder.h"
#include "driver/replacing_file.h"
#include "presentation/controls.h"
#include "presentation/explanation.h"
#include "scene/colors.h"
#include "scene/scene.h"
#include "scene/pictures/raster.h"

namespace tarnivel {
namespace {

// The driver's error stream carries its own messages only; Qt's notes about the
// environment (a missing runtime folder and the like) are not errors of the script.
void KeepSeriousMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) qt_message_output(type, context, message);
}

// Each pixel an exact scale x scale block, no smoothing.
QImage Enlarged(const QImage& image, int scale) {
    if (scale == 1) return image;
    QImage out(image.width() * scale, image.height() * scale, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        auto* first = reinterpret_cast<QRgb*>(out.scanLine(y * scale));
        for (int x = 0; x < image.width(); ++x) std::fill_n(first + x * scale, scale, in[x]);
        for (int k = 1; k < scale; ++k) std::copy_n(first, out.width(), reinterpret_cast<QRgb*>(out.scanLine(y * scale + k)));
    }
    return out;
}

// The picture's size before the encoder enlarges it: with overlays the frames come at
// their scale already, the explanation's strip under the scene.
QSize FrameSize(int scale, Overlays overlays) {
    if (!overlays.Any()) return {kSceneWidth, kSceneHeight};
    const int below = overlays.explanation ? ExplanationHeight() : 0;
    return {kSceneWidth * scale, (kSceneHeight + below) * scale};
}

// Feeds the window's pictures to a GifEncoder. The scale is applied once: by the encoder without
// overlays, by the view with them, when the encoder is given 1. It refers to the WindowPictures
// that started it and must not outlive it.
class WindowGif final : public GifRecording {
public:
    WindowGif(WindowPictures& pictures, const std::string& path, int scale, Overlays overlays, int delay)
        : pictures_(pictures),
          scale_(scale),
          overlays_(overlays),
          size_(FrameSize(scale, overlays)),
          encoder_(path, size_.width(), size_.height(), overlays.Any() ? 1 : scale, delay, SceneColors()) {}

    bool Open() { return encoder_.Open(); }
    const std::string& Error() const { return encoder_.Error(); }

    std::string AddFrame(TForm1& form) override;
    std::string Finish() override { return encoder_.Finish() ? std::string() : encoder_.Error(); }

private:
    WindowPictures& pictures_;
    int scale_;
    Overlays overlays_;
    // Declared before encoder_, whose constructor reads it: members are initialised in order of
    // declaration.
    QSize size_;
    GifEncoder encoder_;
};

std::string WindowGif::AddFrame(TForm1& form) {
    const QImage image = overlays_.Any() ? pictures_.Picture(form, scale_, overlays_) : pictures_.ClientImage(form);
    // The encoder is handed raw 32-bit pixels in the size fixed when the recording started, so
    // another format or size is refused first.
    if (image.format() != QImage::Format_RGB32 || image.size() != size_) {
        return "the window drew a picture of an unexpected size";
    }
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(image.constBits());
    if (!encoder_.AddFrame(pixels, image.bytesPerLine() / 4)) return encoder_.Error();
    return {};
}

}  // namespace

// Holds the application and the view, made for the first picture. The order of members matters:
// QApplication keeps referring to argc and argv, so they come before it and outlive it, and the
// view comes last so that it is destroyed before the application.
struct Offscreen {
    int argc = 1;
    char name[16] = "tarnivel-script";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QApplication> app;
    std::unique_ptr<FormView> view;

    explicit Offscreen(TForm1& model) {
        // Headless, unscaled: the picture does not depend on the screen it runs on.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qunsetenv("QT_SCALE_FACTOR");
        qunsetenv("QT_SCREEN_SCALE_FACTORS");
        // Installed before the application is made, so that its start-up notes are filtered too.
        qInstallMessageHandler(KeepSeriousMessages);
        app = std::make_unique<QApplication>(argc, argv);
        view = std::make_unique<FormView>(model);
    }
};

WindowPictures::WindowPictures() = default;
WindowPictures::~WindowPictures() = default;

QImage WindowPictures::ClientImage(TForm1& form) {
    // Made from the form of the first call and kept; later calls use that same view, so one
    // WindowPictures serves one form.
    if (!view_) view_ = std::make_unique<Offscreen>(form);
    // Picture shares the view and may have left overlays and a scale behind.
    view_->view->SetOverlays(false, false);
    view_->view->SetScale(1);
    return view_->view->ClientImage();
}

QImage WindowPictures::Picture(TForm1& form, int scale, Overlays overlays) {
    if (!overlays.Any()) return Enlarged(ClientImage(form), scale);
    if (!view_) view_ = std::make_unique<Offscreen>(form);
    view_->view->SetOverlays(overlays.labels, overlays.explanation);
    view_->view->SetScale(scale);
    return view_->view->ClientImage();
}

std::string WindowPictures::WritePng(TForm1& form, const std::string& path, int scale, Overlays overlays) {
    const QImage image = Picture(form, scale, overlays).convertToFormat(QImage::Format_RGB888);
    // Encoded in memory first, so a failed encoding returns before the file is opened.
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    QImageWriter writer(&bytes, "png");
    if (!writer.write(image)) return "cannot write " + path + ": " + writer.errorString().toStdString();
    ReplacingFile file(path);
    // Commit is reached only after Open and Write have both succeeded.
    if (!file.Open() || !file.Write(bytes.data().constData(), static_cast<std::size_t>(bytes.data().size())) ||
        !file.Commit()) {
        return file.Error();
    }
    return {};
}

// On failure the result is null and `problem` says why; on success `problem` is left alone.
std::unique_ptr<GifRecording> WindowPictures::StartGif(const std::string& path, int scale, Overlays overlays,
                                                       int delay, std::string& problem) {
    auto gif = std::make_unique<WindowGif>(*this, path, scale, overlays, delay);
    if (!gif->Open()) {
        problem = gif->Error();
        return nullptr;
    }
    return gif;
}

// The colours given to the GIF encoder: the distinct ones of the pictures and of the panels that
// are not controls, in ascending order. They are gathered on the first call; each call returns a
// copy.
std::vector<std::uint32_t> SceneColors() {
    static const std::vector<std::uint32_t> colors = [] {
        std::vector<std::uint32_t> all;
        for (int id = 1; id <= kPictureCount; ++id) {
            const Raster& picture = PictureRaster(static_cast<PictureId>(id));
            for (int y = 0; y < picture.height; ++y) {
                for (int x = 0; x < picture.width; ++x) all.push_back(picture.At(x, y));
            }
            // Repeats go after each picture (5 3 5 becomes 3 5), not only at the end, so the list
            // never grows past the distinct colours so far plus one picture's pixels.
            std::sort(all.begin(), all.end());
            all.erase(std::unique(all.begin(), all.end()), all.end());
        }
        const Scene scene;
        for (const Element* e : scene.Elements()) {
            if (e->Kind() == ElementKind::Panel && !IsControl(scene, *e)) {
                all.push_back(ColorRgb(static_cast<const Panel&>(*e).Color()));
            }
        }
        // A panel may repeat a colour already in the list.
        std::sort(all.begin(), all.end());
        all.erase(std::unique(all.begin(), all.end()), all.end());
        return all;
    }();
    return colors;
}

std::unique_ptr<PictureOutput> MakePictureWriter() { return std::make_unique<WindowPictures>(); }

}  // namespace tarnivel
