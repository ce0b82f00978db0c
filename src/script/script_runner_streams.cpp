// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The script runner over C++ streams, for the driver (standard input, output and error)
// and the tests. Kept apart from script_runner.cpp so that a front end without streams
// (the web page) links none of them.
#include <istream>
#include <ostream>
#include <string>

#include "script/script_runner.h"

namespace tarnivel {
namespace {

class StreamOutput final : public TextOutput {
public:
    explicit StreamOutput(std::ostream& stream) : stream_(stream) {}
    void Write(std::string_view text) override { stream_.write(text.data(), static_cast<std::streamsize>(text.size())); }
    void Flush() override { stream_.flush(); }

private:
    std::ostream& stream_;
};

}  // namespace

ScriptRunner::ScriptRunner(std::ostream& out, std::ostream& err, std::unique_ptr<PictureOutput> pictures,
                           std::string noPictures)
    : ScriptRunner(std::make_unique<StreamOutput>(out), std::make_unique<StreamOutput>(err), std::move(pictures),
                   std::move(noPictures)) {}

// Line by line as the lines come, so that a script piped in runs while it is written.
int ScriptRunner::Run(std::istream& in) {
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!RunNumbered(number, line)) return kBadLine;
    }
    out_.Flush();
    return kOk;
}

void PrintState(const TForm1& form, std::ostream& out, const Catalogue& texts) {
    std::string block;
    PrintState(form, block, texts);
    out << block;
}

}  // namespace tarnivel
