// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "encoders/replacing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace tarnivel {
namespace {

// Collects bytes in buffer_ and writes them to a descriptor that Open picks: a fresh file beside
// the target, or the target itself when it exists and is not a regular file. Calls go Open, Write
// as often as needed, then Commit, which flushes, closes and renames in that order. An empty
// fresh_ tells Commit and the destructor that there is nothing to rename or remove.
constexpr std::size_t kBufferSize = 1 << 16;

std::string Folder(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string BaseName(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

ReplacingFile::ReplacingFile(std::string path) : path_(std::move(path)), target_(path_) {}

ReplacingFile::~ReplacingFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!fresh_.empty()) ::unlink(fresh_.c_str());
}

bool ReplacingFile::Fail(const std::string& why) {
    error_ = "cannot write " + path_ + ": " + why;
    return false;
}

bool ReplacingFile::Open() {
    if (path_.empty()) return Fail("no file name");
    // C calls would stop at the NUL and open a different, shorter name.
    if (path_.find('\0') != std::string::npos) return Fail("the file name holds a NUL byte");
    // A link is followed, so that the file it points to is replaced and the link stays.
    if (char* resolved = ::realpath(path_.c_str(), nullptr)) {
        target_ = resolved;
        std::free(resolved);
    }
    struct stat existing {};
    const bool exists = ::stat(target_.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode)) return Fail(std::strerror(EISDIR));
    if (exists && !S_ISREG(existing.st_mode)) {
        fd_ = ::open(target_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (fd_ < 0) return Fail(std::strerror(errno));
        return true;
    }
    // rename asks for write permission on the folder, not on the file, so a read-only file would
    // otherwise be replaced.
    if (exists && ::access(target_.c_str(), W_OK) != 0) return Fail(std::strerror(errno));

    // In the target's folder, as rename cannot cross file systems.
    std::string pattern = Folder(target_) + "/." + BaseName(target_) + ".XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    fd_ = ::mkstemp(name.data());
    if (fd_ < 0) return Fail("cannot make a file in " + Folder(target_) + ": " + std::strerror(errno));
    fresh_ = name.data();
    // mkstemp makes the file 0600, so it is given the old file's bits, or those a new file would
    // have: with umask 022, 0644.
    mode_t mode = 0;
    if (exists) {
        mode = existing.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(fd_, mode);
    return true;
}

bool ReplacingFile::Flush() {
    std::size_t done = 0;
    while (done < buffer_.size()) {
        const ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A write of 0 counts as EIO, or the loop might never end.
        if (n <= 0) return Fail(std::strerror(n < 0 ? errno : EIO));
        done += static_cast<std::size_t>(n);
    }
    buffer_.clear();
    return true;
}

// True may mean only buffered: a disk error can show up in a later Write or in Commit.
bool ReplacingFile::Write(const void* data, std::size_t size) {
    if (!error_.empty()) return false;
    if (fd_ < 0) return Fail("the file is not open");
    buffer_.append(static_cast<const char*>(data), size);
    return buffer_.size() < kBufferSize || Flush();
}

bool ReplacingFile::Commit() {
    if (!error_.empty()) return false;
    if (fd_ < 0) return Fail("the file is not open");
    const bool written = Flush();
    // Closed even if the flush failed; the reason from Flush stays, as Fail is not called again on
    // that path.
    const int closed = ::close(fd_);
    fd_ = -1;
    if (!written) return false;
    if (closed != 0) return Fail(std::strerror(errno));
    if (fresh_.empty()) return true;
    if (::rename(fresh_.c_str(), target_.c_str()) != 0) return Fail(std::strerror(errno));
    fresh_.clear();
    return true;
}

}  // namespace tarnivel
