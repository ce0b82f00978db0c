# SPDX-FileCopyrightText: 2026 The Tarnivel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The scripts that Node runs (the browser tests, the web benchmark, the web edition's
# build scripts) use no Node API newer than the oldest Node that package.json's
# "engines" allows, the one Debian 12 ships. A list of the newer APIs we know of with
# the Node version each came in, matched line by line: not a parser. Add a row when a
# newer API comes up.
# Usage: cmake -DTOP=<repo> [-DDIRS=<dir;dir>] [-DPACKAGE=<package.json>] -P node_floor_check.cmake
if(NOT DIRS)
  set(DIRS "${TOP}/tests/web;${TOP}/bench;${TOP}/src/web")
endif()
if(NOT PACKAGE)
  set(PACKAGE "${TOP}/package.json")
endif()
file(READ "${PACKAGE}" package)
string(JSON engines ERROR_VARIABLE missing GET "${package}" engines node)
if(missing OR NOT engines MATCHES "^>=([0-9][0-9.]*)$")
  message(FATAL_ERROR "${PACKAGE}: no \"engines\": {\"node\": \">=N\"}")
endif()
set(floor "${CMAKE_MATCH_1}")

# Each row: the version it came in, then a regular expression for its use.
set(newer
  "20.11|import\\.meta\\.dirname"
  "20.11|import\\.meta\\.filename"
  "20.0|\\.to(Sorted|Reversed|Spliced)\\("
  "20.0|\\.(isWellFormed|toWellFormed)\\("
  "19.8|openAsBlob"
  "20.3|AbortSignal\\.any"
  "20.4|mock\\.timers"
  "20.12|process\\.loadEnvFile|styleText|crypto\\.hash\\("
  "21.0|(Object|Map)\\.groupBy"
  "22.0|globSync|fs\\.glob\\(|Array\\.fromAsync|Promise\\.withResolvers"
  "22.0|\\.(union|intersection|symmetricDifference|isSubsetOf|isSupersetOf)\\("
  "22.2|(^|[^A-Za-z0-9_.])t\\.plan\\("
  "22.3|getBuiltinModule"
  "22.5|node:sqlite"
  "22.13|partialDeepStrictEqual"
)
set(found "")
foreach(dir IN LISTS DIRS)
  file(GLOB_RECURSE scripts "${dir}/*.js" "${dir}/*.mjs" "${dir}/*.cjs")
  foreach(script IN LISTS scripts)
    # One list item a line: brackets, semicolons and backslashes would join lines.
    file(READ "${script}" text)
    string(REGEX REPLACE "[][;\\]" "_" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(number 0)
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      foreach(row IN LISTS newer)
        string(FIND "${row}" "|" bar)
        string(SUBSTRING "${row}" 0 ${bar} version)
        math(EXPR bar "${bar} + 1")
        string(SUBSTRING "${row}" ${bar} -1 pattern)
        if(version VERSION_GREATER floor AND line MATCHES "${pattern}")
          file(RELATIVE_PATH shown "${TOP}" "${script}")
          list(APPEND found "${shown}:${number}: ${CMAKE_MATCH_0} (Node ${version})")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()
if(found)
  list(JOIN found "\n  " text)
  message(FATAL_ERROR "Node APIs newer than Node ${floor}, the oldest package.json allows:\n  ${text}")
endif()
message(STATUS "no Node API newer than Node ${floor} in ${DIRS}")
