// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/picture_files.h"

#include <windows.h>

#include <algorithm>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

namespace tarnivel {
namespace {

// stb's writer calls this with its output; `context` is the string whose address PngBytes passes.
// Appending keeps the bytes in order however many pieces come.
void Append(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

// A code the system has no text for becomes "error " and its number, so that a failure still has
// words: WriteWholeFile's callers take an empty string as success.
std::string SystemWords(DWORD code) {
    wchar_t* text = nullptr;
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the system stores the address of its own buffer in
    // `text`, hence the cast, and LocalFree must release it. No arguments are passed, so inserts
    // such as %1 are left alone.
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                            FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring words(text != nullptr ? text : L"", length);
    if (text != nullptr) LocalFree(text);
    while (!words.empty() && (words.back() == L'\n' || words.back() == L'\r' || words.back() == L' ')) words.pop_back();
    if (words.empty()) return "error " + std::to_string(code);
    // The first call measures, the second fills. The length is given explicitly, so no closing NUL
    // is counted.
    const int size = WideCharToMultiByte(CP_UTF8, 0, words.data(), static_cast<int>(words.size()), nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, words.data(), static_cast<int>(words.size()), narrow.data(), size, nullptr, nullptr);
    return narrow;
}

std::wstring Folder(const std::wstring& path) {
    const auto slash = path.find_last_of(L"\\/");
    if (slash == std::wstring::npos) return L".";
    // A root keeps its slash: "C:\a.png" gives "C:\", as "C:" alone would mean the current folder
    // of that drive. "C:\b\a.png" gives "C:\b".
    if (slash == 0 || (slash == 2 && path[1] == L':')) return path.substr(0, slash + 1);
    return path.substr(0, slash);
}

}  // namespace

std::string PngBytes(const Raster& picture, int enlarge) {
    const int width = picture.width * enlarge;
    const int height = picture.height * enlarge;
    std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        unsigned char* out = rgb.data() + static_cast<std::size_t>(y) * width * 3;
        for (int x = 0; x < width; ++x) {
            // Whole division repeats the source pixel: with `enlarge` 3, columns 3, 4 and 5 all
            // read column 1. The casts below keep the low eight bits, so 0xff112233 gives 11, 22,
            // 33.
            const Rgb pixel = picture.At(x / enlarge, y / enlarge);
            *out++ = static_cast<unsigned char>(pixel >> 16);
            *out++ = static_cast<unsigned char>(pixel >> 8);
            *out++ = static_cast<unsigned char>(pixel);
        }
    }
    std::string bytes;
    // An empty picture is turned away before stb is called, and gives the same empty result as a
    // failed encoding. Rows are packed, `width` * 3 bytes apart.
    if (width == 0 || height == 0 || stbi_write_png_to_func(Append, &bytes, width, height, 3, rgb.data(), width * 3) == 0) {
        return {};
    }
    return bytes;
}

std::string WriteWholeFile(const std::wstring& path, std::string_view bytes) {
    if (path.empty()) return "no file name";
    const DWORD existing = GetFileAttributesW(path.c_str());
    // INVALID_FILE_ATTRIBUTES has every bit set, so it must be ruled out before a flag is tested;
    // otherwise a name not yet in use would look like a folder.
    if (existing != INVALID_FILE_ATTRIBUTES && (existing & FILE_ATTRIBUTE_DIRECTORY) != 0) return "it is a folder";
    if (existing != INVALID_FILE_ATTRIBUTES && (existing & FILE_ATTRIBUTE_READONLY) != 0) {
        return SystemWords(ERROR_ACCESS_DENIED);
    }
    wchar_t fresh[MAX_PATH + 16] = L"";
    // A fresh file with a name of its own in the target's folder (so that the rename
    // stays on one volume); GetTempFileNameW creates it.
    if (GetTempFileNameW(Folder(path).c_str(), L"tnv", 0, fresh) == 0) return SystemWords(GetLastError());
    // The file exists already, so it is opened with TRUNCATE_EXISTING; share mode 0 keeps other
    // programs out until it is closed.
    const HANDLE file = CreateFileW(fresh, GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        // Read before DeleteFileW, which may set an error of its own.
        const DWORD error = GetLastError();
        DeleteFileW(fresh);
        return SystemWords(error);
    }
    // Keeps the first failure; the later steps leave it as it is.
    DWORD error = ERROR_SUCCESS;
    std::size_t done = 0;
    while (done < bytes.size() && error == ERROR_SUCCESS) {
        // WriteFile counts in a DWORD, so the bytes go in pieces of at most 1 MiB: 2.5 MiB takes
        // pieces of 1, 1 and 0.5.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1 << 20));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr)) {
            error = GetLastError();
        } else if (written == 0) {
            // A write that succeeds with no bytes would otherwise repeat this loop forever.
            error = ERROR_WRITE_FAULT;
        }
        done += written;
    }
    if (error == ERROR_SUCCESS && !FlushFileBuffers(file)) error = GetLastError();
    // Closed even after a failure, and before the rename or the removal, which the unshared handle
    // would block.
    if (!CloseHandle(file) && error == ERROR_SUCCESS) error = GetLastError();
    if (error == ERROR_SUCCESS &&
        !MoveFileExW(fresh, path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        error = GetLastError();
    }
    if (error != ERROR_SUCCESS) {
        DeleteFileW(fresh);
        return SystemWords(error);
    }
    return {};
}

std::wstring ScriptPath(std::string_view path) {
    for (const UINT page : {static_cast<UINT>(CP_UTF8), static_cast<UINT>(CP_ACP)}) {
        // Strict only for UTF-8: without the flag, bad bytes would be replaced and the code page
        // never tried. An empty path converts in neither and comes back empty.
        const DWORD flags = page == CP_UTF8 ? MB_ERR_INVALID_CHARS : 0;
        const int size = MultiByteToWideChar(page, flags, path.data(), static_cast<int>(path.size()), nullptr, 0);
        if (size <= 0) continue;
        std::wstring wide(static_cast<std::size_t>(size), L'\0');
        MultiByteToWideChar(page, flags, path.data(), static_cast<int>(path.size()), wide.data(), size);
        return wide;
    }
    return {};
}

}  // namespace tarnivel
