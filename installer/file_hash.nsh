; A file's SHA-256, for the installer and the uninstaller alike:
;   Push path / Call FileSha256 (or un.FileSha256) / Pop hash
; The hash is 64 lowercase hex digits, as CMake's file(SHA256) writes it; it is empty when
; the file cannot be opened or read (absent, locked, a folder).
;
; NSIS has no hash of its own. Windows' CNG (bcrypt.dll, Vista and later, and Wine)
; computes it through the System plug-in; the CryptoAPI would do as well but is the
; deprecated road. The file is read in blocks, so a picture of any size costs 64 KiB.

!define /ifndef FILE_HASH_BLOCK 65536
!define /ifndef GENERIC_READ 0x80000000
!define /ifndef FILE_SHARE_READ 1
!define /ifndef OPEN_EXISTING 3
!define /ifndef SHA256_BYTES 32
!define /ifndef CRYPT_STRING_HEXRAW_NOCRLF 0x4000000c

!macro FileSha256Function PREFIX
Function ${PREFIX}FileSha256
  Exch $0 ; the path in, the hash out
  Push $1 ; the file
  Push $2 ; the algorithm
  Push $3 ; the hash object
  Push $4 ; the block buffer
  Push $5 ; bytes read
  Push $6 ; a call's result
  Push $7 ; whether every block was read
  System::Call 'kernel32::CreateFileW(w r0, i ${GENERIC_READ}, i ${FILE_SHARE_READ}, p 0, i ${OPEN_EXISTING}, i 0, p 0) p .r1'
  StrCpy $0 ""
  ${If} $1 P<> -1
    System::Call 'bcrypt::BCryptOpenAlgorithmProvider(*p .r2, w "SHA256", p 0, i 0) i .r6'
    ${If} $6 = 0
      System::Call 'bcrypt::BCryptCreateHash(p r2, *p .r3, p 0, i 0, p 0, i 0, i 0) i .r6'
      ${If} $6 = 0
        System::Alloc ${FILE_HASH_BLOCK}
        Pop $4
        StrCpy $7 0
        ${Do}
          System::Call 'kernel32::ReadFile(p r1, p r4, i ${FILE_HASH_BLOCK}, *i .r5, p 0) i .r6'
          ${If} $6 = 0
            ${Break}
          ${ElseIf} $5 = 0
            StrCpy $7 1
            ${Break}
          ${EndIf}
          System::Call 'bcrypt::BCryptHashData(p r3, p r4, i r5, i 0) i .r6'
          ${If} $6 <> 0
            ${Break}
          ${EndIf}
        ${Loop}
        ${If} $7 = 1
          System::Call 'bcrypt::BCryptFinishHash(p r3, p r4, i ${SHA256_BYTES}, i 0) i .r6'
          ${If} $6 = 0
            System::Call 'crypt32::CryptBinaryToStringW(p r4, i ${SHA256_BYTES}, i ${CRYPT_STRING_HEXRAW_NOCRLF}, w .r0, *i ${NSIS_MAX_STRLEN}) i .r6'
            ${If} $6 = 0
              StrCpy $0 ""
            ${EndIf}
          ${EndIf}
        ${EndIf}
        System::Free $4
        System::Call 'bcrypt::BCryptDestroyHash(p r3)'
      ${EndIf}
      System::Call 'bcrypt::BCryptCloseAlgorithmProvider(p r2, i 0)'
    ${EndIf}
    System::Call 'kernel32::CloseHandle(p r1)'
  ${EndIf}
  Pop $7
  Pop $6
  Pop $5
  Pop $4
  Pop $3
  Pop $2
  Pop $1
  Exch $0
FunctionEnd
!macroend
