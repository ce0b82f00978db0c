# SPDX-FileCopyrightText: 2026 The Tarnivel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The driver's pictures, byte for byte: every state of the table below, in every language
# of po/LINGUAS, with the labels and the explanation off and on, at scales 1 and 2, drawn
# by DRIVER and hashed (SHA-256) against the table recorded in golden_pictures.txt.
# A front end's change that was not meant to change what it draws must leave every
# picture as it was; this names each one that moved and where its new picture lies.
#
#   cmake -DDRIVER=tarnivel-script -DSOURCE_DIR=. -DOUT=DIR -P tests/driver/golden_pictures.cmake
#
# With -DRECORD=ON it writes the table (and the kept pictures in golden_pictures/) from
# DRIVER's pictures instead of comparing: only with a driver whose pictures are known to
# be right. RECORDED_FROM (a commit) goes into the table's header when given.
#
# Each state is reached in a driver of its own, from the start: the animation carries
# over from one state to the next (the carriers and the phase stay where they were), so
# a state reached after another would not be the one its name says. Within one run only
# the language, the switches and the scale change between pictures, which touch no model.

cmake_minimum_required(VERSION 3.25)

foreach(variable DRIVER SOURCE_DIR OUT)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "golden_pictures: -D${variable}=... is missing")
  endif()
endforeach()
set(golden "${SOURCE_DIR}/tests/driver/golden_pictures.txt")
set(kept_dir "${SOURCE_DIR}/tests/driver/golden_pictures")
set(ENV{QT_QPA_PLATFORM} offscreen)

# A state: its name, the effect button, the slider, the slider's position. A running
# state is drawn after kTicks ticks, a defined frame a little way into its animation;
# at position 0 no timer runs, and the picture is the state as the click leaves it.
set(kTicks 5)
set(states
  "pv-0|Panel2|ScrollBar1|0"
  "pv-1|Panel2|ScrollBar1|1"
  "pv-2|Panel2|ScrollBar1|2"
  "el-0V|Panel3|ScrollBar2|0"
  "el-1.7V|Panel3|ScrollBar2|1"
  "el-1.9V|Panel3|ScrollBar2|2")
set(switch_words off on)
set(scales 1 2)

# The languages: po/LINGUAS, one code a line, # to the line's end a comment.
file(STRINGS "${SOURCE_DIR}/po/LINGUAS" lingua_lines)
set(languages "")
foreach(line IN LISTS lingua_lines)
  string(REGEX REPLACE "#.*" "" line "${line}")
  string(STRIP "${line}" line)
  if(NOT line STREQUAL "")
    list(APPEND languages "${line}")
  endif()
endforeach()
if(NOT languages)
  message(FATAL_ERROR "golden_pictures: no language in ${SOURCE_DIR}/po/LINGUAS")
endif()

# No picture of an earlier run may stand in for one this run failed to write.
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")

set(cases "")
foreach(state IN LISTS states)
  string(REPLACE "|" ";" fields "${state}")
  list(GET fields 0 state_name)
  list(GET fields 1 button)
  list(GET fields 2 slider)
  list(GET fields 3 position)
  set(script "# ${state_name}\nclick ${button}\nslide ${slider} ${position}\n")
  if(NOT position EQUAL 0)
    string(APPEND script "tick ${kTicks}\n")
  endif()
  foreach(language IN LISTS languages)
    string(APPEND script "lang ${language}\n")
    foreach(labels IN LISTS switch_words)
      string(APPEND script "labels ${labels}\n")
      foreach(explain IN LISTS switch_words)
        string(APPEND script "explain ${explain}\n")
        foreach(scale IN LISTS scales)
          set(case "${state_name}.${language}.labels-${labels}.explain-${explain}.x${scale}")
          list(APPEND cases "${case}")
          string(APPEND script "scale ${scale}\npng ${OUT}/${case}.png\n")
        endforeach()
      endforeach()
    endforeach()
  endforeach()
  set(script_file "${OUT}/${state_name}.script")
  file(WRITE "${script_file}" "${script}")
  execute_process(COMMAND "${DRIVER}" "${script_file}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "golden_pictures: ${DRIVER} ${script_file} ended with ${status}:\n${output}${errors}")
  endif()
endforeach()

# The pictures kept beside the table, to look at when a hash moved: one per file in
# golden_pictures/, named by its case.
file(GLOB kept_files RELATIVE "${kept_dir}" "${kept_dir}/*.png")

if(RECORD)
  set(table "# SPDX-FileCopyrightText: 2026 The Tarnivel developers\n#\n# SPDX-License-Identifier: GPL-3.0-or-later\n\n")
  string(APPEND table "# The SHA-256 of each picture of the driver that golden_pictures.cmake draws, written by it\n")
  string(APPEND table "# with -DRECORD=ON")
  if(DEFINED RECORDED_FROM)
    string(APPEND table " from the driver of ${RECORDED_FROM}")
  endif()
  string(APPEND table ". A case: STATE.LANGUAGE.labels-on|off.explain-on|off.xSCALE;\n")
  string(APPEND table "# pv-N is the photovoltaic effect at illumination N, el-V electroluminescence at V volts,\n")
  string(APPEND table "# each reached from the start by its effect button and slider and, when it runs, ${kTicks} ticks.\n\n")
  foreach(case IN LISTS cases)
    file(SHA256 "${OUT}/${case}.png" hash)
    string(APPEND table "${case} ${hash}\n")
  endforeach()
  file(WRITE "${golden}" "${table}")
  foreach(kept IN LISTS kept_files)
    string(REGEX REPLACE "\\.png$" "" case "${kept}")
    if(NOT case IN_LIST cases)
      message(FATAL_ERROR "golden_pictures: ${kept_dir}/${kept} is no case of the table")
    endif()
    file(COPY_FILE "${OUT}/${kept}" "${kept_dir}/${kept}")
  endforeach()
  list(LENGTH cases count)
  message(STATUS "golden_pictures: ${count} hashes written to ${golden}")
  return()
endif()

# The recorded table: "CASE HASH" a line; # and blank lines skipped.
file(STRINGS "${golden}" golden_lines)
set(recorded_cases "")
foreach(line IN LISTS golden_lines)
  if(line MATCHES "^[ \t]*(#|$)")
    continue()
  endif()
  if(NOT line MATCHES "^([^ \t]+)[ \t]+([0-9a-f]+)[ \t]*$")
    message(FATAL_ERROR "golden_pictures: ${golden}: not \"CASE HASH\": ${line}")
  endif()
  list(APPEND recorded_cases "${CMAKE_MATCH_1}")
  set("recorded_${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}")
endforeach()

set(problems "")
set(kept_problems "")
set(moved 0)
foreach(case IN LISTS cases)
  set(picture "${OUT}/${case}.png")
  if(NOT DEFINED "recorded_${case}")
    string(APPEND problems "  ${case}: no hash recorded (new picture: ${picture})\n")
    math(EXPR moved "${moved} + 1")
    continue()
  endif()
  file(SHA256 "${picture}" hash)
  if(NOT hash STREQUAL "${recorded_${case}}")
    string(APPEND problems "  ${case}: differs; new picture: ${picture}")
    if("${case}.png" IN_LIST kept_files)
      string(APPEND problems ", recorded picture: ${kept_dir}/${case}.png")
    endif()
    string(APPEND problems "\n")
    math(EXPR moved "${moved} + 1")
  endif()
endforeach()
foreach(case IN LISTS recorded_cases)
  if(NOT case IN_LIST cases)
    string(APPEND problems "  ${case}: recorded, but no longer drawn (a language or state left the table)\n")
    math(EXPR moved "${moved} + 1")
  endif()
endforeach()
# A kept picture is the one its hash was taken of, or it would mislead whoever compares.
foreach(kept IN LISTS kept_files)
  string(REGEX REPLACE "\\.png$" "" case "${kept}")
  file(SHA256 "${kept_dir}/${kept}" hash)
  if(NOT DEFINED "recorded_${case}" OR NOT hash STREQUAL "${recorded_${case}}")
    string(APPEND kept_problems "  ${kept_dir}/${kept}: not the picture its line of the table was recorded from\n")
  endif()
endforeach()

list(LENGTH cases count)
if(moved GREATER 0 OR NOT kept_problems STREQUAL "")
  message(FATAL_ERROR "golden_pictures: ${moved} of ${count} cases differ from ${golden}:\n${problems}${kept_problems}"
                      "The scripts that drew them: ${OUT}/*.script")
endif()
message(STATUS "golden_pictures: all ${count} pictures as recorded")
