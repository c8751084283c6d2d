# Runs at install time, so that the home folder is that of whoever installs.
# The preset folders must be those of source/processor/Platform.cpp.

if(system STREQUAL "Windows")
    if(CMAKE_HOST_WIN32)
        set(common_files "C:/Program Files/Common Files")
    elseif(DEFINED ENV{WINEPREFIX})
        set(common_files "$ENV{WINEPREFIX}/drive_c/Program Files/Common Files")
    else()
        message(FATAL_ERROR "Set WINEPREFIX to the Windows that this cross-build should go into.")
    endif()

    set(folder_VST3 "${common_files}/VST3")
    set(folder_AAX "${common_files}/Avid/Audio/Plug-Ins")
    set(presets "${common_files}/Quillsong/Lumora/Presets")
elseif(system STREQUAL "Darwin")
    set(folder_VST3 "/Library/Audio/Plug-Ins/VST3")
    set(folder_AU "/Library/Audio/Plug-Ins/Components")
    set(presets "/Library/Audio/Presets/Quillsong/Lumora")
else()
    set(data_home "$ENV{XDG_DATA_HOME}")

    if(NOT data_home MATCHES "^/")
        set(data_home "$ENV{HOME}/.local/share")
    endif()

    set(folder_VST3 "$ENV{HOME}/.vst3")
    set(presets "${data_home}/Quillsong/Lumora/Presets")
endif()

foreach(format ${formats})
    file(INSTALL "${bundle_${format}}" DESTINATION "${folder_${format}}" USE_SOURCE_PERMISSIONS)
endforeach()

file(INSTALL "${default_preset}" DESTINATION "${presets}/Factory")
file(INSTALL DESTINATION "${presets}/User" TYPE DIRECTORY FILES "")

# On Windows and macOS an administrator installs, but every user must be able to save.
if(CMAKE_HOST_WIN32)
    execute_process(COMMAND icacls "${presets}/User" /grant "*S-1-5-32-545:(OI)(CI)M") # the group Users
elseif(CMAKE_HOST_APPLE)
    execute_process(COMMAND chmod 1777 "$ENV{DESTDIR}${presets}/User")
endif()
