# The cross build: only the battle, and the program that replays the recorded reports with it.
# Phones are ARM and servers are not, so both must compute the same battle.

# The target has no libraries installed, but fmt's headers hold all of its code.
add_library(fmt STATIC cmake/FmtLibrary.cpp)
add_library(fmt::fmt ALIAS fmt)

add_subdirectory(base)
add_subdirectory(fixmath)
add_subdirectory(core/json)
add_subdirectory(battle)

zorva_sources(fixtures tests/battle/support)
add_executable(replay_recorded tests/battle/recorded/tool/ReplayRecorded.cpp ${fixtures} tests/support/Folders.cpp)
target_compile_definitions(replay_recorded PRIVATE
    ZORVA_SOURCE_DIR="${PROJECT_SOURCE_DIR}" ZORVA_BUILD_DIR="${PROJECT_BINARY_DIR}")
target_link_libraries(replay_recorded PRIVATE zorva_battle)
add_test(NAME RecordedReports.GiveTheSameResultsOnAarch64 COMMAND replay_recorded)
