set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS ON)  # __int128
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

# The battle and what it stands on are also linked into a loadable module, which must keep its symbols to itself.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-fno-gnu-unique)
endif()

# A fused multiply-add rounds differently, and only on some processors.
add_compile_options(-ffp-contract=off)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
include(CheckCXXSourceCompiles)
check_cxx_source_compiles("#include <version>\n#ifndef _LIBCPP_VERSION\n#error\n#endif\nint main() {}" ZORVA_LIBCXX)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 raises these falsely inside std::string and std::variant.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
elseif(NOT ZORVA_LIBCXX)
    # clang finds that libstdc++ 12's own std::stable_sort uses a deprecated function.
    add_compile_options(-Wno-deprecated-declarations)
endif()
if(ZORVA_LIBCXX AND NOT CMAKE_CROSSCOMPILING)
    # libc++ brings LLVM's unwinder, which refuses the frames that LuaJIT registers for its compiled code. Loaded
    # first, the system's unwinder serves the whole program, as it does with libstdc++.
    add_link_options(LINKER:--push-state,--no-as-needed,-lgcc_s,--pop-state)
endif()

if(ZORVA_SANITIZE)
    add_compile_options(-fsanitize=${ZORVA_SANITIZE} -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${ZORVA_SANITIZE})
    # Sanitized programs are large: each test links much of the tree, and the records that the sanitizers keep of what
    # they check outweigh the code. At fixed addresses a program carries no relocation for each of those records, and
    # its debug lines are packed: some 40 % less on disk.
    add_compile_options(-gz)
    add_link_options($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-no-pie> LINKER:--compress-debug-sections=zlib)
endif()

# Coverage for the fuzz targets, which alone link the fuzzer's own main.
if(ZORVA_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # With relative paths, several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1 "${CCACHE}")
endif()

find_program(MOLD mold)
if(MOLD AND NOT CMAKE_CROSSCOMPILING)
    # Each segment on pages of its own: this version of mold may otherwise start the read-only-after-relocation range
    # a few bytes before the page of its first segment, and the loader then fails to protect the unmapped page.
    add_link_options(-fuse-ld=mold -Wl,-z,separate-loadable-segments)
endif()
