# Third-party libraries, each as the target PkgConfig::<Name>. Their packages are listed in Tools/packages.txt.

find_package(PkgConfig REQUIRED)

function(tarvo_dependency name)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
endfunction()

tarvo_dependency(Alsa alsa)
tarvo_dependency(Bullet bullet)
tarvo_dependency(Crypto libcrypto)
tarvo_dependency(Curl libcurl)
tarvo_dependency(Expat expat)
tarvo_dependency(FreeType freetype2)
tarvo_dependency(FriBidi fribidi)
tarvo_dependency(GLES glesv2)
tarvo_dependency(Gloox gloox)
tarvo_dependency(HarfBuzz harfbuzz)
tarvo_dependency(HttpLib cpp-httplib)
tarvo_dependency(Lua lua5.4)
tarvo_dependency(OpenAL openal)
tarvo_dependency(PCRE2 libpcre2-8)
tarvo_dependency(SDL2 sdl2)
tarvo_dependency(SDL2Image SDL2_image)
tarvo_dependency(Secret libsecret-1)
tarvo_dependency(SndFile sndfile)
tarvo_dependency(SQLite sqlite3)
tarvo_dependency(SSL libssl)
tarvo_dependency(Yaml yaml-0.1)
tarvo_dependency(ZLib zlib)

find_library(TINYGLTF_LIBRARY tinygltf REQUIRED)
# The web view's page layout. The library ships a CMake package only; it is built for UTF-8 text.
find_package(litehtml CONFIG REQUIRED)

# Debian's own interpreter: another python3 on the path would not see the packaged modules.
set(TARVO_PYTHON /usr/bin/python3 -B)

# The bindings of the test scripts' Lua modules are generated from interface files.
find_program(TARVO_SWIG swig4.0 swig REQUIRED)
