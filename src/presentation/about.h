// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What every edition says about itself: the "O programu" text (name, version, what it is,
// the licence and its no-warranty sentence, where the source is, the libraries built in
// with their licences) and the `--version` text of each program. The version, the
// homepage and the copyright are stated here once for every front end.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tarnivel {

// The editions differ only in the libraries that go into them.
enum class Edition { Desktop, Web, Windows };

// A library whose code is built into an edition or loaded by it, with its licence as an
// SPDX expression.
struct Library {
    std::string_view name;
    std::string_view licence;
};
std::span<const Library> LibrariesOf(Edition edition);

inline constexpr std::string_view kCopyrightHolder = "The Tarnivel developers";
inline constexpr std::string_view kCopyrightYears = "2026";
std::string_view Version();
std::string_view Homepage();
// The release's source tarball: "tarnivel-1.1.0.tar.gz".
std::string SourceTarball();

// The caption of the menu entry and of the box: "O programu".
std::string_view AboutCaption();
// The box's text in the language on show, one line each, joined by "\n".
std::string AboutText(Edition edition);

// `PROGRAM --version` as GNU programs answer it: version line, copyright line, licence
// line, no-warranty line. English, as the rest of the command line.
std::string VersionText(std::string_view program);

}  // namespace tarnivel
