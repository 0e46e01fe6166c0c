; Whether Windows will rename one file to another when it next starts, as
; `Rename /REBOOTOK` asks it to:
;   Push from / Push to / Call RenamePending / Pop result (1 or 0)
; Rename does not say whether Windows accepted the rename (it may refuse without the
; right to change the list): the session manager's list of renames for the next start,
; PendingFileRenameOperations, is the one place that tells. It holds pairs of NT paths,
; "\??\C:\from" then "!\??\C:\to" (the "!" when the rename replaces a file), or "" as the
; second for a file to delete; the pair that counts is the last one for the file.

; HKEY_LOCAL_MACHINE as a 64-bit handle: the 32-bit value sign-extended.
!define /ifndef HKEY_LOCAL_MACHINE_HANDLE -2147483646
!define /ifndef RRF_RT_REG_MULTI_SZ 0x20
!define SESSION_MANAGER_KEY "System\CurrentControlSet\Control\Session Manager"

; The list into BUFFER, of $3 bytes (or only its size into $3, with BUFFER 0); $5 is 0 when
; it is there as a list.
!macro ReadPendingRenames BUFFER
  System::Call 'advapi32::RegGetValueW(p ${HKEY_LOCAL_MACHINE_HANDLE}, w "${SESSION_MANAGER_KEY}", w "PendingFileRenameOperations", i ${RRF_RT_REG_MULTI_SZ}, p 0, p ${BUFFER}, *i r3r3) i .r5'
!macroend

; The name at $4 into REGISTER (r6 for $6, as the System plug-in names it), and $4 on to
; the next one.
!macro NextPendingName REGISTER
  System::Call 'kernel32::lstrlenW(p r4) i .r5'
  System::Call 'kernel32::lstrcpynW(w .${REGISTER}, p r4, i ${NSIS_MAX_STRLEN})'
  IntOp $5 $5 + 1
  IntOp $5 $5 * 2
  IntPtrOp $4 $4 + $5
!macroend

Function RenamePending
  Exch $1 ; the destination in, the answer out
  Exch
  Exch $0 ; the source
  Push $2 ; the list
  Push $3 ; its size in bytes, then its end
  Push $4 ; where the next name starts
  Push $5 ; a name's length in characters
  Push $6 ; a pair's source
  Push $7 ; a pair's destination
  Push $8 ; the answer so far
  StrCpy $8 0
  StrCpy $3 0
  !insertmacro ReadPendingRenames 0
  ${If} $5 = 0
  ${AndIf} $3 > 0
    System::Alloc $3
    Pop $2
    !insertmacro ReadPendingRenames r2
    ${If} $5 = 0
      StrCpy $4 $2
      IntPtrOp $3 $2 + $3
      ${Do}
        ${If} $4 P>= $3
          ${Break}
        ${EndIf}
        !insertmacro NextPendingName r6
        ; The list ends with an empty name, past which no pair begins.
        ${If} $6 == ""
          ${Break}
        ${EndIf}
        StrCpy $7 ""
        ${If} $4 P< $3
          !insertmacro NextPendingName r7
        ${EndIf}
        ${If} $6 == "\??\$0"
          ${If} $7 == "!\??\$1"
          ${OrIf} $7 == "\??\$1"
            StrCpy $8 1
          ${Else}
            StrCpy $8 0
          ${EndIf}
        ${EndIf}
      ${Loop}
    ${EndIf}
    System::Free $2
  ${EndIf}
  StrCpy $1 $8
  Pop $8
  Pop $7
  Pop $6
  Pop $5
  Pop $4
  Pop $3
  Pop $2
  Pop $0
  Exch $1
FunctionEnd
