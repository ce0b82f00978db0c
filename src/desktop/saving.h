// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's save entries (Ctrl+S, Ctrl+Shift+S). The picture is the client area as
// the window shows it, at the window's whole scale, as a PNG: the driver's `png` after
// `scale`. The animation is the loop of the running state as the driver's `gif` and
// `video` record it (GIF, MP4 or WebM by the file's type): a driver's script of its own
// brings a fresh model to the effect and level on show, and its frame loop runs in
// slices between the window's own events, so that the window goes on animating and
// answering; a progress dialog offers Cancel. A cancelled or failed save leaves no file
// behind and an older file of that name as it was; a failure shows in the error box.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

#include "script/script_runner.h"

class QProgressDialog;
class QTimer;
class QWidget;

namespace tarnivel {

class Saver : public QObject {
    Q_OBJECT
public:
    // `form` is the window's model; `client` draws the client area at scale 1; `scale`
    // is the window's whole scale; `overlays` what the window shows beyond the form (the
    // animation shows the same); `fail` shows a failure in the window's error box.
    Saver(QWidget* window, TForm1& form, std::function<QImage()> client, std::function<int()> scale,
          std::function<Overlays()> overlays, std::function<void(const QString&)> fail);
    ~Saver() override;

    // Ask where, then save.
    void SavePicture();
    void SaveAnimation();

    // Save to `path` without asking (the dialogs' part, and the tests'). The picture is
    // written at once; the animation starts and goes on in slices. Each returns false
    // when it could not start, after showing why.
    bool SavePictureTo(const QString& path);
    bool SaveAnimationTo(const QString& path);

    bool Saving() const { return loop_ != nullptr; }
    void Cancel();
    QProgressDialog* Progress() const;

signals:
    // An animation save ended: written, cancelled or failed.
    void finished(bool written);

private:
    void Slice();
    void End(bool written, const QString& problem = {});

    QWidget* window_;
    TForm1& form_;
    std::function<QImage()> client_;
    std::function<int()> scale_;
    std::function<Overlays()> overlays_;
    std::function<void(const QString&)> fail_;
    StringOutput out_, err_;   // the setup script's, never shown
    std::unique_ptr<ScriptRunner> runner_;
    std::unique_ptr<AnimationRecording> recording_;
    std::unique_ptr<FrameLoop> loop_;
    QPointer<QProgressDialog> progress_;
    QTimer* slices_ = nullptr;
};

}  // namespace tarnivel
