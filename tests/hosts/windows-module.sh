#!/usr/bin/env bash
# windows-module.sh MODULE OBJDUMP BUILD: the module offers a VST3's entry points, needs nothing that Windows lacks,
# and installs where Windows' hosts look.
source "$(dirname "$0")/common.sh"
module=$1 objdump=$2 build=$3
"$objdump" -p "$module" >headers

exports=$(sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/s/.*\] \([^ ]*\)$/\1/p' headers | tail -n +2 | xargs)
[[ $exports == "ExitDll GetPluginFactory InitDll" ]] || fail "exports $exports"

imports=$(sed -n 's/.*DLL Name: //p' headers)
[[ -n $imports ]] || fail "found no imports"

system='advapi32|comctl32|comdlg32|dwmapi|dxgi|gdi32|imm32|kernel32|msvcrt|ole32|oleaut32|shell32|shlwapi|user32|version'
! grep -viE "^($system|wininet|winmm|ws2_32|wsock32)\.dll$" <<<"$imports" || fail "imports the DLLs above"

WINEPREFIX=$HOME cmake --install "$build"
cd "drive_c/Program Files/Common Files"
cmp "$module" VST3/QuillsongLumora.vst3/Contents/x86_64-win/QuillsongLumora.vst3
[[ -f Quillsong/Lumora/Presets/Factory/Default.qlp && -d Quillsong/Lumora/Presets/User ]] || fail "no preset folders"
