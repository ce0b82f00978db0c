# SPDX-FileCopyrightText: 2026 The Tarnivel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The include graph runs one way: scene <- model <- presentation <- script <- front ends.
# Fails on any include against it:
#   - a floor including a floor above it, or a front end;
#   - anything beneath the front ends including Qt, the browser's API (emscripten) or Win32;
#   - a front end including another front end; the driver may draw with the desktop's
#     form view (desktop/form_view.h), which is not the window;
#   - any file of src/ including tools/.
# Usage: cmake -DSOURCE_DIR=<repo>/src -P layering_check.cmake
set(platform "<Q[A-Za-z]*>|<Qt|<QtCore|<emscripten|<windows\\.h>|<winuser\\.h>")
set(front "desktop/|driver/|web/|windows/")
set(rule_scene "model/|presentation/|script/|${front}|${platform}")
set(rule_model "presentation/|script/|${front}|${platform}")
set(rule_presentation "script/|${front}|${platform}")
set(rule_script "${front}|${platform}")
set(rule_desktop "driver/|web/|windows/")
set(rule_driver "web/|windows/|desktop/")
set(rule_web "desktop/|driver/|windows/")
set(rule_windows "desktop/|driver/|web/")
# Includes a floor may make although its rule would refuse them.
set(allowed_driver "\"desktop/form_view\\.h\"")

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
        if(DEFINED allowed_${folder} AND line MATCHES "${allowed_${folder}}")
          set(bad FALSE)
        endif()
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
message(STATUS "every include runs down the floors: scene <- model <- presentation <- script <- front ends")
