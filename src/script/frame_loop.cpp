// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "script/frame_loop.h"

#include <utility>

namespace tarnivel {

// Makes a recording in steps. While searched_ is false, a step ticks and files the state's digest
// under its tick number; after that, a step adds one frame. The first failure stays in problem_
// and makes each later step fail at once.
FrameLoop::FrameLoop(TForm1& form, std::function<std::string()> tick, std::function<std::uint64_t()> digest,
                     std::int64_t ticks, std::int64_t maxSearch)
    : form_(form),
      tick_(std::move(tick)),
      digest_(std::move(digest)),
      maxSearch_(maxSearch),
      searched_(ticks > 0),
      frames_(ticks > 0 ? ticks + 1 : 0) {
    // The starting state counts as tick 0, so a loop that leads straight back to it is found.
    if (!searched_) seen_.emplace(digest_(), 0);
}

bool FrameLoop::Fail(std::string why) {
    problem_ = std::move(why);
    return false;
}

bool FrameLoop::Step(AnimationRecording& recording) {
    if (!problem_.empty()) return false;
    if (!searched_) {
        if (++searchedTicks_ > maxSearch_) {
            return Fail("no state repeats within " + std::to_string(maxSearch_) + " ticks");
        }
        if (std::string problem = tick_(); !problem.empty()) return Fail(std::move(problem));
        const auto [at, added] = seen_.emplace(digest_(), searchedTicks_);
        if (!added) {
            // A state first seen at tick 3 and again at tick 15 gives 12 frames.
            frames_ = searchedTicks_ - at->second;
            searched_ = true;
            seen_.clear();
        }
        return true;
    }
    if (recorded_ == frames_) return true;
    // The first frame is the state as it stands; a tick before it would skip that state.
    if (recorded_ > 0) {
        if (std::string problem = tick_(); !problem.empty()) return Fail(std::move(problem));
    }
    if (std::string problem = recording.AddFrame(form_); !problem.empty()) return Fail(std::move(problem));
    ++recorded_;
    return true;
}

}  // namespace tarnivel
