; The Windows player's installer: ddz-counter for the current user alone, without administrator
; rights, in %LOCALAPPDATA%\Programs\ddz-counter\, with a Start-menu shortcut (a desktop one when
; asked), and an uninstaller registered under the user's Uninstall key so that Apps & features
; lists it. Installing over an earlier version replaces the programs and nothing else; the
; uninstaller removes what was installed and keeps the player's settings, journal and log unless
; the player ticks their removal.
;
; makensis is given VERSION, PUBLISHER, COPYRIGHT, STAGE (the folder holding the files to
; install), ICON and OUTFILE. Silent use: setup.exe /S [/DESKTOP] installs (with the desktop
; shortcut); uninstall.exe /S [/REMOVEDATA] removes (with the player's files).
; A 64-bit installer for 64-bit programs (Wine's wine64 runs it too).
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel user
SetCompressor /SOLID lzma

!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh
!include Sections.nsh

!define PRODUCT "ddz-counter"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
; The counter's main window, found to close a running counter before its files are replaced.
!define COUNTER_CLASS "DdzCounterSceneWindow"
!define COUNTER_CAPTION "VexoMain"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
; Over an earlier installation: where that one went.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_WELCOMEPAGE_TEXT "$(WelcomeText)"
!define MUI_FINISHPAGE_RUN "$INSTDIR\ddz-counter.exe"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\README.txt"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES

; The first is the one for a system in any other language.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "SimpChinese"

LangString WelcomeText ${LANG_ENGLISH} "Setup will install ${PRODUCT} ${VERSION}, a card counter for Dou Di Zhu, for you alone: in a folder of your own, without administrator rights.$\r$\n$\r$\nA counter that is running will be closed first. Your settings and your record of deals are kept.$\r$\n$\r$\nClick Next to continue."
LangString WelcomeText ${LANG_SIMPCHINESE} "安装程序将为你一人安装斗地主记牌器 ${PRODUCT} ${VERSION}：装在你自己的文件夹中，无需管理员权限。$\r$\n$\r$\n正在运行的记牌器会先被关闭。你的设置和牌局记录会保留。$\r$\n$\r$\n单击“下一步”继续。"
LangString SectionProgram ${LANG_ENGLISH} "ddz-counter and its Start-menu shortcut"
LangString SectionProgram ${LANG_SIMPCHINESE} "记牌器及其开始菜单快捷方式"
LangString SectionDesktop ${LANG_ENGLISH} "A shortcut on the desktop"
LangString SectionDesktop ${LANG_SIMPCHINESE} "桌面快捷方式"
LangString SectionUnProgram ${LANG_ENGLISH} "ddz-counter and its shortcuts"
LangString SectionUnProgram ${LANG_SIMPCHINESE} "记牌器及其快捷方式"
LangString SectionPlayerData ${LANG_ENGLISH} "Also my settings, my record of deals and the log"
LangString SectionPlayerData ${LANG_SIMPCHINESE} "同时删除我的设置、牌局记录和日志"
LangString CounterRunning ${LANG_ENGLISH} "ddz-counter is running. It will be closed (its window places are kept)."
LangString CounterRunning ${LANG_SIMPCHINESE} "记牌器正在运行，将被关闭（窗口位置会保留）。"
LangString CounterStaysOpen ${LANG_ENGLISH} "ddz-counter did not close. Close it, then try again."
LangString CounterStaysOpen ${LANG_SIMPCHINESE} "记牌器未能关闭。请先关闭它，然后重试。"

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "${PRODUCT} ${VERSION} setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "${COPYRIGHT}"

; A running counter holds its program file: it is asked to close as its close button would (its
; places written, its deal kept) before its files are replaced or removed. Told first when someone
; watches; quits the setup when the counter will not go.
!macro CLOSE_RUNNING_COUNTER un
Function ${un}CloseRunningCounter
  FindWindow $0 "${COUNTER_CLASS}" "${COUNTER_CAPTION}"
  ${If} $0 == 0
    Return
  ${EndIf}
  MessageBox MB_OKCANCEL|MB_ICONINFORMATION "$(CounterRunning)" /SD IDOK IDOK close
  Quit
close:
  SendMessage $0 ${WM_CLOSE} 0 0 /TIMEOUT=5000
  ${For} $1 1 50
    Sleep 200
    FindWindow $0 "${COUNTER_CLASS}" "${COUNTER_CAPTION}"
    ${IfThen} $0 == 0 ${|} ${ExitFor} ${|}
  ${Next}
  ${If} $0 != 0
    MessageBox MB_OK|MB_ICONSTOP "$(CounterStaysOpen)" /SD IDOK
    Quit
  ${EndIf}
  ; The window goes a little before the process lets go of its file.
  Sleep 1000
FunctionEnd
!macroend
!insertmacro CLOSE_RUNNING_COUNTER ""
!insertmacro CLOSE_RUNNING_COUNTER "un."

Section "!$(SectionProgram)" SecProgram
  SectionIn RO
  Call CloseRunningCounter
  SetOutPath "$INSTDIR"
  File "${STAGE}/ddz-counter.exe"
  File "${STAGE}/ddz-table.exe"
  File "${STAGE}/ddz-track.exe"
  File "${STAGE}/README.txt"
  File "${STAGE}/LICENSE.txt"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\ddz-counter.exe" "" \
    "$INSTDIR\ddz-counter.exe" 0

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\ddz-counter.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ; In KiB, as Apps & features shows it.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

Section /o "$(SectionDesktop)" SecDesktop
  CreateShortCut "$DESKTOP\${PRODUCT}.lnk" "$INSTDIR\ddz-counter.exe" "" \
    "$INSTDIR\ddz-counter.exe" 0
SectionEnd

Function .onInit
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/DESKTOP" $R1
  ${IfNot} ${Errors}
    !insertmacro SelectSection ${SecDesktop}
  ${EndIf}
FunctionEnd

; Only what the installer put there: the folder may hold the player's settings, and a player may
; have chosen a folder that holds other things too.
Section "!un.$(SectionUnProgram)" SecUnProgram
  SectionIn RO
  Call un.CloseRunningCounter
  Delete "$INSTDIR\ddz-counter.exe"
  Delete "$INSTDIR\ddz-table.exe"
  Delete "$INSTDIR\ddz-track.exe"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\uninstall.exe"
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  Delete "$DESKTOP\${PRODUCT}.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd

; The settings beside the program (a folder the player can write to keeps them there), the
; journal of deals and the settings under %APPDATA%, the log under %LOCALAPPDATA%.
Section /o "un.$(SectionPlayerData)" SecUnPlayerData
  Delete "$INSTDIR\DDZsetup.qrt"
  Delete "$INSTDIR\ddz-counter.conf"
  RMDir /r "$APPDATA\${PRODUCT}"
  RMDir /r "$LOCALAPPDATA\${PRODUCT}"
SectionEnd

; The folder itself only once nothing is left in it.
Section "-un.Folder"
  RMDir "$INSTDIR"
SectionEnd

Function un.onInit
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/REMOVEDATA" $R1
  ${IfNot} ${Errors}
    !insertmacro SelectSection ${SecUnPlayerData}
  ${EndIf}
FunctionEnd
