# SQLite compiled from the official amalgamation (sqlite3.c and sqlite3.h) for
# platforms without a system SQLite; scripts/setup puts it in build-deps/sqlite3.
# Provides the target SQLite::SQLite3, as find_package(SQLite3) does elsewhere.

set(KELVARA_SQLITE_AMALGAMATION "${CMAKE_SOURCE_DIR}/build-deps/sqlite3" CACHE PATH
  "Folder holding the SQLite amalgamation (sqlite3.c, sqlite3.h)")
set(kelvara_sqlite_version_wanted "3.53.")

set(sqlite_header "${KELVARA_SQLITE_AMALGAMATION}/sqlite3.h")
if(NOT EXISTS "${sqlite_header}" OR NOT EXISTS "${KELVARA_SQLITE_AMALGAMATION}/sqlite3.c")
  message(FATAL_ERROR "No SQLite amalgamation in ${KELVARA_SQLITE_AMALGAMATION}: "
    "run scripts/setup, or point KELVARA_SQLITE_AMALGAMATION at a folder with sqlite3.c and sqlite3.h.")
endif()
file(STRINGS "${sqlite_header}" sqlite_version_line REGEX "^#define SQLITE_VERSION +\"")
string(REGEX MATCH "\"([^\"]*)\"" sqlite_version_quoted "${sqlite_version_line}")
set(sqlite_version "${CMAKE_MATCH_1}")
string(FIND "${sqlite_version}" "${kelvara_sqlite_version_wanted}" sqlite_version_at)
if(NOT sqlite_version_at EQUAL 0)
  message(FATAL_ERROR "The SQLite amalgamation in ${KELVARA_SQLITE_AMALGAMATION} is version "
    "'${sqlite_version}'; ${kelvara_sqlite_version_wanted}x is wanted: run scripts/setup again.")
endif()
message(STATUS "SQLite amalgamation ${sqlite_version}")

enable_language(C)
add_library(kelvara_sqlite3 STATIC "${KELVARA_SQLITE_AMALGAMATION}/sqlite3.c")
target_include_directories(kelvara_sqlite3 SYSTEM PUBLIC "${KELVARA_SQLITE_AMALGAMATION}")
# Third-party code: its warnings are not ours to fix.
target_compile_options(kelvara_sqlite3 PRIVATE -w)
add_library(SQLite::SQLite3 ALIAS kelvara_sqlite3)
