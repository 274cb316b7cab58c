# Code that is generated from the entity definitions.

set(TARVO_GENERATED ${CMAKE_BINARY_DIR}/generated)

# Generates one side (shared, client or server) below TARVO_GENERATED/<side> and lists its files in <result>.
function(tarvo_entity_sources result side)
    set(definitions ${PROJECT_SOURCE_DIR}/Libs/entity_defs/Entities.def)
    file(GLOB scripts ${PROJECT_SOURCE_DIR}/Tools/Entities/*.py)
    set(generate ${TARVO_PYTHON} -B ${PROJECT_SOURCE_DIR}/Tools/Entities/generate.py
        ${side} ${definitions} ${TARVO_GENERATED}/${side})

    # Which files there are depends on the definitions.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${definitions} ${scripts})
    execute_process(COMMAND ${generate} --list OUTPUT_VARIABLE files COMMAND_ERROR_IS_FATAL ANY)

    add_custom_command(OUTPUT ${files} COMMAND ${generate} DEPENDS ${definitions} ${scripts}
        COMMENT "Generating the entities' ${side} side")
    # One pattern serves every entity, so those without methods or properties leave parameters unused.
    set_source_files_properties(${files} PROPERTIES COMPILE_OPTIONS -Wno-unused-parameter)
    set(${result} ${files} PARENT_SCOPE)
endfunction()
