# SPDX-FileCopyrightText: 2026 The Tarnivel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# tarnivel-random with numbers it cannot read: each is an error with status 2 that says
# what is wrong, and no session starts. Run by CTest: cmake -DPROGRAM=... -P this file.
function(expect_error expected first)
  execute_process(COMMAND ${EMULATOR} "${PROGRAM}" "${first}" ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 2 OR NOT err MATCHES "^tarnivel-random: ${expected}[^\n]*\nusage: " OR NOT out STREQUAL "")
    message(FATAL_ERROR "tarnivel-random '${first}' ${ARGN}: status ${status}, stderr '${err}', stdout '${out}'")
  endif()
endfunction()

expect_error("EVENTS \"12x\" is not a whole number" 12x)
expect_error("EVENTS \"-1\" is not a whole number" -1)
expect_error("EVENTS \" 5\" is not a whole number" " 5")
expect_error("EVENTS \"\" is not a whole number" "")
expect_error("EVENTS \"99999999999999999999\" is too large" 99999999999999999999)
expect_error("SEED \"7s\" is not a whole number" 10 7s)
expect_error("too many arguments" 1 2 3)

# Good numbers still run: three events of seed 5.
execute_process(COMMAND ${EMULATOR} "${PROGRAM}" 3 5 RESULT_VARIABLE status OUTPUT_VARIABLE out)
if(NOT status EQUAL 0 OR NOT out MATCHES "^seed 5, 3 events\nall promises held")
  message(FATAL_ERROR "tarnivel-random 3 5: status ${status}, stdout '${out}'")
endif()
