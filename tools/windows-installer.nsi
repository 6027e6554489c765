; The Windows installer: tirafon's folder from tools/windows.sh (STAGE, its files named one by one
; in FILES), a Start-menu entry and an uninstaller; for all users when run with administrator
; rights, else for the current user, as Windows programs do (/AllUsers or /CurrentUser choose;
; /S installs silently, /D=folder names the folder). An upgrade goes where the installed copy is.
; The installer notes every file and folder it makes in INSTALLED_LIST; the uninstaller removes
; those and nothing else, so a folder the user keeps other files in stays with them.
; makensis -DVERSION=… -DSTAGE=… -DFILES=… -DDEPTH=… -DSIZE_KB=… -DICON=… -DOUTFILE=… tools/windows-installer.nsi
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestSupportedOS Win10
ManifestDPIAware true
ManifestDPIAwareness "PerMonitorV2,System"

!define APP "tirafon"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP}"
!define INSTALLED_LIST "installierte-dateien.txt"
!define WINDOW_TITLE "  TIRAFON"
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_INSTDIR "${APP}"
; the folder and the mode of the installed copy, for an upgrade
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_USE_PROGRAMFILES64
!include MultiUser.nsh
!include MUI2.nsh
!include LogicLib.nsh
!include WinVer.nsh

Name "${APP} ${VERSION}"
OutFile "${OUTFILE}"
BrandingText "${APP} ${VERSION}"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1031 "ProductName" "${APP}"
VIAddVersionKey /LANG=1031 "FileDescription" "${APP} ${VERSION} installieren"
VIAddVersionKey /LANG=1031 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "LegalCopyright" "(c) 2026 die tirafon-Entwickler, MIT-Lizenz"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE"
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE AskForForeignFolder
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

; Waits while a tirafon runs: files in use cannot be replaced or removed. Silently, it gives up.
!macro WaitForProgram un
Function ${un}WaitForProgram
    retry:
    System::Call 'user32::FindWindowW(p 0, w "${WINDOW_TITLE}") p .r1'
    ${If} $1 != 0
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "tirafon läuft noch. Bitte beenden Sie es und wählen Sie dann „Wiederholen“." /SD IDCANCEL IDRETRY retry
        SetErrorLevel 3
        Quit
    ${EndIf}
FunctionEnd
!macroend
!insertmacro WaitForProgram ""
!insertmacro WaitForProgram "un."

; Removes what INSTALLED_LIST in $INSTDIR names: the files, then the folders the installer made,
; where they are empty (a folder's subfolders are listed after it: DEPTH rounds empty them all).
; A line that leaves the folder (an absolute path, "..") is not followed.
!macro RemoveInstalled un
Function ${un}RemoveInstalled
    Push $0
    Push $1
    Push $2
    Push $3
    StrCpy $3 0
    ${Do}
        ClearErrors
        FileOpen $0 "$INSTDIR\${INSTALLED_LIST}" r
        ${If} ${Errors}
            ${Break}
        ${EndIf}
        ${Do}
            FileRead $0 $1
            ${If} ${Errors}
                ${Break}
            ${EndIf}
            ${TrimNewLine} $1
            ${If} $1 == ""
            ${OrIf} $1 == "${INSTALLED_LIST}"
                ${Continue}
            ${EndIf}
            ${StrContains} $2 ".." $1
            ${IfThen} $2 != "" ${|} ${Continue} ${|}
            ${StrContains} $2 ":" $1
            ${IfThen} $2 != "" ${|} ${Continue} ${|}
            StrCpy $2 $1 1
            ${IfThen} $2 == "\" ${|} ${Continue} ${|}
            StrCpy $2 $1 "" -1
            ${If} $2 == "\"
                ${If} $3 > 0
                    RMDir "$INSTDIR\$1"
                ${EndIf}
            ${ElseIf} $3 == 0
                Delete "$INSTDIR\$1"
            ${EndIf}
        ${Loop}
        FileClose $0
        IntOp $3 $3 + 1
    ${LoopUntil} $3 > ${DEPTH}
    Delete "$INSTDIR\${INSTALLED_LIST}"
    Pop $3
    Pop $2
    Pop $1
    Pop $0
FunctionEnd
!macroend

; ${TrimNewLine} VAR: the line without its line end
!macro TrimNewLine var
    ${Do}
        StrCpy $R9 ${var} 1 -1
        ${If} $R9 == "$\r"
        ${OrIf} $R9 == "$\n"
            StrCpy ${var} ${var} -1
        ${Else}
            ${Break}
        ${EndIf}
    ${Loop}
!macroend
!define TrimNewLine "!insertmacro TrimNewLine"

; ${StrContains} RESULT NEEDLE HAYSTACK: RESULT is NEEDLE if HAYSTACK holds it, else empty
!macro StrContains result needle haystack
    Push $R8
    Push $R7
    StrCpy ${result} ""
    StrLen $R7 "${needle}"
    StrCpy $R8 0
    ${Do}
        StrCpy $R9 "${haystack}" $R7 $R8
        ${If} $R9 == ""
            ${Break}
        ${ElseIf} $R9 == "${needle}"
            StrCpy ${result} "${needle}"
            ${Break}
        ${EndIf}
        IntOp $R8 $R8 + 1
    ${Loop}
    Pop $R7
    Pop $R8
!macroend
!define StrContains "!insertmacro StrContains"

!insertmacro RemoveInstalled ""
!insertmacro RemoveInstalled "un."

; $0: "1" if $INSTDIR holds anything but an earlier tirafon
Function IsForeignFolder
    StrCpy $0 0
    ${If} ${FileExists} "$INSTDIR\${INSTALLED_LIST}"
    ${OrIf} ${FileExists} "$INSTDIR\tirafon.exe"
        Return
    ${EndIf}
    ClearErrors
    FindFirst $1 $2 "$INSTDIR\*"
    ${DoUntil} ${Errors}
        ${If} $2 != "."
        ${AndIf} $2 != ".."
        ${AndIf} $2 != ""
            StrCpy $0 1
            ${Break}
        ${EndIf}
        FindNext $1 $2
    ${Loop}
    FindClose $1
FunctionEnd

; Before installing into a folder that holds other things: the user's word (silently: yes, as
; the command line chose the folder).
Function AskForForeignFolder
    Call IsForeignFolder
    ${If} $0 == 1
        MessageBox MB_YESNO|MB_ICONEXCLAMATION|MB_DEFBUTTON2 "Der Ordner „$INSTDIR“ ist nicht leer und enthält kein tirafon.$\r$\n$\r$\ntirafon trotzdem dorthin installieren? Beim Deinstallieren entfernt es nur seine eigenen Dateien." /SD IDYES IDYES +2
        Abort
    ${EndIf}
FunctionEnd

Function .onInit
    ${IfNot} ${AtLeastWin10}
        MessageBox MB_OK|MB_ICONSTOP "tirafon braucht Windows 10 oder neuer." /SD IDOK
        SetErrorLevel 4
        Quit
    ${EndIf}
    ; a folder given with /D= wins over the default and over the installed copy's
    StrCpy $9 $INSTDIR
    !insertmacro MULTIUSER_INIT
    ${If} $9 != ""
        StrCpy $INSTDIR $9
    ${EndIf}
    Call WaitForProgram
FunctionEnd

Function un.onInit
    ; the uninstaller works on the folder it is in, whatever the registry names
    StrCpy $9 $INSTDIR
    !insertmacro MULTIUSER_UNINIT
    StrCpy $INSTDIR $9
    Call un.WaitForProgram
FunctionEnd

; Files one by one, each noted in the list ($8 is its handle) once it is there.
!macro InstallFile name
    File "/oname=$INSTDIR\${name}" "${STAGE}\${name}"
    FileWrite $8 "${name}$\r$\n"
!macroend
; A folder, noted only if the installer makes it.
!macro InstallFolder name
    ${IfNot} ${FileExists} "$INSTDIR\${name}\*"
        CreateDirectory "$INSTDIR\${name}"
        FileWrite $8 "${name}\$\r$\n"
    ${EndIf}
!macroend

Section
    ${If} ${Silent}
        Call AskForForeignFolder
    ${EndIf}
    ; an earlier version's files first: what this one no longer has would stay for ever
    Call RemoveInstalled
    CreateDirectory "$INSTDIR"
    FileOpen $8 "$INSTDIR\${INSTALLED_LIST}" w
    !include "${FILES}"
    FileWrite $8 "uninstall.exe$\r$\n"
    FileClose $8
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortCut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\tirafon.exe"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${APP}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tirafon.exe"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "die tirafon-Entwickler"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    Call un.RemoveInstalled
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR" ; only when nothing else is left in it
    ; the Start-menu entry and the registration only where they are this copy's
    ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 == $INSTDIR
        Delete "$SMPROGRAMS\${APP}.lnk"
        DeleteRegKey SHCTX "${UNINSTALL_KEY}"
    ${EndIf}
SectionEnd
