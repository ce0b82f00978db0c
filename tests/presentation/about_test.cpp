// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What each edition says about itself: the "O programu" box in every language and the
// --version text of the programs.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "presentation/about.h"
#include "presentation/texts.h"
#include "tarnivel_version.h"

namespace tarnivel {
namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Every language, every edition: the name with the version, the one line, the holder,
// the licence with its no-warranty sentence, the tarball and the homepage, then the
// edition's libraries, each with its licence.
TEST(About, EveryEditionInEveryLanguageNamesVersionLicenceSourceAndLibraries) {
    struct Case {
        const char* language;
        const char* caption;
        const char* first;
        const char* licence;     // a piece of the licence line
        const char* warranty;    // a piece of the no-warranty line
        const char* libraries;
    };
    const Case cases[] = {
        {"cs", "O programu", "Tarnivel, verze " TARNIVEL_VERSION, "GNU GPL verze 3 nebo pozdější", "BEZ JAKÉKOLI ZÁRUKY",
         "Použité knihovny:"},
        {"en", "About", "Tarnivel, version " TARNIVEL_VERSION, "GNU GPL, version 3 or later", "NO WARRANTY",
         "Libraries used:"},
        {"sk", "O programe", "Tarnivel, verzia " TARNIVEL_VERSION, "GNU GPL verzie 3 alebo neskoršej",
         "BEZ AKEJKOĽVEK ZÁRUKY", "Použité knižnice:"},
        {"de", "Über das Programm", "Tarnivel, Version " TARNIVEL_VERSION, "GNU GPL, Version 3 oder später",
         "KEINERLEI GARANTIE", "Verwendete Bibliotheken:"},
    };
    const std::string tarball = "tarnivel-" TARNIVEL_VERSION ".tar.gz";
    for (const Case& c : cases) {
        LanguageScope language(*FindCatalogue(c.language));
        EXPECT_EQ(AboutCaption(), c.caption);
        for (const Edition edition : {Edition::Desktop, Edition::Web, Edition::Windows}) {
            SCOPED_TRACE(std::string(c.language) + " edition " + std::to_string(static_cast<int>(edition)));
            const std::vector<std::string> lines = Lines(AboutText(edition));
            const auto libraries = LibrariesOf(edition);
            ASSERT_EQ(lines.size(), 7 + libraries.size());
            EXPECT_EQ(lines[0], c.first);
            EXPECT_EQ(lines[2], "Copyright © 2026 The Tarnivel developers");
            EXPECT_NE(lines[3].find(c.licence), std::string::npos) << lines[3];
            EXPECT_NE(lines[4].find(c.warranty), std::string::npos) << lines[4];
            EXPECT_NE(lines[5].find(tarball), std::string::npos) << lines[5];
            EXPECT_NE(lines[5].find("https://tarnivel.cz/"), std::string::npos) << lines[5];
            EXPECT_EQ(lines[6], c.libraries);
            for (std::size_t i = 0; i < libraries.size(); ++i) {
                const Library& library = libraries[i];
                EXPECT_EQ(lines[7 + i], std::string(library.name) + " (" + std::string(library.licence) + ")");
            }
        }
    }
}

// What goes into each build, and the licence each comes under.
TEST(About, EachEditionNamesTheLibrariesBuiltIntoIt) {
    const auto names = [](Edition edition) {
        std::string all;
        for (const Library& library : LibrariesOf(edition)) {
            all += std::string(library.name) + ": " + std::string(library.licence) + "; ";
        }
        return all;
    };
    EXPECT_EQ(names(Edition::Desktop),
              "Qt 6: LGPL-3.0-only; giflib: MIT; FFmpeg: LGPL-2.1-or-later AND GPL-2.0-or-later; "
              "x264: GPL-2.0-or-later; libvpx: BSD-3-Clause; GNU C++ Library: GPL-3.0-or-later WITH GCC-exception-3.1; ");
    EXPECT_EQ(names(Edition::Web), "Emscripten: MIT OR NCSA; LLVM libc++, libc++abi: Apache-2.0 WITH LLVM-exception; "
                                   "musl libc: MIT; ");
    EXPECT_EQ(names(Edition::Windows), "MinGW-w64: ZPL-2.1 AND MIT AND BSD-3-Clause; GNU C++ Library, libgcc: "
                                       "GPL-3.0-or-later WITH GCC-exception-3.1; stb_image_write: MIT OR Unlicense; ");
}

// GNU's convention: version line, copyright line, licence line, no-warranty line.
TEST(About, VersionTextFollowsGnu) {
    EXPECT_EQ(VersionText("tarnivel-script"),
              "tarnivel-script (Tarnivel) " TARNIVEL_VERSION
              "\n"
              "Copyright (C) 2026 The Tarnivel developers\n"
              "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
              "This is free software: you are free to change and redistribute it.\n"
              "There is NO WARRANTY, to the extent permitted by law.\n");
    EXPECT_EQ(SourceTarball(), "tarnivel-" TARNIVEL_VERSION ".tar.gz");
}

}  // namespace
}  // namespace tarnivel
