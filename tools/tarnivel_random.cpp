// tarnivel-random [EVENTS] [SEED]: replays a seeded random session against the model
// and checks, after every event, everything the program promises. Prints the seed, and
// on a broken promise the event number and the script that replays the session.
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "random_session.h"

int main(int argc, char* argv[]) {
    const std::uint64_t events = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1'000'000;
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10)
                                        : static_cast<std::uint64_t>(
                                              std::chrono::steady_clock::now().time_since_epoch().count());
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
