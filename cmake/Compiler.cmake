set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_MSVC_RUNTIME_LIBRARY "MultiThreaded$<$<CONFIG:Debug>:Debug>")

if(MSVC)
    add_compile_options(/fp:precise)
    set(lumora_warnings /W4 $<$<BOOL:${LUMORA_WARNINGS_AS_ERRORS}>:/WX>)
else()
    # The sound depends on each operation being rounded on its own: no fused multiply-add, and never fast-math.
    add_compile_options(-ffp-contract=off -fno-trapping-math)
    set(lumora_warnings -Wall -Wextra -Wpedantic -Wshadow -Wconversion $<$<BOOL:${LUMORA_WARNINGS_AS_ERRORS}>:-Werror>)
endif()

# Adds sources of our own. JUCE's modules compile into the same targets, and are not held to our warnings.
function(lumora_add_sources target)
    target_sources(${target} PRIVATE ${ARGN})
    set_source_files_properties(${ARGN} PROPERTIES COMPILE_OPTIONS "${lumora_warnings}")
endfunction()
