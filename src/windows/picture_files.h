// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Windows edition's picture files: a picture of the form as PNG bytes (stb's image
// writer), and a file written whole or not at all. The bytes go to a fresh file beside
// the target, which takes the target's name (replacing an older file) only once every
// byte is written and flushed; on any failure the fresh file is removed and an older
// file of that name stays as it was. Paths are the system's wide paths, so any name
// (spaces, Czech letters) works.
#pragma once

#include <string>
#include <string_view>

#include "scene/pictures/raster.h"

namespace tarnivel {

// `picture` (0xffRRGGBB) as a PNG, each pixel an exact `enlarge` x `enlarge` block.
std::string PngBytes(const Raster& picture, int enlarge);

// Writes `bytes` as the file `path`. Returns an empty string, else why not in the
// system's words ("Access denied.").
std::string WriteWholeFile(const std::wstring& path, std::string_view bytes);

// A path of the driver's script (UTF-8; bytes that are not, in the system's code page)
// as the system's wide path.
std::wstring ScriptPath(std::string_view path);

}  // namespace tarnivel
