# The cross build: only the battle, the program that replays the recorded reports with it, and the battle corpus.
# Phones are ARM and servers are not, so both must compute the same battle.

# The target has no libraries installed, but fmt's headers hold all of its code.
include(cmake/FmtLibrary.cmake)

add_subdirectory(base)
add_subdirectory(fixmath)
add_subdirectory(core/json)
add_subdirectory(battle)

zorva_sources(fixtures tests/battle/support)
add_library(battle_fixtures STATIC ${fixtures} tests/support/Folders.cpp)
target_compile_definitions(battle_fixtures PUBLIC
    ZORVA_SOURCE_DIR="${PROJECT_SOURCE_DIR}" ZORVA_BUILD_DIR="${PROJECT_BINARY_DIR}")
target_link_libraries(battle_fixtures PUBLIC zorva_battle)

add_executable(replay_recorded tests/battle/recorded/tool/ReplayRecorded.cpp)
target_link_libraries(replay_recorded PRIVATE battle_fixtures)
add_test(NAME RecordedReports.GiveTheSameResultsOnAarch64 COMMAND replay_recorded)

add_executable(battle_corpus tests/battle/corpus/Corpus.cpp tests/battle/corpus/tool/BattleCorpus.cpp)
target_link_libraries(battle_corpus PRIVATE battle_fixtures)
