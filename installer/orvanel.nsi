; The Orvanel Screen Saver setup: orvanel.scr into the 64-bit system folder, the sample
; fleet into a data folder for all users, first settings for the user who installs, and
; an uninstaller listed with the installed programs.
;
; Built by installer/CMakeLists.txt (scripts/make-installer.sh), which defines VERSION,
; SCR (the built orvanel.scr) and SCR_KB (its size), ICON, FLEET_NSH (the generated
; fleet lists) and OUTFILE.
;
; Command line (besides NSIS's own /S for silent):
;   /MAKECURRENT      with /S: make it the current screen saver, as the last page offers
; Uninstaller command line:
;   /KEEPSETTINGS     keep the user's settings without asking (the default with /S)
;   /REMOVESETTINGS   remove the user's settings without asking
; Exit codes: 0 done, 1 cancelled by the user, 2 stopped by an error.

Unicode true
; A 64-bit installer, like the saver: it sees the real system folder and registry, with
; none of the redirection a 32-bit installer would have to undo; 32-bit Windows does not
; start it at all.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include "${FLEET_NSH}"

!define PRODUCT "Orvanel Screen Saver"
!define SETTINGS_KEY "Software\Kestwick\Orvanel Screen Saver"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvanel Screen Saver"
!define DESKTOP_KEY "Control Panel\Desktop"
!define SPI_SETSCREENSAVEACTIVE 17
!define SPIF_SENDCHANGE 2

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${PRODUCT} Setup"
VIAddVersionKey "CompanyName" "Kestwick"
VIAddVersionKey "LegalCopyright" "Kestwick"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Make it my screen saver"
!define MUI_FINISHPAGE_RUN_FUNCTION MakeCurrentSaver
!define MUI_FINISHPAGE_SHOWREADME
!define MUI_FINISHPAGE_SHOWREADME_TEXT "Open the screen saver settings"
!define MUI_FINISHPAGE_SHOWREADME_FUNCTION OpenSaverSettings

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; The fleet is for all users: $APPDATA is then the common data folder (ProgramData).
Function .onInit
  SetShellVarContext all
FunctionEnd

Function MakeCurrentSaver
  ; Windows keeps the short 8.3 form here; a long path works as well.
  WriteRegStr HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE" "$SYSDIR\orvanel.scr"
  WriteRegStr HKCU "${DESKTOP_KEY}" "ScreenSaveActive" "1"
  System::Call 'user32::SystemParametersInfoW(i ${SPI_SETSCREENSAVEACTIVE}, i 1, p 0, i ${SPIF_SENDCHANGE})'
FunctionEnd

Function OpenSaverSettings
  Exec '"$SYSDIR\control.exe" desk.cpl,,@screensaver'
FunctionEnd

; The settings point at the fleet only for a user who has none: a reinstall or an
; upgrade never touches what the user chose.
Function WriteFirstSettings
  EnumRegValue $0 HKCU "${SETTINGS_KEY}" 0
  EnumRegKey $1 HKCU "${SETTINGS_KEY}" 0
  ${If} "$0$1" != ""
    Return
  ${EndIf}
  WriteRegStr HKCU "${SETTINGS_KEY}" "Ship Dir" "$APPDATA\${PRODUCT}"
  WriteRegDWORD HKCU "${SETTINGS_KEY}" "Allow Same" 0
  WriteRegDWORD HKCU "${SETTINGS_KEY}" "Sounds On" 1
  WriteRegDWORD HKCU "${SETTINGS_KEY}" "Background" 0
  !insertmacro FleetShipSettings "${SETTINGS_KEY}\Ship Files"
  !insertmacro FleetPlanetSettings "${SETTINGS_KEY}\Planets"
FunctionEnd

Section "Install"
  SetOutPath "$SYSDIR"
  File "/oname=orvanel.scr" "${SCR}"

  SetOutPath "$APPDATA\${PRODUCT}\Ships"
  !insertmacro FleetShipFiles
  SetOutPath "$APPDATA\${PRODUCT}\Planets"
  !insertmacro FleetPlanetFiles

  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Kestwick"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$SYSDIR\orvanel.scr,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$APPDATA\${PRODUCT}" "/S=0K" $0 $1 $2
  ${GetSize} "$INSTDIR" "/S=0K" $1 $2 $3
  IntOp $0 $0 + $1
  IntOp $0 $0 + ${SCR_KB}
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0

  Call WriteFirstSettings

  ${If} ${Silent}
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/MAKECURRENT" $1
    ${IfNot} ${Errors}
      Call MakeCurrentSaver
    ${EndIf}
  ${EndIf}
SectionEnd

Function un.onInit
  SetShellVarContext all
FunctionEnd

Function un.RemoveSettings
  DeleteRegKey HKCU "${SETTINGS_KEY}"
  DeleteRegKey /ifempty HKCU "Software\Kestwick"
FunctionEnd

Section "Uninstall"
  Delete "$SYSDIR\orvanel.scr"

  ; Only what setup put there: ships and planets the user added stay, and so do the
  ; folders that hold them.
  !insertmacro FleetRemoveFiles "$APPDATA\${PRODUCT}"
  RMDir "$APPDATA\${PRODUCT}\Ships"
  RMDir "$APPDATA\${PRODUCT}\Planets"
  RMDir "$APPDATA\${PRODUCT}"

  ; A screen saver setting that names a removed file would leave Windows without one.
  ReadRegStr $0 HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE"
  ${GetFileName} $0 $1
  ${If} $1 == "orvanel.scr"
    DeleteRegValue HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE"
  ${EndIf}

  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/REMOVESETTINGS" $1
  ${IfNot} ${Errors}
    Call un.RemoveSettings
  ${Else}
    ClearErrors
    ${GetOptions} $0 "/KEEPSETTINGS" $1
    ${If} ${Errors}
      MessageBox MB_YESNO|MB_ICONQUESTION "Remove your ${PRODUCT} settings too?" /SD IDNO IDNO keep
      Call un.RemoveSettings
      keep:
    ${EndIf}
  ${EndIf}

  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
SectionEnd
