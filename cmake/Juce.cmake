# Finds JUCE, and gathers in lumora_juce what every target that compiles its modules needs.

add_library(lumora_juce INTERFACE)

if(LUMORA_JUCE_DIR)
    add_subdirectory("${LUMORA_JUCE_DIR}" JUCE EXCLUDE_FROM_ALL)
else()
    include(cmake/DebianJuce.cmake)
endif()

target_link_libraries(lumora_juce INTERFACE juce::juce_audio_processors)
target_compile_definitions(lumora_juce INTERFACE
    JUCE_DISABLE_JUCE_VERSION_PRINTING=1
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_MODAL_LOOPS_PERMITTED=1 # lets the tests and the host turn the message loop; the plug-in never does
    JUCE_USE_CURL=0
    JUCE_VST3_CAN_REPLACE_VST2=0
    JUCE_WEB_BROWSER=0)

# Makes an interface through which other targets use a library that has JUCE compiled in, without compiling it again.
function(lumora_share_juce library interface)
    add_library(${interface} INTERFACE)
    target_link_libraries(${interface} INTERFACE ${library})
    target_compile_definitions(${interface} INTERFACE $<TARGET_PROPERTY:${library},COMPILE_DEFINITIONS>)
    target_include_directories(${interface} INTERFACE $<TARGET_PROPERTY:${library},INCLUDE_DIRECTORIES>)
endfunction()
