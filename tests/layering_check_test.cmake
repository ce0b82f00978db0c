# SPDX-FileCopyrightText: 2026 The Tarnivel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The include check itself: a tree that keeps the floors passes, and each single arrow
# against them (a file of one floor including what it must not) fails it.
# Usage: cmake -DCHECK=<repo>/tests/layering_check.cmake -DWORK=<scratch folder> -P layering_check_test.cmake
set(good
  "scene/scene.h|#include <vector>"
  "model/form.h|#include \"scene/scene.h\""
  "presentation/controls.h|#include \"model/form.h\""
  "script/script_runner.h|#include \"presentation/actions.h\""
  "desktop/main_window.h|#include <QScrollArea>"
  "qt_form/form_view.h|#include \"presentation/controls.h\""
  "qt_form/form_view.h|#include <QWidget>"
  "desktop/main_window.h|#include \"qt_form/form_view.h\""
  "driver/picture_writer.cpp|#include \"qt_form/form_view.h\""
  "driver/tarnivel_script.cpp|#include \"script/script_runner.h\""
  "encoders/video_encoder.cpp|#include <libavcodec/avcodec.h>"
  "qt_form/picture_writer.cpp|#include \"encoders/gif_encoder.h\""
  "web/page_api.cpp|#include <emscripten.h>"
  "windows/window.cpp|#include <windows.h>"
)
# One wrong include each, added to the good tree.
set(bad
  "scene/element.h|#include \"model/form.h\""
  "scene/element.h|#include \"presentation/fit.h\""
  "model/form.cpp|#include \"presentation/controls.h\""
  "model/form.cpp|#include \"desktop/main_window.h\""
  "model/form.cpp|#include \"qt_form/form_view.h\""
  "model/form.cpp|#include <QString>"
  "presentation/fit.cpp|#include \"script/script_runner.h\""
  "presentation/fit.cpp|#include \"web/page.h\""
  "presentation/fit.cpp|#include <QtCore/QSize>"
  "presentation/fit.cpp|#include <emscripten.h>"
  "presentation/fit.cpp|#include <windows.h>"
  "script/script_runner.cpp|#include \"driver/picture_writer.h\""
  "script/script_runner.cpp|#include <QImage>"
  "encoders/gif_encoder.cpp|#include \"model/form.h\""
  "encoders/video_encoder.cpp|#include <QImage>"
  "script/script_runner.cpp|#include \"qt_form/form_view.h\""
  "qt_form/form_view.cpp|#include \"desktop/main_window.h\""
  "qt_form/form_view.cpp|#include \"driver/picture_writer.h\""
  "qt_form/form_view.cpp|#include <windows.h>"
  "desktop/main_window.cpp|#include \"driver/picture_writer.h\""
  "desktop/main_window.cpp|#include \"web/page.h\""
  "driver/picture_writer.cpp|#include \"desktop/main_window.h\""
  "driver/picture_writer.cpp|#include \"desktop/program.h\""
  "web/page_api.cpp|#include \"driver/picture_writer.h\""
  "web/page_api.cpp|#include \"qt_form/form_view.h\""
  "windows/window.cpp|#include \"qt_form/form_view.h\""
  "windows/window.cpp|#include \"web/page.h\""
  "model/form.cpp|#include \"tools/random_session.h\""
  "desktop/main_window.cpp|#include \"../../tools/x.h\""
  "unknown/file.cpp|#include <vector>"
  "CMakeLists.txt|target_include_directories(x PRIVATE \${PROJECT_SOURCE_DIR}/tools)"
)

function(make_tree dir extra)
  file(REMOVE_RECURSE "${dir}")
  foreach(entry IN LISTS good extra)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 path)
    list(GET parts 1 line)
    file(APPEND "${dir}/${path}" "${line}\n")
  endforeach()
endfunction()

function(run_check dir result)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${dir} -P ${CHECK}
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  set(${result} ${status} PARENT_SCOPE)
endfunction()

set(tree "${WORK}/tree")
make_tree("${tree}" "")
run_check("${tree}" status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the check fails a tree that keeps the floors")
endif()
set(missed "")
foreach(entry IN LISTS bad)
  make_tree("${tree}" "${entry}")
  run_check("${tree}" status)
  if(status EQUAL 0)
    list(APPEND missed "${entry}")
  endif()
endforeach()
file(REMOVE_RECURSE "${tree}")
if(missed)
  list(JOIN missed "\n  " text)
  message(FATAL_ERROR "the check lets these through:\n  ${text}")
endif()
