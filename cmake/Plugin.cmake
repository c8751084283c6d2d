# The plug-in's identity and formats. The library Lumora holds all the code; each format wraps it in a module.

set(lumora_formats VST3)

if(APPLE)
    list(APPEND lumora_formats AU)
elseif(WIN32 AND LUMORA_AAX_SDK_DIR)
    juce_set_aax_sdk_path("${LUMORA_AAX_SDK_DIR}")
    list(APPEND lumora_formats AAX)
endif()

juce_add_plugin(Lumora
    FORMATS ${lumora_formats}
    PRODUCT_NAME QuillsongLumora
    PLUGIN_NAME Lumora
    DESCRIPTION Lumora
    COMPANY_NAME Quillsong
    PLUGIN_MANUFACTURER_CODE QLSG
    PLUGIN_CODE lumo
    BUNDLE_ID com.quillsong.lumora
    VST3_CATEGORIES Fx Reverb
    AU_MAIN_TYPE kAudioUnitType_Effect
    AU_EXPORT_PREFIX QuillsongLumoraAU
    AAX_IDENTIFIER com.quillsong.lumora
    AAX_CATEGORY AAX_ePlugInCategory_Reverb)

juce_add_binary_data(lumora_resources SOURCES "${PROJECT_SOURCE_DIR}/resources/OpenSans-Regular.ttf")

target_link_libraries(Lumora PRIVATE lumora_juce lumora_engine lumora_resources)
target_compile_definitions(Lumora INTERFACE $<TARGET_PROPERTY:lumora_juce,INTERFACE_COMPILE_DEFINITIONS>)
lumora_share_juce(Lumora lumora_plugin)

get_target_property(lumora_vst3_bundle Lumora_VST3 JUCE_PLUGIN_ARTEFACT_FILE)
set(lumora_vst3_bundle "$<GENEX_EVAL:${lumora_vst3_bundle}>")

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    # Any further exported symbol could clash with the host's, or keep the module from ever being unloaded.
    target_link_options(Lumora_VST3 PRIVATE "LINKER:--version-script=${CMAKE_CURRENT_LIST_DIR}/vst3-exports.map")
endif()
