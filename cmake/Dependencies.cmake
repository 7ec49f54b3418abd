# All of these come from the Debian packages in tools/packages.txt.
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# Debian's compiled C++ libraries are built against libstdc++. With libc++ (ZORVA_LIBCXX) the build compiles its own.
if(ZORVA_LIBCXX)
    include(cmake/FmtLibrary.cmake)
else()
    find_package(fmt REQUIRED)
endif()

# Each is linked as PkgConfig::<name>.
foreach(dependency
        curl=libcurl crypto=libcrypto freetype=freetype2 gles=glesv2 luajit=luajit lz4=liblz4
        lzma=liblzma pcre2=libpcre2-16 sdl=sdl2 sdl_image=SDL2_image sdl_mixer=SDL2_mixer zlib=zlib)
    string(REPLACE "=" ";" pair "${dependency}")
    list(GET pair 0 name)
    list(GET pair 1 package)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET ${package})
endforeach()

# Its pkg-config file would bring in the plain Lua VM.
find_library(CJSON_LIBRARY lua5.1-cjson REQUIRED)

if(ZORVA_TESTS)
    if(ZORVA_LIBCXX)
        # Debian ships GoogleTest's sources for this.
        set(INSTALL_GTEST OFF)
        add_subdirectory(/usr/src/googletest "${PROJECT_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL SYSTEM)
        foreach(library gtest gtest_main gmock gmock_main)
            target_compile_options(${library} PRIVATE -w)
        endforeach()
    else()
        find_package(GTest REQUIRED)
    endif()
    include(GoogleTest)
endif()
if(ZORVA_BENCHMARKS)
    find_package(benchmark REQUIRED)
endif()
