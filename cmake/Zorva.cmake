# The functions with which each folder declares its targets. Folders are given from the project's root.

# Collects the sources below the folders, but for sub-folders that are targets of their own and "support" folders.
function(zorva_sources result)
    set(sources "")
    foreach(folder IN LISTS ARGN)
        set(root "${PROJECT_SOURCE_DIR}/${folder}")
        file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE "${root}" "${root}/*.cpp")
        file(GLOB_RECURSE nested RELATIVE "${root}" "${root}/*/CMakeLists.txt")
        list(TRANSFORM nested REPLACE "CMakeLists.txt$" "")
        foreach(other IN LISTS nested ITEMS "support/")
            list(FILTER found EXCLUDE REGEX "^${other}")
        endforeach()
        list(TRANSFORM found PREPEND "${root}/")
        list(APPEND sources ${found})
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

macro(zorva_parse_target prefix)
    cmake_parse_arguments(arg "" "EXCLUDE" "FOLDERS;LINK;PRIVATE" ${ARGN})
    if(NOT arg_FOLDERS)
        file(RELATIVE_PATH here "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
        set(arg_FOLDERS "${prefix}${here}")
    endif()
    zorva_sources(sources ${arg_FOLDERS})
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "${arg_EXCLUDE}")
    endif()
endmacro()

# zorva_library(<name> [FOLDERS ...] [EXCLUDE <regex>] [LINK ...] [PRIVATE ...])
# The library zorva_<name>, by default from the calling folder.
function(zorva_library name)
    zorva_parse_target("" ${ARGN})
    add_library(zorva_${name} STATIC ${sources})
    target_include_directories(zorva_${name} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(zorva_${name} PUBLIC ${arg_LINK} PRIVATE ${arg_PRIVATE})
endfunction()

# zorva_test_support(<name> FOLDERS ... [LINK ...])
# The library zorva_<name> of fixtures that several tests, and benchmarks, share.
function(zorva_test_support name)
    if(ZORVA_TESTS)
        zorva_library(${name} ${ARGN})
        target_link_libraries(zorva_${name} PUBLIC zorva_testing)
    endif()
endfunction()

# zorva_test(<name> [FOLDERS ...] [EXCLUDE <regex>] LINK ...)
# The program test_<name>, by default from tests/<calling folder>. Each of its tests runs in a process of its own.
function(zorva_test name)
    zorva_parse_target("tests/" ${ARGN})
    if(ZORVA_TESTS AND sources)
        add_executable(test_${name} ${sources})
        target_compile_options(test_${name} PRIVATE -O0)  # Test bodies are slow to optimise and gain nothing by it.
        target_link_libraries(test_${name} PRIVATE ${arg_LINK} zorva_testing GTest::gmock_main)
        gtest_discover_tests(test_${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
    endif()
endfunction()

# zorva_bench(<name> [FOLDERS ...] [EXCLUDE <regex>] LINK ...)
# The program bench_<name>, by default from bench/<calling folder>.
function(zorva_bench name)
    zorva_parse_target("bench/" ${ARGN})
    if(ZORVA_BENCHMARKS AND sources)
        add_executable(bench_${name} ${sources})
        target_link_libraries(bench_${name} PRIVATE ${arg_LINK} zorva_ratio zorva_testing)
    endif()
endfunction()

# zorva_end_to_end(<test name> <module> [SERIAL])
# Runs tests/e2e/<module>.py with unittest. It finds this build's programs through ZORVA_BUILD. SERIAL runs it with no
# other test beside it, for one that compares the times of its own runs or bounds how long the client's frames take,
# which other tests' work on the machine would stretch.
function(zorva_end_to_end name module)
    cmake_parse_arguments(arg "SERIAL" "" "" ${ARGN})
    if(ZORVA_TESTS)
        add_test(NAME ${name} COMMAND Python3::Interpreter -B -m unittest -v ${module}
                 WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}/tests/e2e")
        # Real programs on a busy machine may take many times their usual minutes: the limit only ends a hang.
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "ZORVA_BUILD=${PROJECT_BINARY_DIR}" TIMEOUT 1800
                                                RUN_SERIAL ${arg_SERIAL})
    endif()
endfunction()

# zorva_reference(<program> <library> <target> <document> <test name>)
# A program, made of main.cpp and <library>, that writes docs/<document> from the code: the <target> writes the
# document anew, and the test fails while the committed one differs from what the program writes.
function(zorva_reference program library target document test)
    add_executable(${program} main.cpp)
    target_link_libraries(${program} PRIVATE ${library})
    add_custom_target(${target} COMMAND ${program} --write "${PROJECT_SOURCE_DIR}/docs/${document}"
                      COMMENT "Writing docs/${document}")
    if(ZORVA_TESTS)
        add_test(NAME ${test} COMMAND ${program} --check "${PROJECT_SOURCE_DIR}/docs/${document}")
    endif()
endfunction()
