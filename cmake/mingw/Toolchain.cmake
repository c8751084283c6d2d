# Cross-builds for Windows x64 on Debian, with the tests running under Wine.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_MODULE_LINKER_FLAGS_INIT -static)
set(CMAKE_CROSSCOMPILING_EMULATOR wine)

file(GLOB debian_juce /usr/lib/x86_64-linux-gnu/cmake/JUCE-*)
set(JUCE_DIR "${debian_juce}" CACHE PATH "")

# Where a program under Wine finds this machine's files.
set(lumora_root_drive Z:)
