// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// tarnivel-random [EVENTS] [SEED]: replays a seeded random session against the model
// and checks, after every event, everything the program promises. Prints the seed, and
// on a broken promise the event number and the script that replays the session.
// A mistyped number is an error with status 2, never a silent 0.
#include <charconv>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/random_session.h"

namespace {

constexpr const char* kUsage = "usage: tarnivel-random [EVENTS] [SEED], both whole numbers";

// The whole of `text` as a number; otherwise nothing, and `problem` says what is wrong.
std::optional<std::uint64_t> Number(std::string_view name, std::string_view text, std::string& problem) {
    std::uint64_t value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    const std::string quoted = std::string(name) + " \"" + std::string(text) + "\"";
    if (error == std::errc::result_out_of_range) {
        problem = quoted + " is too large (at most 18446744073709551615)";
        return std::nullopt;
    }
    if (error != std::errc() || stop != end) {
        problem = quoted + " is not a whole number";
        return std::nullopt;
    }
    return value;
}

int Run(std::uint64_t events, std::uint64_t seed) {
    std::cout << "seed " << seed << ", " << events << " events" << std::endl;
    tarnivel::RandomSession session(seed);
    std::vector<std::string> log;
    for (std::uint64_t i = 1; i <= events; ++i) {
        std::string event = session.Step();
        if (events <= 100'000) log.push_back(std::move(event));
        const std::string broken = tarnivel::BrokenInvariant(session.Form());
        if (!broken.empty()) {
            std::cout << "event " << i << ": " << broken << '\n';
            if (!log.empty()) {
                std::cout << "# replay with tarnivel-script:\n";
                for (const std::string& line : log) std::cout << line << '\n';
            }
            return 1;
        }
    }
    std::cout << "all promises held" << std::endl;
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc > 3) {
        std::cerr << "tarnivel-random: too many arguments\n" << kUsage << '\n';
        return 2;
    }
    std::string problem;
    std::optional<std::uint64_t> events = 1'000'000;
    std::optional<std::uint64_t> seed =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    if (argc > 1) events = Number("EVENTS", argv[1], problem);
    if (events && argc > 2) seed = Number("SEED", argv[2], problem);
    if (!events || !seed) {
        std::cerr << "tarnivel-random: " << problem << '\n' << kUsage << '\n';
        return 2;
    }
    return Run(*events, *seed);
}
