# Debian's JUCE takes zlib, libpng and libjpeg from the system, where a JUCE checkout brings its own.

find_package(JUCE CONFIG REQUIRED)

get_target_property(juce_modules juce_core INTERFACE_JUCE_MODULE_PATH)
target_include_directories(lumora_juce SYSTEM INTERFACE "${juce_modules}")

if(MINGW)
    include(cmake/mingw/NoImageCodecs.cmake)
else()
    find_package(PNG REQUIRED)
    find_package(JPEG REQUIRED)
    target_link_libraries(lumora_juce INTERFACE PNG::PNG JPEG::JPEG)
endif()
