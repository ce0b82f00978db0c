// Seeded random sessions: a user who clicks both buttons, moves the shown slider (jumps
// 0 -> 2 and 2 -> 0 included), lets ticks come and waits, and after every event a check
// of everything the program promises in any state its handlers reach.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "model/form.h"
#include "scene/virtual_clock.h"

namespace tarnivel {

// An empty string when every promise holds, else the first that does not: exactly one
// band diagram shown; at most one timer running, and only the one of the effect on show,
// and running whenever its slider is above 0 (every timer start having succeeded); the
// other effect's slider hidden and at 0; hole Lefts odd; Phase 0 to 7; every element
// within the places its role allows.
std::string BrokenInvariant(const TForm1& form);

class RandomSession {
public:
    explicit RandomSession(std::uint64_t seed);

    // Runs one random event; returns what it did, for a replay log.
    std::string Step();

    TForm1& Form() { return form_; }
    std::uint64_t Events() const { return events_; }

private:
    std::mt19937_64 random_;
    VirtualClock clock_;
    TForm1 form_;
    std::uint64_t events_ = 0;
};

}  // namespace tarnivel
