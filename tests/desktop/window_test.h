// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window's test classes share: a window built fresh from the start state for
// each test function (init() builds, cleanup() drops), shown on demand, its controls
// found by their element names.
#pragma once

#include <QObject>
#include <QtTest>

#include <memory>

#include "desktop/main_window.h"

namespace tarnivel::testing {

class WindowTest : public QObject {
protected:
    void BuildWindow() { window_ = std::make_unique<MainWindow>(); }
    void DropWindow() { window_.reset(); }

    template <class T>
    T* Control(const char* name) const {
        T* control = window_->findChild<T*>(name);
        if (control == nullptr) qFatal("no control %s", name);
        return control;
    }

    void Show() {
        window_->show();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }

    std::unique_ptr<MainWindow> window_;
};

}  // namespace tarnivel::testing
