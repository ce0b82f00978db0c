// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes a file so that a failed write never leaves a half-written file in place of an
// older one: the bytes go to a fresh file beside the target, which takes the target's
// name only once every byte is written and the file is closed. A target that exists and
// is no regular file (a device such as /dev/full, a pipe) cannot be replaced and is
// written in place, every write and the close checked.
#pragma once

#include <cstddef>
#include <string>

namespace tarnivel {

class ReplacingFile {
public:
    explicit ReplacingFile(std::string path);
    ~ReplacingFile();  // without a successful Commit the fresh file is removed
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Each returns false on failure and leaves the reason in Error():
    // "cannot write PATH: why".
    bool Open();
    bool Write(const void* data, std::size_t size);
    bool Commit();

    const std::string& Error() const { return error_; }

private:
    bool Fail(const std::string& why);
    bool Flush();

    std::string path_;     // as the script named it, for messages
    std::string target_;   // the file that is replaced (a link followed)
    std::string fresh_;    // the fresh file beside it; empty when written in place
    int fd_ = -1;
    std::string buffer_;
    std::string error_;
};

}  // namespace tarnivel
