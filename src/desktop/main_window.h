// The window Form1 as a desktop window. It owns the model (TForm1), builds a widget for
// every control of the stored layout, and translates: each click, slider move or timer
// tick becomes one handler call, after which the changes the handler made are mirrored
// into the widgets and the stale rectangles of the scene are composed and repainted.
// The window never changes the model on its own.
//
// The scene sits in a scroll area with nothing aligned or anchored: a larger window
// shows white beyond the scene, a smaller one shows scroll bars, and nothing moves.
#pragma once

#include <QImage>
#include <QScrollArea>

#include <functional>
#include <memory>
#include <vector>

#include "model/dispatcher.h"
#include "model/form.h"
#include "desktop/qt_timer_service.h"
#include "scene/compositor.h"

namespace tarnivel {

class SceneView;
class ScrollBarView;
class PanelButton;

class MainWindow : public QScrollArea {
    Q_OBJECT
public:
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

    // The client area as the window shows it, one pixel per layout pixel, whatever the
    // screen's scale.
    QImage ClientImage();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Build();
    void BuildControls();
    void ReportError(const std::string& message);
    void ShowError(const QString& message);

    std::unique_ptr<QtTimerService> timers_;
    std::unique_ptr<TForm1> ownedForm_;
    TForm1& form_;
    Compositor compositor_;
    Dispatcher dispatcher_;
    SceneView* sceneView_;
    std::vector<std::function<void()>> mirrors_;   // by element index; empty if composed
    std::vector<ScrollBarView*> scrollBars_;
    std::vector<PanelButton*> buttons_;
    std::vector<ElementChange> changes_;
    std::vector<Rect> stale_;
};

}  // namespace tarnivel
