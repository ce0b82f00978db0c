# SPDX-FileCopyrightText: 2026 The Tarnivel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The include graph runs one way: scene <- model <- presentation <- script <- front ends,
# with the Qt form view (qt_form) between the script floor and the two front ends that
# show it, the window (desktop) and the driver. Fails on any include against it:
#   - a floor including a floor above it, or a front end;
#   - anything beneath the front ends and qt_form including Qt, the browser's API
#     (emscripten) or Win32;
#   - encoders (file writers of pixels) including any floor but their own, Qt, the
#     browser's API or Win32;
#   - qt_form including a front end, or a front end other than desktop and driver
#     including qt_form;
#   - a front end including another front end;
#   - any file of src/ including tools/.
# Usage: cmake -DSOURCE_DIR=<repo>/src -P layering_check.cmake
set(platform "<Q[A-Za-z]*>|<Qt|<QtCore|<emscripten|<windows\\.h>|<winuser\\.h>")
set(front "desktop/|driver/|web/|windows/")
set(rule_scene "model/|presentation/|script/|qt_form/|${front}|${platform}")
set(rule_model "presentation/|script/|qt_form/|${front}|${platform}")
set(rule_presentation "script/|qt_form/|${front}|${platform}")
set(rule_script "qt_form/|${front}|${platform}")
set(rule_encoders "scene/|model/|presentation/|script/|qt_form/|${front}|${platform}")
set(rule_qt_form "${front}|<emscripten|<windows\\.h>|<winuser\\.h>")
set(rule_desktop "driver/|web/|windows/")
set(rule_driver "web/|windows/|desktop/")
set(rule_web "qt_form/|desktop/|driver/|windows/")
set(rule_windows "qt_form/|desktop/|driver/|web/")

set(broken "")
file(GLOB folders LIST_DIRECTORIES true RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*")
foreach(folder IN LISTS folders)
  if(NOT IS_DIRECTORY "${SOURCE_DIR}/${folder}")
    continue()
  endif()
  if(NOT DEFINED rule_${folder})
    list(APPEND broken "${folder}/: a folder of src/ with no place among the floors")
    continue()
  endif()
  file(GLOB_RECURSE files "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(file IN LISTS files)
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
      set(bad FALSE)
      if(line MATCHES "${rule_${folder}}")
        set(bad TRUE)
      endif()
      if(line MATCHES "[\"<](\\.\\./)*tools/" OR line MATCHES "[\"<][^\">]*\\.\\./")
        set(bad TRUE)
      endif()
      if(bad)
        file(RELATIVE_PATH shown "${SOURCE_DIR}" "${file}")
        list(APPEND broken "${shown}: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()
# Nor does the build of src/ take a file or an include folder from tools/.
file(GLOB_RECURSE build_files "${SOURCE_DIR}/CMakeLists.txt" "${SOURCE_DIR}/*.cmake")
foreach(file IN LISTS build_files)
  file(STRINGS "${file}" lines REGEX "[/\"]tools([/)\" ]|$)")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^[ \t]*#")
      file(RELATIVE_PATH shown "${SOURCE_DIR}" "${file}")
      list(APPEND broken "${shown}: ${line}")
    endif()
  endforeach()
endforeach()

if(broken)
  list(JOIN broken "\n  " text)
  message(FATAL_ERROR "includes against the floors:\n  ${text}")
endif()
message(STATUS "every include runs down the floors: scene <- model <- presentation <- script <- (qt_form <-) front ends")
