// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The frames of an animation file (`gif`, `video`, the window's saved loop), one step at
// a time, so that a window can record in slices between its own frames. Without a tick
// count it first looks for the loop: ticks until a state comes again (the first state
// that does starts the loop, its distance is the period), then records one period from
// there, so that the frame after the last is the first. With a count it records the
// state on show and that many ticks after it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "script/picture_output.h"

namespace tarnivel {

class TForm1;

class FrameLoop {
public:
    // `tick`: one tick of the running timer, returning "" or what went wrong; `digest`:
    // the state on show as a number (ScriptRunner::StateDigest); `ticks` 0 for the loop.
    FrameLoop(TForm1& form, std::function<std::string()> tick, std::function<std::uint64_t()> digest,
              std::int64_t ticks, std::int64_t maxSearch);

    // One step: a tick of the search, or one more frame into `recording`. Returns false
    // on failure, with the reason in Problem().
    bool Step(AnimationRecording& recording);

    bool Done() const { return searched_ && recorded_ == frames_; }
    bool Searching() const { return !searched_; }
    // The frames the file will have (known once the search is over) and those written.
    std::int64_t Frames() const { return frames_; }
    std::int64_t Recorded() const { return recorded_; }
    const std::string& Problem() const { return problem_; }

private:
    bool Fail(std::string why);

    TForm1& form_;
    std::function<std::string()> tick_;
    std::function<std::uint64_t()> digest_;
    std::int64_t maxSearch_;
    std::unordered_map<std::uint64_t, std::int64_t> seen_;
    std::int64_t searchedTicks_ = 0;
    bool searched_;
    std::int64_t frames_;
    std::int64_t recorded_ = 0;
    std::string problem_;
};

}  // namespace tarnivel
