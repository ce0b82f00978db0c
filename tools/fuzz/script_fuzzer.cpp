// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer harness for the driver's script reader: any input must end at the end of
// the script with status 0, or at a bad line with status 2 and exactly one
// "line N: ..." message; never a crash, a hang or anything else.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "script/script_runner.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream out, err;
    tarnivel::ScriptRunner runner(out, err, nullptr, "not written while fuzzing");
    const int status = runner.Run(in);
    const std::string message = err.str();
    if (status == tarnivel::ScriptRunner::kOk) {
        if (!message.empty()) std::abort();
    } else if (status == tarnivel::ScriptRunner::kBadLine) {
        if (message.rfind("line ", 0) != 0 || message.find('\n') != message.size() - 1) std::abort();
    } else {
        std::abort();
    }
    return 0;
}
