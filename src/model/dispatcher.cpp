// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/dispatcher.h"

#include <exception>

namespace tarnivel {

bool Dispatcher::Run(const std::function<void()>& event) const {
    std::string message;
    try {
        event();
        return true;
    } catch (const std::exception& error) {
        message = error.what();
    }
    // Reported outside the catch, so that a report that throws (or opens a box) does not
    // run inside the handler's unwinding.
    if (report_) report_(message);
    return false;
}

}  // namespace tarnivel
