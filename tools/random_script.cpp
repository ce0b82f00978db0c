// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// tarnivel-random-script SEED [EVENTS]: a seeded random session written as a driver
// script, for comparing two builds of the driver (the Windows edition's under Wine
// against Linux's): the session's own events with a `state` after about every fourth,
// in the spellings a person might type (extra blanks, Windows line ends, comments), and
// now and then a bad line at the end. Same seed, same script.
#include <charconv>
#include <cstdint>
#include <iostream>
#include <random>
#include <string>
#include <string_view>

#include "support/random_session.h"

namespace {

constexpr const char* kUsage = "usage: tarnivel-random-script SEED [EVENTS], both whole numbers";

bool Number(std::string_view text, std::uint64_t& value) {
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && !text.empty();
}

// Lines that stop a script, each with its own message.
constexpr std::string_view kBadLines[] = {
    "click Panel9",
    "slide ScrollBar1 3",
    "slide ScrollBar2 1",
    "tick 0",
    "wait -5",
    "scale 5",
    "state now",
    "png",
    "gif",
    "gif x.gif 0",
    "fly away",
    "tick 2000000",
    "click \xc5\x99\x01\\",
};

}  // namespace

int main(int argc, char* argv[]) {
    std::uint64_t seed = 0;
    std::uint64_t events = 60;
    if (argc < 2 || argc > 3 || !Number(argv[1], seed) || (argc == 3 && !Number(argv[2], events))) {
        std::cerr << kUsage << '\n';
        return 2;
    }
    tarnivel::RandomSession session(seed);
    std::mt19937_64 spelling(seed ^ 0x5eed5eedull);
    const auto pick = [&](std::uint64_t n) { return spelling() % n; };
    const bool windowsLines = pick(4) == 0;
    const char* end = windowsLines ? "\r\n" : "\n";
    std::string out;
    for (std::uint64_t i = 0; i < events; ++i) {
        std::string line = session.Step();
        switch (pick(8)) {
            case 0: line = "  " + line + " \t"; break;
            case 1: out += std::string("# event ") + std::to_string(i + 1) + end; break;
            case 2: out += end; break;
            default: break;
        }
        out += line + end;
        if (pick(4) == 0) out += std::string("state") + end;
        if (pick(16) == 0) out += "scale " + std::to_string(1 + pick(4)) + end;
    }
    out += std::string("state") + end;
    if (pick(3) == 0) out += std::string(kBadLines[pick(std::size(kBadLines))]) + end + "state" + end;
    std::cout << out;
    return 0;
}
