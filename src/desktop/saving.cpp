// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/saving.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <string>
#include <utility>

#include "model/form.h"
#include "presentation/controls.h"
#include "presentation/menu.h"
#include "presentation/teacher_controls.h"
#include "qt_form/picture_writer.h"
#include "script/script_runner.h"

namespace tarnivel {
namespace {

// How long one slice of the loop may take before the window's own events come again.
constexpr int kSliceMs = 20;

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The file dialog's offer: the pictures folder and the state's own name.
QString Offered(const TForm1& form, std::string_view extension) {
    // The pictures folder may be unknown or not exist on disk; the home folder then takes its
    // place.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    return QDir(folder).filePath(FromUtf8(SuggestedFileName(form, extension)));
}

// The name chosen, with the chosen filter's type added when it has none of them.
QString WithType(const QString& path, const QString& filter) {
    // A known type wins over the filter: "loop.webm" keeps its name even with the GIF filter
    // chosen. Any other suffix counts as part of the name.
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const char* type : {"png", "gif", "mp4", "webm"}) {
        if (suffix == QLatin1String(type)) return path;
    }
    // For "GIF (*.gif)" the star is at 5 and the bracket at 10, so mid(6, 4) gives ".gif" and
    // "loop" becomes "loop.gif". A filter without "*." leaves the path as it is.
    const qsizetype star = filter.indexOf(QLatin1String("*."));
    return star < 0 ? path : path + filter.mid(star + 1, filter.indexOf(QLatin1Char(')'), star) - star - 1);
}

}  // namespace

// The window is the QObject parent and so deletes the saver. Picture, scale and overlays come as
// functions, asked at the time of a save, so a change in the window needs no word to the saver.
Saver::Saver(QWidget* window, TForm1& form, std::function<QImage()> client, std::function<int()> scale,
             std::function<Overlays()> overlays, std::function<void(const QString&)> fail)
    : QObject(window),
      window_(window),
      form_(form),
      client_(std::move(client)),
      scale_(std::move(scale)),
      overlays_(std::move(overlays)),
      fail_(std::move(fail)) {}

Saver::~Saver() = default;

QProgressDialog* Saver::Progress() const { return progress_; }

void Saver::SavePicture() {
    const QString filter = QStringLiteral("PNG (*.png)");
    const QString path = QFileDialog::getSaveFileName(window_, FromUtf8(Text(TeacherText::SavePicture)),
                                                      Offered(form_, "png"), filter);
    if (!path.isEmpty()) SavePictureTo(WithType(path, filter));
}

void Saver::SaveAnimation() {
    // One animation is saved at a time; asking again only brings the running save's progress box
    // to the front.
    if (Saving()) {
        if (progress_) progress_->raise();
        return;
    }
    // Asked before the dialog, so that no file name is chosen for a loop that cannot be saved.
    if (const std::string_view reason = UnavailableReason(form_, {Action::SaveAnimation, 0}); !reason.empty()) {
        fail_(FromUtf8(reason));
        return;
    }
    const QString filters = QStringLiteral("GIF (*.gif);;MP4 (*.mp4);;WebM (*.webm)");
    QString chosen;
    const QString path = QFileDialog::getSaveFileName(window_, FromUtf8(Text(TeacherText::SaveAnimation)),
                                                      Offered(form_, "gif"), filters, &chosen);
    if (!path.isEmpty()) SaveAnimationTo(WithType(path, chosen));
}

bool Saver::SavePictureTo(const QString& path) {
    // The client image is drawn at the window's scale already.
    const std::string problem = WritePngFile(client_(), QFile::encodeName(path).toStdString(), 1);
    if (problem.empty()) return true;
    fail_(FromUtf8(SaveFailed(problem)));
    return false;
}

// Records from a runner with a form of its own, so the window's form and timers go on undisturbed.
// True means only that recording has begun: the slices do the work, and finished() reports how it
// ended. A false return emits no finished().
bool Saver::SaveAnimationTo(const QString& path) {
    if (Saving()) return false;
    // The state may have come to rest while the dialog was open.
    if (const std::string_view reason = UnavailableReason(form_, {Action::SaveAnimation, 0}); !reason.empty()) {
        fail_(FromUtf8(reason));
        return false;
    }
    auto owned = std::make_unique<WindowPictures>();
    // The reference is taken before ownership passes to the runner, because the recording is
    // started through it further down.
    WindowPictures& pictures = *owned;
    runner_ = std::make_unique<ScriptRunner>(out_, err_, std::move(owned));
    // A fresh model brought to the effect and level on show runs into the same loop.
    const Effect effect = EffectOnShow(form_);
    std::string script;
    // The button is clicked only when the fresh form does not already show the wanted effect.
    if (effect != EffectOnShow(runner_->Form())) {
        script += effect == Effect::Photovoltaic ? "click Panel2\n" : "click Panel3\n";
    }
    const ScrollBar& slider = ShownSlider(form_);
    script += "slide " + slider.Name() + " " + std::to_string(slider.Position()) + "\n";
    script += "scale " + std::to_string(scale_()) + "\n";
    // Stays null when the script fails or leaves no timer running; the general problem text below
    // is then what the user sees.
    const Timer* running = nullptr;
    if (runner_->Run(script) == ScriptRunner::kOk) running = runner_->Form().RunningTimer();
    std::string problem = "the animation could not be set up";
    if (running != nullptr) {
        const std::string file = QFile::encodeName(path).toStdString();
        const QString type = QFileInfo(path).suffix().toLower();
        if (type == QLatin1String("gif")) {
            // GIF delays count hundredths of a second, so the interval is rounded: 55 ms gives 6,
            // and 4 ms would give 0 but is raised to 1. Video takes the milliseconds as they are.
            recording_ = pictures.StartGif(file, scale_(), overlays_(), std::max(1, (running->Interval() + 5) / 10),
                                           problem);
        } else {
            recording_ = pictures.StartVideo(file, scale_(), overlays_(), running->Interval(), problem);
        }
    }
    if (!recording_) {
        runner_.reset();
        fail_(FromUtf8(SaveFailed(problem)));
        return false;
    }
    loop_ = runner_->StartLoop(0);

    progress_ = new QProgressDialog(FromUtf8(Text(TeacherText::SavingAnimation)), QString(), 0, 0, window_);
    progress_->setObjectName(QStringLiteral("SaveProgress"));
    progress_->setCancelButtonText(QProgressDialog::tr("Cancel"));
    // Non-modal keeps the window usable during the save. It also means setValue does not process
    // events itself, so Cancel cannot run in the middle of a slice.
    progress_->setWindowModality(Qt::NonModal);
    progress_->setMinimumDuration(0);
    // With these on, reaching the last frame would reset and hide the box before the file is
    // finished.
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
    connect(progress_, &QProgressDialog::canceled, this, &Saver::Cancel);
    progress_->show();

    slices_ = new QTimer(this);
    // An interval of zero fires whenever the event loop comes round, so input and repaints get
    // their turn between slices.
    slices_->setInterval(0);
    connect(slices_, &QTimer::timeout, this, &Saver::Slice);
    slices_->start();
    return true;
}

// Takes steps until the slice's time is up or the loop is done. Time is checked only between
// steps, so one long step can overrun. The timer may fire once more after End, hence the test of
// loop_.
void Saver::Slice() {
    if (!loop_) return;
    QElapsedTimer spent;
    spent.start();
    while (!loop_->Done() && spent.elapsed() < kSliceMs) {
        // FromUtf8 copies the problem text before End destroys the loop it came from.
        if (!loop_->Step(*recording_)) return End(false, FromUtf8(loop_->Problem()));
    }
    if (progress_) {
        // While the loop is still being searched for, the range 0 to 0 shows a busy bar; after
        // that the bar counts recorded frames.
        if (loop_->Searching()) {
            progress_->setRange(0, 0);
        } else {
            progress_->setRange(0, static_cast<int>(loop_->Frames()));
            progress_->setValue(static_cast<int>(loop_->Recorded()));
        }
    }
    if (!loop_->Done()) return;
    // Finish must come before End, which destroys the recording; an empty text means the file was
    // written.
    const std::string problem = recording_->Finish();
    End(problem.empty(), FromUtf8(problem));
}

// No problem text is passed, so a cancelled save shows no error, yet finished(false) is still
// emitted.
void Saver::Cancel() { End(false); }

// Without a successful Finish the recording removes its fresh file: the older one stays.
void Saver::End(bool written, const QString& problem) {
    // End can be running inside this timer's own timeout signal, so the timer is deleted later,
    // not here.
    if (slices_ != nullptr) {
        slices_->deleteLater();
        slices_ = nullptr;
    }
    // Released in the reverse order of their making, the runner last, since the loop and the
    // recording were started through it.
    loop_.reset();
    recording_.reset();
    runner_.reset();
    if (progress_) {
        // Disconnected first, so that a late canceled signal from the box cannot bring Cancel and
        // a second End.
        progress_->disconnect(this);
        progress_->deleteLater();
        progress_ = nullptr;
    }
    // Reported only once everything is cleared, so neither an error box nor a receiver of
    // finished() meets a half-ended save.
    if (!problem.isEmpty()) fail_(FromUtf8(SaveFailed(problem.toStdString())));
    emit finished(written);
}

}  // namespace tarnivel
