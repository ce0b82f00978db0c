// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window Form1 as a desktop window. It runs one session (presentation/session.h) on
// real timers and is the session's platform: each click, slider move, key, menu entry
// or timer tick goes to the session as a Command or a tick, and the session calls back
// for what only the window can do (mirror the FormView after a handler, the title, full
// screen, the clipboard, saving, the boxes). The window never changes the model on its
// own, and takes what a control is, what a key means and which scale fits from the
// presentation floor.
//
// The scene sits in a scroll area with nothing aligned or anchored: a larger window
// shows white beyond the scene, a smaller one shows scroll bars, and nothing moves.
//
// For a projector the whole form can be drawn at a whole-number scale k: every scene
// pixel a k x k block, the controls and their fonts k times their size, the mouse
// landing where things are drawn. The scale chosen at start is kept in the normal
// window; maximized, the form takes the largest k that fits, and in full screen (F11,
// left with F11 or Escape) it also stands centred on the form's white. The window never
// starts larger than the screen's free area, its frame counted: it is clamped, and the
// scroll bars appear. The frame is known only once the window manager has framed the
// window, so the first fit assumes a common frame and is corrected when the real one
// is reported.
//
// Keys of the window (presentation/actions.h): Alt+F and Alt+E are a click on
// "fotovoltaický jev" and "elektroluminiscenční jev", after which the slider shown has
// the focus, as after any press of a button; Tab and Shift+Tab go through both buttons
// and the slider on show; Ctrl+C copies the client area as a picture, Ctrl+S saves it
// and Ctrl+Shift+S saves the running loop (desktop/saving.h); Ctrl+Q closes the window. The teacher's controls
// (presentation/teacher_controls.h): P pauses and resumes, "." steps one tick, "-" and
// "+" slow down and speed up; they and the window's other commands are also in the
// context menu (right click, Shift+F10, the Menu key). Their state shows in the title,
// in full screen as a quiet mark in the margin beside the form, and in the scene's
// description; a change is announced.
#pragma once

#include <QImage>
#include <QMargins>
#include <QMessageBox>
#include <QPointer>
#include <QScrollArea>
#include <QShortcut>

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "qt_form/form_view.h"
#include "desktop/window_menu.h"
#include "desktop/qt_timer_service.h"
#include "model/form.h"
#include "presentation/actions.h"
#include "presentation/fit.h"
#include "presentation/menu.h"
#include "presentation/session.h"
#include "presentation/teacher_controls.h"

class QAction;
class QActionGroup;
class QLabel;
class QMenu;

namespace tarnivel {

class ReducedView;
class WindowKeys;
class Saver;
class SceneView;

class MainWindow : public QScrollArea, private SessionPlatform {
    Q_OBJECT
public:
    // SetStartScale's "as large as fits the screen".
    static constexpr int kFitScale = 0;

    // Builds the model from the stored layout on `timers` (real QTimers when none is
    // given), runs FormCreate once, and builds the widgets; the caller shows the window.
    explicit MainWindow(std::unique_ptr<QtTimerService> timers = nullptr);
    ~MainWindow() override;

    TForm1& Form() { return session_->Form(); }
    // What the user does goes through the session (presentation/session.h); the window is
    // its platform.
    FormSession& Session() { return *session_; }
    SceneView& SceneWidget() { return view_->Widget(); }

    // Runs one event (a handler call) through the dispatcher and mirrors what it
    // changed. A toolkit error raised by the handler ends it; the error is shown in a modal
    // box once the Qt event that caused it has been handled, and the program goes on
    // with what the handler had changed.
    void Dispatch(const std::function<void()>& event);

    // Carries out what the user asked for, through the session.
    void Perform(Command command) { session_->Perform(command); }

    // The teacher's time on the window's timers.
    Pace CurrentPace() const { return PaceOf(*timers_); }
    // The last thing announced to assistive technology.
    QString Announced() const { return QString::fromStdString(session_->Announced()); }
    // The context menu, built on first use.
    QMenu& ContextMenu() { return menu_->Menu(); }
    // The save entries' work (desktop/saving.h).
    Saver& Saving() { return *saver_; }
    // The "O programu" box while it is open, else null.
    QMessageBox* AboutBox() const { return about_; }

    // Brings the widgets and the scene up to date with the model.
    void Mirror() { view_->Mirror(); }

    // Shows every text in `language` at once (captions, names for screen readers, the
    // description, error boxes from now on); the model and its timers are not touched.
    void SetLanguage(const Catalogue& language);

    // The client area as the window shows it at its presentation scale (one pixel per
    // layout pixel at scale 1), whatever the screen's own scale.
    QImage ClientImage() { return view_->ClientImage(); }

    // The scale of the normal window, kMinScale to kMaxScale, or kFitScale; call before showing.
    void SetStartScale(int scale);

    // The labels on the diagram and the explanation under it (the window grows by its
    // strip), as at start: not remembered.
    void SetOverlays(bool labels, bool explanation);
    // The scale the form is drawn at now.
    int Scale() const { return view_->Scale(); }
    // The largest whole scale at which the form fits in `room` with `frame` around it
    // (at least 1: below that the window shows scroll bars).
    static int LargestScale(QSize room, QMargins frame = {});
    // How the form is shown in `room` with `frame` around it, maximized or full screen
    // (presentation/fit.h): scale 1 where not even that fits.
    static FitPlan RoomPlan(QSize room, QMargins frame = {});

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The session's platform.
    void ShowChanges() override;
    void FocusShownSlider() override { view_->FocusShownSlider(); }
    void SetTitle(std::string_view title) override;
    void ShowPace(Pace pace) override;
    void ShowSwitches(const Switches& on) override;
    void ShowLanguage() override;
    void Announce(std::string_view words) override;
    bool FullScreen() const override { return isFullScreen(); }
    void SetFullScreen(bool on) override;
    void CopyPicture() override;
    void SavePicture() override;
    void SaveAnimation() override;
    void Quit() override { close(); }
    void ShowAbout() override;
    void ShowError(std::string_view message) override;
    void Remember(const SwitchRow& row, bool on) override;
    void RememberLanguage(std::string_view code) override;

    void PlaceMark();
    void OpenMenuByKey();
    void ShowErrorBox(const QString& message);
    void FollowWindowState();
    std::optional<QMargins> ReportedFrame() const;
    QMargins Frame() const;
    void FitScreen();
    void ShowPlan(const FitPlan& plan);
    bool Reduced() const;
    void FitToKnownFrame();

    std::unique_ptr<QtTimerService> timers_;
    std::unique_ptr<FormSession> session_;
    std::unique_ptr<FormView> view_;   // after the model, which it refers to
    WindowKeys* keys_ = nullptr;
    std::unique_ptr<WindowMenu> menu_;
    Saver* saver_ = nullptr;
    QPointer<QMessageBox> about_;
    QLabel* paceMark_ = nullptr;   // the state in full screen
    QSize wanted_;   // the client size asked for before the first show
    FitPlan chosen_{1, FormSize()};   // the normal window's
    ReducedView* reduced_ = nullptr;  // over the form, at a fractional scale
    bool fittedToScreen_ = false;
    std::optional<QMargins> fittedFrame_;   // the window system's frame last fitted to
};

}  // namespace tarnivel
