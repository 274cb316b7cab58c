# Compiler flags of each build flavour, the compiler cache and the precompiled headers.

set(TARVO_FLAVOUR dev CACHE STRING "dev, sanitize, threads, release or fuzz")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# The engine and the libraries run the hot loops and are always optimised a little. The game and the tests are most of
# the code and hardly any of the run time, so outside the release build they are compiled for speed of compiling.
set(TARVO_OPTIMISATION_library -O1)
set(TARVO_OPTIMISATION_game -O0)
set(TARVO_OPTIMISATION_test -O0)

set(addressAndUndefined -fsanitize=address,undefined -fno-sanitize-recover=undefined)
set(instrumentation)
if(TARVO_FLAVOUR STREQUAL sanitize)
    set(instrumentation ${addressAndUndefined})
elseif(TARVO_FLAVOUR STREQUAL threads)
    set(instrumentation -fsanitize=thread)
elseif(TARVO_FLAVOUR STREQUAL fuzz)
    set(instrumentation ${addressAndUndefined} -fsanitize=fuzzer-no-link)
elseif(TARVO_FLAVOUR STREQUAL release)
    foreach(kind library game test)
        set(TARVO_OPTIMISATION_${kind} -O2 -DNDEBUG)
    endforeach()
endif()

set(TARVO_COMPILE_OPTIONS
    -Wall -Wextra -pthread -gline-tables-only -fno-omit-frame-pointer -ffile-compilation-dir=. ${instrumentation})
add_compile_options(${TARVO_COMPILE_OPTIONS})
add_link_options(-fuse-ld=mold -pthread ${instrumentation})

# With relative paths, every checkout on a machine shares one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

# Builds the precompiled header of one kind of code. Piping the text in, from the root directory, keeps the checkout's
# path out of the result; CMake's own precompiled headers would give every checkout cache entries of its own.
function(tarvo_precompile kind)
    list(TRANSFORM ARGN PREPEND ${PROJECT_SOURCE_DIR}/cmake/ OUTPUT_VARIABLE headers)
    add_custom_command(
        OUTPUT ${CMAKE_BINARY_DIR}/${kind}.pch
        COMMAND cat ${headers} | ${CMAKE_CXX_COMPILER} -std=c++20 ${TARVO_COMPILE_OPTIONS} ${TARVO_OPTIMISATION_${kind}}
                -fpch-instantiate-templates -Xclang -fno-pch-timestamp -x c++-header -
                -o ${CMAKE_BINARY_DIR}/${kind}.pch
        DEPENDS ${headers} ${CMAKE_CXX_COMPILER}
        WORKING_DIRECTORY /
        COMMENT "Precompiling the ${kind} headers")
    add_custom_target(Precompiled_${kind} DEPENDS ${CMAKE_BINARY_DIR}/${kind}.pch)
endfunction()

tarvo_precompile(library PrecompiledStandard.h)
tarvo_precompile(game PrecompiledStandard.h)
tarvo_precompile(test PrecompiledStandard.h PrecompiledTests.h)
