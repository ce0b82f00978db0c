// The window Form1 as a desktop window. It owns the model (TForm1), builds a widget for
// every control of the stored layout, and translates: each click, slider move or timer
// tick becomes one handler call, after which the changes the handler made are mirrored
// into the widgets and the stale rectangles of the scene are composed and repainted.
// The window never changes the model on its own.
//
// The scene sits in a scroll area with nothing aligned or anchored: a larger window
// shows white beyond the scene, a smaller one shows scroll bars, and nothing moves.
//
// For a projector the whole form can be drawn at a whole-number scale k: every scene
// pixel a k x k block, the controls and their fonts k times their size, the mouse
// landing where things are drawn. The scale chosen at start is kept in the normal
// window; maximized, the form takes the largest k that fits, and in full screen (F11,
// left with F11 or Escape) it also stands centred on the form's white. The window never
// starts larger than the screen's free area: it is clamped, and the scroll bars appear.
//
// Keys of the window: Alt+F and Alt+E are a click on "fotovoltaický jev" and
// "elektroluminiscenční jev", after which the slider shown has the focus (a switch by
// mouse leaves no control focused); Ctrl+C copies the client area as a picture; Ctrl+Q
// closes the window. The teacher's controls (presentation/teacher_controls.h): P pauses
// and resumes, "." steps one tick, "-" and "+" slow down and speed up; they and the
// other commands are also in the context menu (right click, Shift+F10, the Menu key).
// Their state shows in the title, in full screen as a quiet mark in the margin beside
// the form, and in the scene's description; a change is announced.
#pragma once

#include <QImage>
#include <QScrollArea>
#include <QString>
#include <QShortcut>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "model/dispatcher.h"
#include "model/form.h"
#include "desktop/qt_timer_service.h"
#include "presentation/teacher_controls.h"
#include "scene/compositor.h"

class QAction;
class QActionGroup;
class QLabel;
class QMenu;

namespace tarnivel {

class SceneView;
class ScrollBarView;
class PanelButton;

class MainWindow : public QScrollArea {
    Q_OBJECT
public:
    // SetStartScale's "as large as fits the screen".
    static constexpr int kFitScale = 0;

    // Builds the model from the stored layout on `timers` (real QTimers when none is
    // given), runs FormCreate once, and builds the widgets; the caller shows the window.
    explicit MainWindow(std::unique_ptr<QtTimerService> timers = nullptr);
    // Shows a model that someone else owns and drives (the headless driver): no timers,
    // no FormCreate; call Mirror() after changing the model.
    explicit MainWindow(TForm1& form);
    ~MainWindow() override;

    TForm1& Form() { return form_; }
    SceneView& SceneWidget() { return *sceneView_; }

    // Runs one event (a handler call) through the dispatcher and mirrors what it
    // changed. A toolkit error raised by the handler ends it; the error is shown in a modal
    // box once the Qt event that caused it has been handled, and the program goes on
    // with what the handler had changed.
    void Dispatch(const std::function<void()>& event);

    // Brings the widgets and the scene up to date with the model.
    void Mirror();

    // The client area as the window shows it at its presentation scale (one pixel per
    // layout pixel at scale 1), whatever the screen's own scale.
    QImage ClientImage();

    // The scale of the normal window, 1 to 4, or kFitScale; call before showing.
    void SetStartScale(int scale);
    // The scale the form is drawn at now.
    int Scale() const { return scale_; }
    // The largest whole scale at which the form fits in `room` (at least 1).
    static int LargestScale(QSize room);

    // What the scene shows, in words, for assistive technology.
    QString SceneDescription() const;

    // Carries out one of the teacher's controls (no timers, no teacher's controls: the
    // window of a model someone else drives).
    void Teach(TeacherAction action);
    Pace CurrentPace() const;
    // The last thing announced to assistive technology.
    const QString& Announced() const { return announced_; }
    // The context menu, built on first use.
    QMenu& ContextMenu();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    class TeacherKeys;

    void Build();
    void BuildControls();
    void BuildKeys();
    void ReportError(const std::string& message);
    void ShowError(const QString& message);
    void ApplyScale(int scale);
    void FollowWindowState();
    void FitScreen();
    void SwitchByKey(const char* button);
    void ToggleFullScreen();
    void CopyPicture();
    void ShowPace(Pace before, bool stepped);
    void PlaceMark();
    void OpenMenuByKey();

    std::unique_ptr<QtTimerService> timers_;
    std::unique_ptr<TForm1> ownedForm_;
    TForm1& form_;
    Compositor compositor_;
    Dispatcher dispatcher_;
    SceneView* sceneView_;
    std::vector<std::function<void()>> mirrors_;   // by element index; empty if composed
    std::vector<ScrollBarView*> scrollBars_;
    std::vector<PanelButton*> buttons_;
    std::vector<std::function<void(int)>> scalers_;   // every control widget's SetScale
    std::vector<ElementChange> changes_;
    std::vector<Rect> stale_;
    QShortcut* leaveFullScreen_ = nullptr;
    QMenu* menu_ = nullptr;
    QAction* pauseAction_ = nullptr;
    QActionGroup* speedActions_ = nullptr;
    QLabel* paceMark_ = nullptr;   // the state in full screen, in the margin
    QString announced_;
    std::array<int, 4> described_{-1, -1, -1, -1};   // the state the scene's words were written for
    int chosenScale_ = 1;
    int scale_ = 1;
    bool fittedToScreen_ = false;
};

}  // namespace tarnivel
