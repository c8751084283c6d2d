# cmake --install puts each plug-in where its hosts look, and sets up the preset folder.

foreach(format IN LISTS lumora_formats)
    get_target_property(bundle Lumora_${format} JUCE_PLUGIN_ARTEFACT_FILE)
    install(CODE "set(bundle_${format} [[$<GENEX_EVAL:${bundle}>]])")
endforeach()

install(CODE "
    set(formats ${lumora_formats})
    set(system ${CMAKE_SYSTEM_NAME})
    set(default_preset [[${PROJECT_SOURCE_DIR}/resources/Default.qlp]])")
install(SCRIPT "${CMAKE_CURRENT_LIST_DIR}/InstallScript.cmake")
