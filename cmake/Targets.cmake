# How a folder becomes a library or a program.

# Lists the sources below the given folders (relative to the current one), leaving out the folders after EXCEPT.
function(tarvo_sources result)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "EXCEPT")
    set(sources)
    foreach(folder ${ARG_UNPARSED_ARGUMENTS})
        file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    foreach(excluded ${ARG_EXCEPT})
        list(FILTER sources EXCLUDE REGEX "^${excluded}(/|$)")
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Compiles a target as one kind of code (library, game or test), which picks its optimisation and precompiled header.
function(tarvo_compile_as target kind)
    target_compile_options(${target} PRIVATE ${TARVO_OPTIMISATION_${kind}} "SHELL:-include-pch ${kind}.pch")
    add_dependencies(${target} Precompiled_${kind})
    get_target_property(sources ${target} SOURCES)
    set_property(SOURCE ${sources} APPEND PROPERTY OBJECT_DEPENDS ${CMAKE_BINARY_DIR}/${kind}.pch)
endfunction()

# Makes the current folder includable by its path from the top. The include directory holds a link to this folder and
# nothing else, so a target sees only the headers of what it links: that is what enforces the layers.
function(tarvo_expose_headers target scope)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    set(root ${CMAKE_BINARY_DIR}/include/${target})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} ${scope} ${root})
endfunction()

# tarvo_library(<name> [OBJECT] [KIND library|game|test] [EXCEPT <path>...] [SOURCES <generated>...]
#               [PUBLIC <target>...] [PRIVATE <target>...])
# A library of all sources below the current folder. OBJECT keeps self-registering classes from being dropped.
function(tarvo_library name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "OBJECT" "KIND" "EXCEPT;SOURCES;PUBLIC;PRIVATE")
    if(NOT ARG_KIND)
        set(ARG_KIND library)
    endif()
    tarvo_sources(sources . EXCEPT ${ARG_EXCEPT})
    list(APPEND sources ${ARG_SOURCES})

    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${ARG_PUBLIC})
        tarvo_expose_headers(${name} INTERFACE)
        return()
    endif()

    if(ARG_OBJECT)
        add_library(${name} OBJECT ${sources})
        # Objects reach only those who link their library directly, so everyone who depends on it does.
        set_property(TARGET ${name} PROPERTY INTERFACE_LINK_LIBRARIES_DIRECT ${name})
    else()
        add_library(${name} STATIC ${sources})
    endif()
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    tarvo_expose_headers(${name} PUBLIC)
    tarvo_compile_as(${name} ${ARG_KIND})
endfunction()

# tarvo_program(<name> KIND library|game|test SOURCES <file>... [LINKS <target>...])
# A program in <build>/bin. It finds the built resources in ../resources, beside that folder.
function(tarvo_program name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "KIND" "SOURCES;LINKS")
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LINKS})
    tarvo_compile_as(${name} ${ARG_KIND})
endfunction()
