// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// FormWindow's pictures for the user: "Kopírovat obrázek" (Ctrl+C) puts the form as
// shown on the clipboard as a bitmap; "Uložit obrázek…" (Ctrl+S) writes it at the size
// on show, taken when asked (the animation goes on under the dialog), as a PNG file where
// the system's save dialog says, whole or not at all (picture_files.h); a failure says
// so in the error box. "Uložit animaci…" (Ctrl+Shift+S) says why this edition cannot:
// its GIF encoder (giflib) is Debian's for Linux only.
#include <windows.h>
#include <commdlg.h>

#include <vector>

#include "presentation/actions.h"
#include "presentation/menu.h"
#include "presentation/texts.h"
#include "windows/form_window.h"
#include "windows/picture_files.h"

namespace tarnivel {

void FormWindow::CopyPicture() {
    const HWND scene = view_->SceneWindow();
    RECT r{};
    GetClientRect(scene, &r);
    const HDC source = GetDC(scene);
    const HDC memory = CreateCompatibleDC(source);
    const HBITMAP bitmap = CreateCompatibleBitmap(source, r.right, r.bottom);
    const HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, r.right, r.bottom, source, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteDC(memory);
    ReleaseDC(scene, source);
    if (OpenClipboard(frame_)) {
        EmptyClipboard();
        if (SetClipboardData(CF_BITMAP, bitmap) != nullptr) {
            CloseClipboard();
            return;
        }
        CloseClipboard();
    }
    DeleteObject(bitmap);
}

void FormWindow::SavePicture() {
    const Raster picture = ClientImage();
    const std::string bytes = PngBytes(picture, 1);
    // The filter's name and pattern, each ended by a NUL, and one more NUL at the end.
    std::wstring filter = Wide(Words(Tr("Obrázek PNG"))) + L" (*.png)";
    filter += L'\0';
    filter += L"*.png";
    filter += L'\0';
    std::vector<wchar_t> name(32768, L'\0');
    const std::wstring suggested = L"tarnivel.png";
    std::copy(suggested.begin(), suggested.end(), name.begin());
    OPENFILENAMEW dialog{sizeof(OPENFILENAMEW)};
    dialog.hwndOwner = frame_;
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = name.data();
    dialog.nMaxFile = static_cast<DWORD>(name.size());
    dialog.lpstrDefExt = L"png";
    dialog.Flags = OFN_EXPLORER | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY;
    if (!GetSaveFileNameW(&dialog)) return;  // cancelled: nothing written
    const std::wstring path(name.data());
    const std::string problem =
        bytes.empty() ? std::string(Words(Tr("systém nedal žádný obrázek"))) : WriteWholeFile(path, bytes);
    if (!problem.empty()) ShowError(Sentence(Tr("Obrázek {1} se nepodařilo uložit: {2}"), {Narrow(path), problem}));
}

void FormWindow::SaveAnimation() {
    const std::wstring text = Wide(Sentence(Tr("Verze pro Windows ukládá jen obrázky ({1})."),
                                            {KeyHint(Platform::Windows, Command{Action::SavePicture})}));
    wchar_t title[256] = L"";
    GetWindowTextW(frame_, title, 256);
    MessageBoxW(frame_, text.c_str(), title, MB_OK | MB_ICONINFORMATION);  // timers go on meanwhile
}

}  // namespace tarnivel
