# Every catalogue po/*.po as gettext's own msgfmt checks it (--check: the header, the
# format of each entry, the domain); an error or a warning fails. The build reads the
# catalogues without gettext (po/compile_catalogues.cmake), so this is where a file that
# only looks like a .po is caught.
# Usage: cmake -DMSGFMT=<msgfmt> -DPO_DIR=<repo>/po -P msgfmt_check.cmake
if(NOT MSGFMT)
  message(FATAL_ERROR "msgfmt is missing: it comes with the package gettext (tools/setup.sh --all)")
endif()
file(GLOB catalogues "${PO_DIR}/*.po")
if(NOT catalogues)
  message(FATAL_ERROR "${PO_DIR}: no catalogue")
endif()
foreach(po IN LISTS catalogues)
  execute_process(COMMAND "${MSGFMT}" --check --output-file=/dev/null "${po}"
                  RESULT_VARIABLE result ERROR_VARIABLE said)
  if(NOT result EQUAL 0 OR NOT said STREQUAL "")
    message(SEND_ERROR "msgfmt --check ${po}:\n${said}")
  endif()
endforeach()
