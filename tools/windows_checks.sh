#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Tarnivel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows edition under Wine, a stage of tools/deep_checks.sh: builds it
# (tools/build_windows.sh --tests), makes a Wine prefix once in build-windows/wine, then
# on a virtual display
#   1. no fault hook in the shipped programs (tools/fault_hooks_check.sh); the Qt-free
#      tests and the window's own tests, built for Windows, under Wine;
#   2. tarnivel-script.exe against the Linux driver on SESSIONS seeded random sessions
#      (default 300): standard output, error stream and status byte for byte; a picture
#      written, a GIF refused with its reason;
#   3. tarnivel.exe driven by real clicks and keys (build/bin/tst_winewindow);
#   4. the installer: the version resources; its pages in the system's language (Wine's
#      from LANG), the licence page and "only for me" chosen by hand; silent installs for
#      one user and for all users (an administrator's default), the program started
#      from where it was installed; an install of the other kind removed or left with a
#      word; and the uninstaller leaving nothing.
# Needs the Linux build in ./build (tarnivel-script, tarnivel-random-script and
# tst_winewindow). Run from the repository's top folder.
#
#   tools/windows_checks.sh [SESSIONS]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
sessions=${1:-300}

if [ -z "${TARNIVEL_WINE_DISPLAY:-}" ]; then
  ./tools/build_windows.sh --tests
  cmake --build build -j2 --target tarnivel-script tarnivel-random-script tst_winewindow
  export WINEPREFIX="$root/build-windows/wine" WINEDEBUG=-all
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "A Wine prefix in $WINEPREFIX (once)"
    wineboot -i >/dev/null 2>&1
    wineserver -w
  fi
  # Wine's windows unmanaged: Wine's coordinates are then the screen's (a window
  # manager's frame would put the client area elsewhere than Wine thinks), and the
  # programs close at once. Times New Roman is Liberation Serif, its metric twin.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null
  wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Times New Roman' /t REG_SZ /d 'Liberation Serif' /f >/dev/null
  wineserver -w
  exec env TARNIVEL_WINE_DISPLAY=1 xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$@"
fi

started=$(date +%s)
step() { printf '\n--- windows checks: %s (at %d s)\n' "$1" $(($(date +%s) - started)); }
# One wineserver for every program of the run (a fresh one for each costs seconds), and
# Wine's own services started here, away from the pipes of the tests: a service that
# inherited a test's output would keep ctest waiting for its end.
wineserver -k 2>/dev/null || true  # one left from an interrupted run
wineserver -p
wine cmd /c exit </dev/null >/dev/null 2>&1
trap 'wineserver -k 2>/dev/null || true' EXIT

step "the shipped programs hold no fault hook"
./tools/fault_hooks_check.sh build-windows/tarnivel.exe build-windows/tarnivel-script.exe -- build-windows/bin/tarnivel-checks.exe

step "the tests built for Windows, under Wine"
ctest --test-dir build-windows --output-on-failure

step "tarnivel-script.exe against the Linux driver on $sessions random sessions"
work=$(mktemp -d)
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
failed=0
seed=1
# Both drivers are deterministic; a difference that a second run of the Windows driver
# does not repeat is Wine's (a process start under load) and is reported, not counted.
windows_run() {
  set +e
  wine build-windows/tarnivel-script.exe < "$work/script" > "$work/windows.out" 2> "$work/windows.err"; echo $? > "$work/windows.status"
  set -e
}
differences() {
  for part in out err status; do
    cmp -s "$work/linux.$part" "$work/windows.$part" || echo "$part"
  done
}
while [ "$seed" -le "$sessions" ]; do
  build/bin/tarnivel-random-script "$seed" 60 > "$work/script"
  set +e
  build/bin/tarnivel-script < "$work/script" > "$work/linux.out" 2> "$work/linux.err"; echo $? > "$work/linux.status"
  set -e
  windows_run
  first=$(differences)
  if [ -n "$first" ]; then
    note="status $(cat "$work/windows.status"), error stream '$(head -c 200 "$work/windows.err")'"
    windows_run
    if [ -z "$(differences)" ]; then
      echo "seed $seed: the Windows driver's first run differed ($(echo $first)): $note; a second run is identical"
    else
      for part in $(differences); do
        echo "seed $seed: standard $part differs (replay: build/bin/tarnivel-random-script $seed 60)"
        failed=$((failed + 1))
      done
    fi
  fi
  seed=$((seed + 1))
done
# The script as a file argument, with a picture (its pixels: tst_winewindow) and a GIF,
# which the Windows edition does not make.
printf 'state\nslide ScrollBar1 1\npng x.png\n' > "$work/png.script"
{ cat "$work/png.script"; printf 'gif x.gif\n'; } > "$work/gif.script"
set +e
(cd "$work" && wine "$root/build-windows/tarnivel-script.exe" gif.script) > "$work/png.out" 2> "$work/png.err"; status=$?
set -e
if [ "$status" != 2 ] || [ "$(cat "$work/png.err")" != "line 4: gif: not available in the Windows edition" ] ||
   [ ! -s "$work/x.png" ] ||
   ! (cd "$work" && "$root/build/bin/tarnivel-script" png.script) 2>/dev/null | cmp -s - "$work/png.out"; then
  echo "png and gif: status $status, error stream '$(cat "$work/png.err")'"
  failed=$((failed + 1))
fi
[ "$failed" = 0 ] || { echo "tarnivel-script.exe: $failed differences"; exit 1; }
echo "$sessions sessions: identical output, error stream and status"

step "tarnivel.exe by clicks and keys on the virtual display"
TARNIVEL_WINDOWS_BUILD="$root/build-windows" build/bin/tst_winewindow

step "the installer: versions, languages, the licence page, silent installs, the uninstaller"
# Now and then Wine fails to start a program at all (it prints "ShellExecuteEx failed:
# Internal error" on the standard output; seen once, on a fresh prefix). Such a start is
# made again; what the program itself answers, failures included, counts as it is.
wine_started() {
  for _ in 1 2 3 4 5; do
    status=0
    wine "$@" > "$work/started.out" 2> "$work/started.err" || status=$?
    if ! grep -q 'ShellExecuteEx failed' "$work/started.out" "$work/started.err"; then
      cat "$work/started.out"
      cat "$work/started.err" >&2
      return "$status"
    fi
    sleep 1
  done
  echo "Wine could not start $1 five times" >&2
  exit 1
}
drive="$WINEPREFIX/drive_c"
snapshot() {
  find "$drive" -path "$drive/windows" -prune -o -print | grep -v -e '/Temp/' -e '/temp/' | sort
  for key in 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall' \
             'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarnivel' \
             'HKCU\Software\Tarnivel'; do
    wine_started reg query "$key" /s 2>/dev/null | tr -d '\r' || true
  done
}
# Every Windows has the user's own program folder and the uninstall key; a fresh
# Wine prefix gets them only from the first installer, which must not count.
local_appdata=$(wine_started cmd /c echo %LOCALAPPDATA% | tr -d '\r')
[ -n "$local_appdata" ] || { echo "no %LOCALAPPDATA% in the Wine prefix"; exit 1; }
mkdir -p "$(winepath -u "$local_appdata")/Programs"
wine_started reg add 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall' /f >/dev/null
wine_started reg delete 'HKCU\Software\Tarnivel' /f >/dev/null 2>&1 || true
version=$(sed -n 's/^project(Tarnivel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
probe() { wine_started build-windows/bin/window_probe.exe "$@" | tr -d '\r'; }

# The copyright and the version in each program's version resource.
for file in tarnivel.exe tarnivel-script.exe tarnivel-setup.exe; do
  probe version "build-windows/$file" > "$work/version"
  for line in "FileVersion: $version" "ProductVersion: $version" "LegalCopyright: Copyright 2026 The Tarnivel developers" \
              "Comments: Free software: GNU GPL version 3 or later (GPL-3.0-or-later)"; do
    grep -qxF "$line" "$work/version" || { echo "$file: no '$line' in its version resource:"; cat "$work/version"; exit 1; }
  done
done
echo "the version resources: version $version, the copyright and the licence"

# The installer by hand. Wine's display language is the host's locale, which must exist:
# the few tried are made once into build-windows/locales (LOCPATH).
locales="$root/build-windows/locales"
mkdir -p "$locales"
for locale in cs_CZ sk_SK de_AT pl_PL; do
  [ -d "$locales/$locale.UTF-8" ] || localedef -i "$locale" -f UTF-8 "$locales/$locale.UTF-8" || [ -d "$locales/$locale.UTF-8" ]
done
# A text of ours as the installer shows it in language CODE (one-line entries of po/).
installer_text() {
  sed -n "/^msgctxt \"installer $2\"/,/^msgstr/p" "po/$1.po" |
    if [ "$1" = cs ]; then sed -n 's/^msgid "\(.*\)"$/\1/p'; else sed -n 's/^msgstr "\(.*\)"$/\1/p'; fi | sed 's/\\n/  /g'
}
# NSIS's own text NAME in its language file LANGUAGE.
nsis_text() {
  tr -d '\r' < "/usr/share/nsis/Contrib/Language files/$1.nsh" | sed -n "s/.*LangFileString} $2 \"\(.*\)\"$/\1/p"
}
# Waits until the installer's window (or its message box) shows TEXT somewhere.
installer_shows() {
  [ -n "$1" ] || { echo "installer_shows: no text to look for"; return 1; }
  for _ in $(seq 60); do
    probe installer > "$work/installer" 2>/dev/null || true
    if grep -qF -- "$1" "$work/installer"; then return 0; fi
    sleep 0.5
  done
  echo "the installer never showed '$1'; last seen:"; cat "$work/installer"; return 1
}
# The id of the control showing TEXT.
control_id() { grep -F -- "$1" "$work/installer" | head -1 | cut -d' ' -f2; }
installer_ends() {
  for _ in $(seq 60); do
    kill -0 "$1" 2>/dev/null || { wait "$1" || true; return 0; }
    sleep 0.5
  done
  echo "the installer did not end"; return 1
}
# The folder of the installation for all users (HKLM) or for this user (HKCU), if any.
location() {
  wine_started reg query "$1\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tarnivel" /v InstallLocation 2>/dev/null |
    tr -d '\r' | sed -n 's/.*REG_SZ *//p'
}
# The uninstaller runs on as a copy of itself in the temporary folder: wait for the folder.
uninstall() {
  wine_started "$1\\uninstall.exe" /S "/$2"
  for _ in $(seq 120); do
    [ -e "$(winepath -u "$1")" ] || break
    sleep 0.5
  done
  sleep 1
}

snapshot > "$work/before"
for pair in cs_CZ:cs:Czech sk_SK:sk:Slovak de_AT:de:German pl_PL:en:English; do
  locale=${pair%%:*}; rest=${pair#*:}; code=${rest%%:*}; nsis=${rest#*:}
  LOCPATH="$locales" LANG="$locale.UTF-8" wine build-windows/tarnivel-setup.exe > /dev/null 2>&1 &
  setup=$!
  installer_shows "$(installer_text "$code" Welcome)" || exit 1
  if [ "$code" = cs ]; then
    # The licence page: the GPL's text, our words beneath it, and Next (nothing to accept).
    next=$(grep '^Button 1 ' "$work/installer" | cut -d' ' -f5-)
    probe installer press 1 > /dev/null
    installer_shows "GNU GENERAL PUBLIC LICENSE" || exit 1
    installer_shows "$(installer_text cs LicenceBottom)" || exit 1
    grep -qxF "Button 1 shown - $next" "$work/installer" || { echo "the licence page's button is not '$next':"; cat "$work/installer"; exit 1; }
    # For whom: "only for me" is chosen.
    probe installer press 1 > /dev/null
    only_me=$(nsis_text Czech MULTIUSER_INNERTEXT_INSTALLMODE_CURRENTUSER)
    installer_shows "$only_me" || exit 1
    grep -qF -- "checked $only_me" "$work/installer" || { echo "'$only_me' is not chosen:"; cat "$work/installer"; exit 1; }
  fi
  probe installer press 2 > /dev/null
  installer_ends "$setup" || exit 1
  echo "$locale: the installer speaks $nsis"
done
echo "by hand: the licence page shown, then only for me chosen"
snapshot > "$work/after"
diff "$work/before" "$work/after" || { echo "the installer left the above when cancelled"; exit 1; }

for mode in CurrentUser AllUsers; do
  snapshot > "$work/before"
  wine_started build-windows/tarnivel-setup.exe /S "/$mode"
  location=$(location "$( [ "$mode" = AllUsers ] && echo HKLM || echo HKCU )")
  [ -n "$location" ] || { echo "$mode: no uninstall entry"; exit 1; }
  unix=$(winepath -u "$location")
  for file in tarnivel.exe tarnivel-script.exe uninstall.exe; do
    [ -f "$unix/$file" ] || { printf '%s: %s has no %s\n' "$mode" "$location" "$file"; exit 1; }
  done
  find "$drive" -name Tarnivel.lnk | grep -q "Start Menu/Programs" || { echo "$mode: no Start menu entry"; exit 1; }
  said=$(wine_started "$location\\tarnivel.exe" --version | tr -d '\r')
  [ "${said%%
*}" = "tarnivel (Tarnivel) $version" ] || { echo "$mode: the installed program says '$said'"; exit 1; }
  wine "$location\\tarnivel.exe" &
  program=$!
  shown=""
  for _ in $(seq 40); do
    if wine build-windows/bin/window_probe.exe | grep -q '^TarnivelScene .* shown '; then shown=yes; break; fi
    sleep 0.5
  done
  [ -n "$shown" ] || { echo "$mode: the installed program showed no window"; exit 1; }
  xdotool key ctrl+q
  wait "$program"
  # A language chosen in the window's menu is kept for the user; the uninstaller takes it.
  wine_started reg add 'HKCU\Software\Tarnivel' /v Language /d en /f >/dev/null
  uninstall "$location" "$mode"
  snapshot > "$work/after"
  if ! diff "$work/before" "$work/after"; then echo "$mode: the uninstaller left the above"; exit 1; fi
  printf '%s: installed in %s, started, uninstalled without a trace\n' "$mode" "$location"
done

# Both kinds at once would be two Start menu entries. Silent: an administrator's install
# (for all users, unasked) takes the place of the same user's own.
snapshot > "$work/before"
wine_started build-windows/tarnivel-setup.exe /S /CurrentUser
own=$(location HKCU)
wine_started reg add 'HKCU\Software\Tarnivel' /v Language /d de /f >/dev/null
wine_started build-windows/tarnivel-setup.exe /S
everyone=$(location HKLM)
if [ -z "$own" ] || [ -z "$everyone" ]; then
  echo "/S by an administrator: not for all users ('$own', '$everyone')"; exit 1
fi
if [ -n "$(location HKCU)" ] || [ -e "$(winepath -u "$own")" ]; then
  echo "/S for all users left the user's own in $own"; exit 1
fi
wine_started reg query 'HKCU\Software\Tarnivel' /v Language > /dev/null 2>&1 ||
  { echo "replacing the user's own installation lost the language chosen"; exit 1; }
entries=$(find "$drive" -name Tarnivel.lnk | wc -l)
[ "$entries" = 1 ] || { echo "$entries Start menu entries after /S for all users"; exit 1; }
# By hand, in English (Wine's language without a locale): the kind installed is chosen;
# choosing the other asks first, and Cancel goes back to the choice.
LANG=C.UTF-8 wine build-windows/tarnivel-setup.exe > /dev/null 2>&1 &
setup=$!
installer_shows "$(installer_text en Welcome)" || exit 1
probe installer press 1 > /dev/null
installer_shows "GNU GENERAL PUBLIC LICENSE" || exit 1
probe installer press 1 > /dev/null
only_me=$(nsis_text English MULTIUSER_INNERTEXT_INSTALLMODE_CURRENTUSER)
installer_shows "$only_me" || exit 1
grep -qF -- "checked $(nsis_text English MULTIUSER_INNERTEXT_INSTALLMODE_ALLUSERS)" "$work/installer" ||
  { echo "an installation for all users exists, and that is not chosen:"; cat "$work/installer"; exit 1; }
probe installer press "$(control_id "$only_me")" > /dev/null
installer_shows "checked $only_me" || exit 1
probe installer press 1 > /dev/null
installer_shows "$(installer_text en OtherForAllUsers | sed 's/{1}.*//')" || exit 1
grep -qF -- "$everyone" "$work/installer" || { echo "the question does not name $everyone"; exit 1; }
probe installer press 2 > /dev/null
for _ in $(seq 20); do
  probe installer > "$work/installer" || true
  grep -qF -- "checked $only_me" "$work/installer" && break
  sleep 0.5
done
grep -qF -- "checked $only_me" "$work/installer" || { echo "Cancel in the question did not go back:"; cat "$work/installer"; exit 1; }
probe installer press 2 > /dev/null
installer_ends "$setup" || exit 1
uninstall "$everyone" AllUsers
snapshot > "$work/after"
if ! diff "$work/before" "$work/after"; then echo "both kinds: the above was left"; exit 1; fi
echo "both kinds: /S for all users replaced the user's own (the language chosen kept); by hand the question came first"

printf '\n--- windows checks: all clean in %d s\n' $(($(date +%s) - started))
