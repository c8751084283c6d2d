# Debian has neither libpng nor libjpeg for MinGW. Lumora decodes no image, so this build goes without them:
# JUCE compiles against the host's headers, and the functions that it refers to are left as traps.

set(headers "${PROJECT_BINARY_DIR}/codec-headers")
file(GLOB png_headers /usr/include/libpng16/*.h)
file(COPY ${png_headers} /usr/include/jpeglib.h /usr/include/jmorecfg.h /usr/include/jerror.h /usr/include/jpegint.h
    /usr/include/x86_64-linux-gnu/jconfig.h DESTINATION "${headers}")

add_library(lumora_no_codecs STATIC "${CMAKE_CURRENT_LIST_DIR}/NoImageCodecs.c")

target_include_directories(lumora_juce SYSTEM INTERFACE "${headers}")
target_compile_definitions(lumora_juce INTERFACE JUCE_INCLUDE_PNGLIB_CODE=0 JUCE_INCLUDE_JPEGLIB_CODE=0)
target_link_libraries(lumora_juce INTERFACE lumora_no_codecs)
