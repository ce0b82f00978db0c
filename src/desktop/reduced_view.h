// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The form at a sharp fractional scale (presentation/fit.h). The window draws the form's
// widgets at the plan's whole scale, beneath this view; the view covers them, shows
// their picture reduced smoothly to the plan's size, centred on the form's white, and
// passes the mouse on to the widget beneath each point, at its place in the larger form
// (a press holds its widget until the release, as Qt's own grab does). The keyboard focus
// and what assistive technology reads stay with the form's own widgets.
#pragma once

#include <QPointer>
#include <QWidget>

namespace tarnivel {

class ReducedView : public QWidget {
    Q_OBJECT
public:
    // `form` is the form's top widget; it must outlive the view.
    ReducedView(QWidget& form, QWidget* parent);

    // The form's size on the screen, in Qt's pixels.
    void SetFormSize(QSize size);
    // Where the reduced form stands in the view.
    QRect FormArea() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override { PassOn(*event); }
    void mouseMoveEvent(QMouseEvent* event) override { PassOn(*event); }
    void mouseReleaseEvent(QMouseEvent* event) override { PassOn(*event); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { PassOn(*event); }

private:
    void PassOn(const QMouseEvent& event);

    QWidget& form_;
    QPointer<QWidget> pressed_;
    QSize size_;
};

}  // namespace tarnivel
