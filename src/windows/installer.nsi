; tarnivel-setup.exe: installs tarnivel.exe and tarnivel-script.exe with a Start menu
; entry and an uninstaller that removes every file, folder, shortcut and registry value
; the installer made. Pages: welcome, the licence (read, nothing to accept), for whom,
; where, installing, finish. It speaks the system's display language (Czech, English,
; Slovak, German; English on any other system); its own texts come from po/*.po.
;
; For whom: a teacher installing by hand gets "only for me" chosen (no administrator
; needed, %LOCALAPPDATA%\Programs); everyone on the computer (Program Files) is the other
; choice. A silent install by an administrator is for all users, by anyone else for
; that user alone; /AllUsers or /CurrentUser decides instead:
;   tarnivel-setup.exe /S [/AllUsers | /CurrentUser]
;   "%ProgramFiles%\Tarnivel\uninstall.exe" /S /AllUsers
; Where the other kind of installation exists (it would make a second Start menu
; entry), the installer says so and offers to remove it when installing; silent, it
; removes it when it may (the same user's own, or all users' when run by an
; administrator) and otherwise leaves both.
;
; Built by tools/build_windows.sh: makensis -INPUTCHARSET UTF8 -DVERSION=... -DBIN=<folder
; of the programs> -DOUTFILE=<setup> -DICON=<.ico> -DPICTURE=<.bmp> -DTEXTS=<.nsh>
; -DLICENCE=<text> installer.nsi
; A 64-bit installer, like the programs (Wine runs it without its 32-bit part).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define NAME "Tarnivel"
!define PUBLISHER "The Tarnivel developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarnivel"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_INSTALLMODE_DEFAULT_CURRENTUSER
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_INSTDIR "Tarnivel"
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INIT_TEXT_ALLUSERSNOTPOSSIBLE "$(AllUsersNeedsAdmin)"
!include MultiUser.nsh
!include MUI2.nsh
!include x64.nsh
!include LogicLib.nsh
!include FileFunc.nsh

Name "${NAME}"
OutFile "${OUTFILE}"
BrandingText "${NAME} ${VERSION}"
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "${NAME}"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "FileDescription" "${NAME} ${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "Copyright 2026 ${PUBLISHER}"
VIAddVersionKey /LANG=0 "Comments" "Free software: GNU GPL version 3 or later (GPL-3.0-or-later)"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${PICTURE}"

!define MUI_WELCOMEPAGE_TEXT "$(Welcome)$\r$\n$\r$\n$_CLICK"
!insertmacro MUI_PAGE_WELCOME
; The GPL asks nothing of whoever installs or runs the program: a Next button, no "I agree".
!define MUI_LICENSEPAGE_TEXT_BOTTOM "$(LicenceBottom)"
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${LICENCE}"
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE ModeChosen
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!define MUI_PAGE_CUSTOMFUNCTION_PRE BeforeDirectory
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\tarnivel.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The languages and the texts of our own (LangStrings) in each.
!include "${TEXTS}"

Function .onInit
  ${IfNot} ${RunningX64}
    MessageBox MB_OK|MB_ICONSTOP "$(NeedsX64)" /SD IDOK
    Abort
  ${EndIf}
  !insertmacro MULTIUSER_INIT
  ${If} ${Silent}
    ; The IT department's way: an administrator's silent install is for everyone.
    ${If} $MultiUser.Privileges == "Admin"
      ${GetParameters} $R0
      ClearErrors
      ${GetOptions} $R0 "/CurrentUser" $R1
      ${If} ${Errors}
        Call MultiUser.InstallMode.AllUsers
      ${EndIf}
    ${EndIf}
    Call OtherInstallation
  ${EndIf}
FunctionEnd

; Leaving "for whom": Cancel in the question about the other installation stays here.
Function ModeChosen
  Call OtherInstallation
  ${If} $R3 == "back"
    Abort
  ${EndIf}
FunctionEnd

; Without the rights to install for everyone, "for whom" is not shown: ask here.
Function BeforeDirectory
  ${If} $MultiUser.Privileges != "Admin"
  ${AndIf} $MultiUser.Privileges != "Power"
    Call OtherInstallation
    ${If} $R3 == "back"
      Quit
    ${EndIf}
  ${EndIf}
FunctionEnd

; The installation of the other kind than the one chosen, which would be a second Start
; menu entry: says so and, if asked (silent: when it may), has it removed when the
; installing begins. $R3 "back" when the user cancelled.
Var OtherFolder
Var OtherKind
Function OtherInstallation
  StrCpy $R3 ""
  StrCpy $OtherFolder ""
  ${If} $MultiUser.InstallMode == "AllUsers"
    ReadRegStr $R1 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    StrCpy $R2 "CurrentUser"
    StrCpy $R4 "$(OtherForYou)"
  ${Else}
    ReadRegStr $R1 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    StrCpy $R2 "AllUsers"
    StrCpy $R4 "$(OtherForAllUsers)"
  ${EndIf}
  ${If} $R1 == ""
  ${OrIfNot} ${FileExists} "$R1\uninstall.exe"
    Return
  ${EndIf}
  ${If} $R2 == "AllUsers"
  ${AndIf} $MultiUser.Privileges != "Admin"
  ${AndIf} $MultiUser.Privileges != "Power"
    MessageBox MB_OKCANCEL|MB_ICONINFORMATION "$(OtherNeedsAdmin)" /SD IDOK IDOK +2
    StrCpy $R3 "back"
    Return
  ${EndIf}
  MessageBox MB_YESNOCANCEL|MB_ICONQUESTION "$R4" /SD IDYES IDYES remove IDNO keep
  StrCpy $R3 "back"
  keep:
  Return
  remove:
  StrCpy $OtherFolder $R1
  StrCpy $OtherKind $R2
FunctionEnd

; The other installation the user chose to remove, by its own uninstaller in its folder
; (_?=, so that it ends before we look); the user's settings stay.
Function RemoveOtherInstallation
  ${If} $OtherFolder == ""
    Return
  ${EndIf}
  ExecWait '"$OtherFolder\uninstall.exe" /S /$OtherKind /KeepSettings _?=$OtherFolder'
  Delete "$OtherFolder\uninstall.exe"
  RMDir "$OtherFolder"
  ${If} $OtherKind == "AllUsers"
    ReadRegStr $R4 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${Else}
    ReadRegStr $R4 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${EndIf}
  ${If} $R4 != ""
  ${OrIf} ${FileExists} "$OtherFolder\*.*"
    StrCpy $R1 $OtherFolder
    MessageBox MB_OK|MB_ICONEXCLAMATION "$(OtherNotRemoved)" /SD IDOK
  ${EndIf}
FunctionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Tarnivel"
  Call RemoveOtherInstallation
  SetOutPath "$INSTDIR"
  File "${BIN}\tarnivel.exe"
  File "${BIN}\tarnivel-script.exe"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Tarnivel.lnk" "$INSTDIR\tarnivel.exe" "" "$INSTDIR\tarnivel.exe" 0
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tarnivel.exe"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S /$MultiUser.InstallMode'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; /KeepSettings: the installer removing the other kind of installation keeps the user's
; remembered choices (the language of the window's menu) for the one it makes.
Section "Uninstall"
  Delete "$SMPROGRAMS\Tarnivel.lnk"
  Delete "$INSTDIR\tarnivel.exe"
  Delete "$INSTDIR\tarnivel-script.exe"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  ${un.GetParameters} $R0
  ClearErrors
  ${un.GetOptions} $R0 "/KeepSettings" $R1
  ${If} ${Errors}
    DeleteRegKey HKCU "Software\Tarnivel"
  ${EndIf}
SectionEnd
