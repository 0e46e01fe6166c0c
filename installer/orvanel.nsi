; The Orvanel Screen Saver setup: orvanel.scr into the 64-bit system folder, the sample
; fleet into a data folder for all users, and an uninstaller listed with the installed
; programs. It writes no per-user settings: it runs elevated, and HKCU would then be the
; elevating administrator's. A user without settings gets the installed fleet from the
; program itself.
;
; Built by installer/CMakeLists.txt (scripts/make-installer.sh), which defines VERSION,
; SCR (the built orvanel.scr) and SCR_KB (its size), ICON, FLEET_NSH (the fleet's files
; with their hashes, as PlaceFleetFile calls) and OUTFILE.
;
; Command line (besides NSIS's own /S for silent and /D= for the uninstaller's folder):
;   /MAKECURRENT      with /S: make it the current screen saver of the account that runs
;                     the installer, as the last page offers
; Uninstaller command line:
;   /KEEPSETTINGS     keep the running account's settings without asking (the default with /S)
;   /REMOVESETTINGS   remove the running account's settings without asking
; Exit codes: 0 done, 1 cancelled by the user, 2 stopped by an error or by Cancel in a
; box that asks to Retry (nothing claimed done), 3010 done once Windows restarts (an
; orvanel.scr in use is replaced then).

Unicode true
; A 64-bit installer, like the saver: it sees the real system folder and registry, with
; none of the redirection a 32-bit installer would have to undo; 32-bit Windows does not
; start it at all.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true
; A fleet file that cannot be written offers Retry or Cancel, never a skip that would
; leave the install short of what it claims.
AllowSkipFiles off

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!addincludedir "${__FILEDIR__}"
!include file_hash.nsh
!include pending_rename.nsh
!include "${FLEET_NSH}"

!define PRODUCT "Orvanel Screen Saver"
; Under HKCU each user's settings; under HKLM what this machine's install placed.
!define PRODUCT_KEY "Software\Kestwick\Orvanel Screen Saver"
!define SETTINGS_KEY "${PRODUCT_KEY}"
; One value a fleet file ("Ships\Corsair.shp"), holding the SHA-256 of the file as setup
; placed it. In HKLM, only administrators can change the list, and the fleet folder holds
; no file of setup's own for the dialog to list.
!define FLEET_RECORD_KEY "${PRODUCT_KEY}\Installed Fleet"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvanel Screen Saver"
!define DESKTOP_KEY "Control Panel\Desktop"
!define FLEET_DIR "$APPDATA\${PRODUCT}"
; Where a new orvanel.scr waits for the next start when the old one is in use. Not a
; .scr, so that the screen saver list never shows it.
!define STAGED_SCR "$SYSDIR\orvanel.scr.new"
!define SPI_SETSCREENSAVEACTIVE 17
!define SPIF_SENDCHANGE 2
!define EXIT_STOPPED 2
!define ERROR_SUCCESS_REBOOT_REQUIRED 3010

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
; An update goes where the installed uninstaller is, unless /D= says otherwise.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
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
; After an update of an orvanel.scr in use the page asks instead whether to restart now.
; Enter finishes with the checked choice: it must not restart Windows under the user's
; open work.
!define MUI_FINISHPAGE_TEXT_REBOOT "Windows must restart to finish the installation of $(^NameDA): the screen saver in use is replaced then. Do you want to restart now?"
!define MUI_FINISHPAGE_TEXT_REBOOTNOW "Restart now"
!define MUI_FINISHPAGE_TEXT_REBOOTLATER "I want to restart later"
!define MUI_FINISHPAGE_REBOOTLATER_DEFAULT

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_INSTFILES
!define MUI_PAGE_CUSTOMFUNCTION_SHOW FinishPageShow
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

!insertmacro FileSha256Function ""
!insertmacro FileSha256Function "un."

; Ends the install or uninstall with exit code 2: what is done stays done, and the entry
; still lists whatever is in place.
!macro Stop
  SetErrorLevel ${EXIT_STOPPED}
  Abort
!macroend

; The same, saying why, when the step before it set the error flag.
!macro StopOnError MESSAGE
  ${If} ${Errors}
    MessageBox MB_OK|MB_ICONSTOP "${MESSAGE}" /SD IDOK
    !insertmacro Stop
  ${EndIf}
!macroend

; Asks to close whatever holds the file on the stack and Retry; pushes 1 for Retry, 0 for
; Cancel, which is also the answer of a silent run: it cannot wait for anyone.
!macro AskRetryFunction PREFIX
Function ${PREFIX}AskRetry
  Exch $0
  ${If} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$0 is in use.$\r$\n$\r$\nClose the screen saver (its preview in the screen saver settings too) and any program that shows the file, then choose Retry." /SD IDCANCEL IDRETRY`
    StrCpy $0 1
  ${Else}
    StrCpy $0 0
  ${EndIf}
  Exch $0
FunctionEnd
!macroend

; The SHA-256 of the fleet file on the stack, or "" when there is none (a folder in its
; place is the user's, not setup's). A file that cannot be read (another program holds it
; locked) is neither: whether the user changed it cannot be told, so setup asks to Retry,
; and Cancel stops with the file and its record as they were.
!macro FleetFileHashFunction PREFIX
Function ${PREFIX}FleetFileHash
  Exch $0
  Push $1
  ${Do}
    StrCpy $1 ""
    ${IfNot} ${FileExists} "$0"
    ${OrIf} ${FileExists} "$0\*.*"
      ${Break}
    ${EndIf}
    Push $0
    Call ${PREFIX}FileSha256
    Pop $1
    ${If} $1 != ""
      ${Break}
    ${EndIf}
    Push $0
    Call ${PREFIX}AskRetry
    Pop $1
    ${If} $1 = 0
      !insertmacro Stop
    ${EndIf}
  ${Loop}
  StrCpy $0 $1
  Pop $1
  Exch $0
FunctionEnd
!macroend

!insertmacro AskRetryFunction ""
!insertmacro AskRetryFunction "un."
!insertmacro FleetFileHashFunction ""
!insertmacro FleetFileHashFunction "un."

; Removes a key and everything in it, if it is there.
!macro DeleteKeyIfPresent ROOT KEY
  ClearErrors
  EnumRegKey $9 ${ROOT} "${KEY}" 0
  ${IfNot} ${Errors}
    DeleteRegKey ${ROOT} "${KEY}"
    !insertmacro StopOnError "Could not remove ${ROOT}\${KEY}."
  ${EndIf}
!macroend

!macro WriteEntry KIND NAME VALUE
  ClearErrors
  WriteReg${KIND} HKLM "${UNINSTALL_KEY}" "${NAME}" `${VALUE}`
  !insertmacro StopOnError "Could not write the uninstall entry HKLM\${UNINSTALL_KEY}."
!macroend

; The fleet is for all users: $APPDATA is then the common data folder (ProgramData).
Function .onInit
  SetShellVarContext all
FunctionEnd

; Used by the finish page and by /MAKECURRENT, for the account that runs the installer.
Function MakeCurrentSaver
  ClearErrors
  ; Windows keeps the short 8.3 form here; a long path works as well.
  WriteRegStr HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE" "$SYSDIR\orvanel.scr"
  WriteRegStr HKCU "${DESKTOP_KEY}" "ScreenSaveActive" "1"
  ${If} ${Errors}
    MessageBox MB_OK|MB_ICONSTOP "Could not make it your screen saver (HKCU\${DESKTOP_KEY})." /SD IDOK
    SetErrorLevel ${EXIT_STOPPED}
    Return
  ${EndIf}
  System::Call 'user32::SystemParametersInfoW(i ${SPI_SETSCREENSAVEACTIVE}, i 1, p 0, i ${SPIF_SENDCHANGE})'
FunctionEnd

Function OpenSaverSettings
  Exec '"$SYSDIR\control.exe" desk.cpl,,@screensaver'
FunctionEnd

; The page gives the focus to "Restart now" whatever the default, where Space would choose
; it: the focus goes with the checked choice.
Function FinishPageShow
  ${If} ${RebootFlag}
    ${NSD_SetFocus} $mui.FinishPage.RebootLater
  ${EndIf}
FunctionEnd

; orvanel.scr in place, or, while it runs (the screen saver, the preview of the screen
; saver settings or its own settings dialog hold the file), beside it with a rename
; scheduled for the next start, as Windows replaces a program in use.
Function PlaceProgram
  SetOverwrite try
  ClearErrors
  File "/oname=$SYSDIR\orvanel.scr" "${SCR}"
  ${If} ${Errors}
    ClearErrors
    File "/oname=${STAGED_SCR}" "${SCR}"
    !insertmacro StopOnError "Could not write ${STAGED_SCR}."
    Rename /REBOOTOK "${STAGED_SCR}" "$SYSDIR\orvanel.scr"
    !insertmacro StopOnError "Could not schedule $SYSDIR\orvanel.scr to be replaced when Windows restarts."
    ; Renamed at once if the old one has gone meanwhile; otherwise Windows must hold the
    ; rename for its next start, which Rename alone does not tell.
    ${If} ${FileExists} "${STAGED_SCR}"
      Push "${STAGED_SCR}"
      Push "$SYSDIR\orvanel.scr"
      Call RenamePending
      Pop $0
      ${If} $0 <> 1
        Delete "${STAGED_SCR}"
        SetRebootFlag false
        MessageBox MB_OK|MB_ICONSTOP "$SYSDIR\orvanel.scr is in use, and Windows refused to replace it when it restarts.$\r$\n$\r$\nClose the screen saver (its preview in the screen saver settings too) and run setup again." /SD IDOK
        !insertmacro Stop
      ${EndIf}
      DetailPrint "orvanel.scr is in use: the new one takes its place when Windows restarts."
    ${EndIf}
  ${Else}
    ; A rename still waiting from an update made while it ran would bring that older
    ; file back at the next start.
    ClearErrors
    Delete "${STAGED_SCR}"
    !insertmacro StopOnError "Could not remove ${STAGED_SCR}, which would replace the new orvanel.scr when Windows restarts."
  ${EndIf}
  SetOverwrite on
FunctionEnd

; Whether the fleet file $R0 ("Ships\Corsair.shp") may be written, the new one's hash
; being $R1: it is absent, or still exactly as an earlier install left it, or already the
; same as the new one (an install that kept no record, say). Anything else is the user's
; work and stays. Sets $R2 to 1 or 0.
Function FleetFileReplaceable
  StrCpy $R2 1
  ${If} ${FileExists} "${FLEET_DIR}\$R0"
    Push "${FLEET_DIR}\$R0"
    Call FleetFileHash
    Pop $R3
    ReadRegStr $R4 HKLM "${FLEET_RECORD_KEY}" $R0
    ${If} $R3 == ""
    ${OrIf} $R3 != $R4
      ${If} $R3 != $R1
        StrCpy $R2 0
      ${EndIf}
    ${EndIf}
  ${EndIf}
FunctionEnd

!macro PlaceFleetFile NAME SOURCE HASH
  StrCpy $R0 "${NAME}"
  StrCpy $R1 "${HASH}"
  Call FleetFileReplaceable
  ${If} $R2 = 1
    ; With AllowSkipFiles off, a file that cannot be written stops setup by itself.
    File "/oname=${FLEET_DIR}\${NAME}" "${SOURCE}"
    ClearErrors
    WriteRegStr HKLM "${FLEET_RECORD_KEY}" "${NAME}" "${HASH}"
    !insertmacro StopOnError "Could not write HKLM\${FLEET_RECORD_KEY}."
  ${Else}
    DetailPrint "Kept ${FLEET_DIR}\${NAME}: it is not as setup placed it."
  ${EndIf}
!macroend

Section "Install"
  ; The uninstaller first: a folder that cannot be written stops the install before
  ; anything is in place, and no entry names an uninstaller that is not there.
  ClearErrors
  CreateDirectory "$INSTDIR"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  !insertmacro StopOnError "Could not write the uninstaller into $INSTDIR."

  ; The entry next, so that whatever a later failure leaves in place can be removed.
  !insertmacro WriteEntry Str "DisplayName" "${PRODUCT}"
  !insertmacro WriteEntry Str "DisplayVersion" "${VERSION}"
  !insertmacro WriteEntry Str "Publisher" "Kestwick"
  !insertmacro WriteEntry Str "DisplayIcon" "$SYSDIR\orvanel.scr,0"
  !insertmacro WriteEntry Str "InstallLocation" "$INSTDIR"
  !insertmacro WriteEntry Str "UninstallString" '"$INSTDIR\Uninstall.exe"'
  !insertmacro WriteEntry Str "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  !insertmacro WriteEntry DWORD "NoModify" 1
  !insertmacro WriteEntry DWORD "NoRepair" 1

  Call PlaceProgram

  ClearErrors
  CreateDirectory "${FLEET_DIR}\Ships"
  CreateDirectory "${FLEET_DIR}\Planets"
  !insertmacro StopOnError "Could not create the fleet folder ${FLEET_DIR}."
  !insertmacro FleetFiles

  ${GetSize} "${FLEET_DIR}" "/S=0K" $0 $1 $2
  ${GetSize} "$INSTDIR" "/S=0K" $1 $2 $3
  IntOp $0 $0 + $1
  IntOp $0 $0 + ${SCR_KB}
  !insertmacro WriteEntry DWORD "EstimatedSize" $0

  ${If} ${RebootFlag}
    SetErrorLevel ${ERROR_SUCCESS_REBOOT_REQUIRED}
  ${EndIf}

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

; Deletes a file that setup put in place; one in use asks to Retry once it is closed.
; Pushes 1 when it is gone, 0 when the user gave up.
Function un.DeleteOrGiveUp
  Exch $0
  Push $1
  ${Do}
    ClearErrors
    Delete "$0"
    ${IfNot} ${Errors}
      StrCpy $1 1
      ${Break}
    ${EndIf}
    Push $0
    Call un.AskRetry
    Pop $1
  ${LoopUntil} $1 = 0
  StrCpy $0 $1
  Pop $1
  Exch $0
FunctionEnd

; The same, where giving up stops the uninstall: the entry stays while anything it lists
; is left.
Function un.DeleteInstalled
  Call un.DeleteOrGiveUp
  Exch $0
  ${If} $0 = 0
    !insertmacro Stop
  ${EndIf}
  Pop $0
FunctionEnd

; orvanel.scr and the screen saver setting that names it go together, before anything
; else: an uninstall that stops on the program in use leaves both, one that stops later (a
; fleet file in use) neither, and never a setting that names a missing file, which leaves
; Windows without a screen saver. Only the running account's setting: other users' hives
; are theirs.
Function un.RemoveProgram
  ReadRegStr $0 HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE"
  ${GetFileName} $0 $1
  ${If} $1 == "orvanel.scr"
    ClearErrors
    DeleteRegValue HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE"
    !insertmacro StopOnError "Could not remove the screen saver setting HKCU\${DESKTOP_KEY}\SCRNSAVE.EXE."
  ${Else}
    StrCpy $0 ""
  ${EndIf}
  Push "$SYSDIR\orvanel.scr"
  Call un.DeleteOrGiveUp
  Pop $1
  ${If} $1 = 0
    ${If} $0 != ""
      WriteRegStr HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE" $0
    ${EndIf}
    !insertmacro Stop
  ${EndIf}
FunctionEnd

; The recorded fleet files that are still exactly as installed go; a changed one stays
; as the user's own, and so does everything else in the folder.
Function un.RemoveFleet
  ${Do}
    EnumRegValue $0 HKLM "${FLEET_RECORD_KEY}" 0
    ${If} $0 == ""
      ${Break}
    ${EndIf}
    ReadRegStr $1 HKLM "${FLEET_RECORD_KEY}" $0
    Push "${FLEET_DIR}\$0"
    Call un.FleetFileHash
    Pop $2
    ${If} $2 != ""
    ${AndIf} $2 == $1
      Push "${FLEET_DIR}\$0"
      Call un.DeleteInstalled
    ${ElseIf} $2 != ""
      DetailPrint "Kept ${FLEET_DIR}\$0: it is not as setup placed it."
    ${EndIf}
    ClearErrors
    DeleteRegValue HKLM "${FLEET_RECORD_KEY}" $0
    !insertmacro StopOnError "Could not remove $0 from HKLM\${FLEET_RECORD_KEY}."
  ${Loop}
  !insertmacro DeleteKeyIfPresent HKLM "${FLEET_RECORD_KEY}"
  DeleteRegKey /ifempty HKLM "${PRODUCT_KEY}"
  DeleteRegKey /ifempty HKLM "Software\Kestwick"
FunctionEnd

; Removes a folder setup made once nothing is left in it; one that holds the user's
; files stays. An empty one in use (a prompt's current folder) goes at the next start.
Function un.RemoveFolderIfEmpty
  Exch $0
  Push $1
  Push $2
  ${If} ${FileExists} "$0\*.*"
    FindFirst $1 $2 "$0\*"
    ${Do}
      ${If} $2 != "."
      ${AndIf} $2 != ".."
        ${Break}
      ${EndIf}
      FindNext $1 $2
    ${Loop}
    FindClose $1
    ${If} $2 == ""
      ClearErrors
      RMDir /REBOOTOK "$0"
      !insertmacro StopOnError "Could not remove the folder $0."
    ${EndIf}
  ${EndIf}
  Pop $2
  Pop $1
  Pop $0
FunctionEnd

Function un.RemoveSettings
  !insertmacro DeleteKeyIfPresent HKCU "${SETTINGS_KEY}"
  DeleteRegKey /ifempty HKCU "Software\Kestwick"
FunctionEnd

Section "Uninstall"
  ; orvanel.scr first: while it runs, the uninstall stops with everything in place.
  Call un.RemoveProgram
  Push "${STAGED_SCR}"
  Call un.DeleteInstalled

  Call un.RemoveFleet
  Push "${FLEET_DIR}\Ships"
  Call un.RemoveFolderIfEmpty
  Push "${FLEET_DIR}\Planets"
  Call un.RemoveFolderIfEmpty
  Push "${FLEET_DIR}"
  Call un.RemoveFolderIfEmpty

  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/REMOVESETTINGS" $1
  ${IfNot} ${Errors}
    Call un.RemoveSettings
  ${Else}
    ClearErrors
    ${GetOptions} $0 "/KEEPSETTINGS" $1
    ${If} ${Errors}
      ${If} ${Cmd} `MessageBox MB_YESNO|MB_ICONQUESTION "Remove your ${PRODUCT} settings too?" /SD IDNO IDYES`
        Call un.RemoveSettings
      ${EndIf}
    ${EndIf}
  ${EndIf}

  ; The uninstaller runs from a copy of itself unless started with _?=; run in place, it
  ; and its folder go at the next start.
  ClearErrors
  Delete /REBOOTOK "$INSTDIR\Uninstall.exe"
  !insertmacro StopOnError "Could not remove $INSTDIR\Uninstall.exe."
  ${If} ${FileExists} "$INSTDIR\Uninstall.exe"
    RMDir /REBOOTOK "$INSTDIR"
  ${Else}
    Push "$INSTDIR"
    Call un.RemoveFolderIfEmpty
  ${EndIf}

  !insertmacro DeleteKeyIfPresent HKLM "${UNINSTALL_KEY}"

  ${If} ${RebootFlag}
    SetErrorLevel ${ERROR_SUCCESS_REBOOT_REQUIRED}
  ${EndIf}
SectionEnd
