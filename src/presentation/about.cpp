// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The "O programu" text and the --version text; see about.h.
#include "presentation/about.h"

#include "presentation/teacher_controls.h"
#include "presentation/texts.h"
#include "tarnivel_version.h"

namespace tarnivel {
namespace {

// The window and the driver load Qt, giflib and FFmpeg (with its encoders x264 and
// libvpx, for the videos) from the system; the page carries
// emscripten's runtime and C and C++ libraries inside; the Windows programs are linked
// statically with the MinGW-w64 runtime and GCC's libraries, and carry stb's PNG writer.
constexpr Library kDesktop[] = {
    {"Qt 6", "LGPL-3.0-only"},
    {"giflib", "MIT"},
    {"FFmpeg", "LGPL-2.1-or-later AND GPL-2.0-or-later"},
    {"x264", "GPL-2.0-or-later"},
    {"libvpx", "BSD-3-Clause"},
    {"GNU C++ Library", "GPL-3.0-or-later WITH GCC-exception-3.1"},
};
constexpr Library kWeb[] = {
    {"Emscripten", "MIT OR NCSA"},
    {"LLVM libc++, libc++abi", "Apache-2.0 WITH LLVM-exception"},
    {"musl libc", "MIT"},
};
constexpr Library kWindows[] = {
    {"MinGW-w64", "ZPL-2.1 AND MIT AND BSD-3-Clause"},
    {"GNU C++ Library, libgcc", "GPL-3.0-or-later WITH GCC-exception-3.1"},
    {"stb_image_write", "MIT OR Unlicense"},
};

}  // namespace

std::span<const Library> LibrariesOf(Edition edition) {
    switch (edition) {
        case Edition::Desktop: return kDesktop;
        case Edition::Web: return kWeb;
        case Edition::Windows: return kWindows;
    }
    return {};
}

std::string_view Version() { return TARNIVEL_VERSION; }
std::string_view Homepage() { return TARNIVEL_HOMEPAGE; }
std::string SourceTarball() { return "tarnivel-" + std::string(Version()) + ".tar.gz"; }

std::string_view AboutCaption() { return Text(TeacherText::About); }

std::string AboutText(Edition edition) {
    std::string text = Sentence(Tr("Tarnivel, verze {1}"), {Version()});
    const auto line = [&text](std::string_view words) {
        text += '\n';
        text += words;
    };
    line(Words(Tr("Výuková animace pásového diagramu PN přechodu: fotovoltaický jev a elektroluminiscence.")));
    line("Copyright © " + std::string(kCopyrightYears) + " " + std::string(kCopyrightHolder));
    line(Words(Tr("Tarnivel je svobodný software: smíte jej šířit a upravovat podle GNU GPL verze 3 nebo pozdější.")));
    line(Words(Tr("Je šířen BEZ JAKÉKOLI ZÁRUKY, v rozsahu, který povoluje zákon.")));
    line(Sentence(Tr("Zdrojový kód: {1}, na {2}"), {SourceTarball(), Homepage()}));
    line(Words(Tr("Použité knihovny:")));
    for (const Library& library : LibrariesOf(edition)) {
        line(std::string(library.name) + " (" + std::string(library.licence) + ")");
    }
    return text;
}

std::string VersionText(std::string_view program) {
    return std::string(program) + " (Tarnivel) " + std::string(Version()) + "\nCopyright (C) " +
           std::string(kCopyrightYears) + " " + std::string(kCopyrightHolder) +
           "\n"
           "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

}  // namespace tarnivel
