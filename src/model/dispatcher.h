// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The one way an event reaches a handler, for every front end: the dispatcher runs a
// handler call or a tick and catches what the toolkit raises inside it. A toolkit error
// ends that handler and is handed to the front end's report (an error box in the window,
// an "error: ..." line in the driver, a dialog in the page); the program goes on with
// what the handler had already changed.
#pragma once

#include <functional>
#include <string>
#include <utility>

namespace tarnivel {

class Dispatcher {
public:
    using ErrorReport = std::function<void(const std::string& message)>;

    explicit Dispatcher(ErrorReport report) : report_(std::move(report)) {}

    // Runs `event`; returns false when an error ended it (and was reported).
    bool Run(const std::function<void()>& event) const;

private:
    ErrorReport report_;
};

}  // namespace tarnivel
