# po/compile_catalogues.cmake on small catalogues: the characters CMake treats specially
# (; [ ]) and the escapes come through unchanged, a fuzzy entry counts as untranslated,
# an obsolete one is left out; a catalogue in any other form stops the build with its
# file and line.
# Usage: cmake -DSCRIPT=<repo>/po/compile_catalogues.cmake -DWORK=<dir> -P compile_catalogues_check.cmake
set(header "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n")

function(compile name linguas xx expect_result)
  set(dir "${WORK}/${name}")
  file(REMOVE_RECURSE "${dir}")
  file(MAKE_DIRECTORY "${dir}")
  file(WRITE "${dir}/LINGUAS" "${linguas}")
  file(WRITE "${dir}/cs.po" "${header}msgid \"a\"\nmsgstr \"\"\n")
  if(NOT xx STREQUAL "-")
    file(WRITE "${dir}/xx.po" "${xx}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -DPO_DIR=${dir} -DCPP_OUTPUT=${dir}/out.cpp -DJS_OUTPUT=${dir}/out.js
                          -P ${SCRIPT}
                  RESULT_VARIABLE result ERROR_VARIABLE error)
  if(expect_result STREQUAL "ok")
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "${name}: failed:\n${error}")
    endif()
  else()
    if(result EQUAL 0)
      message(FATAL_ERROR "${name}: compiled a catalogue it should refuse")
    endif()
    string(REPLACE "\n" " " error "${error}")
    string(REGEX REPLACE "  +" " " error "${error}")
    if(NOT error MATCHES "${expect_result}")
      message(FATAL_ERROR "${name}: the message does not say \"${expect_result}\":\n${error}")
    endif()
  endif()
endfunction()

function(expect_line name file line)
  file(READ "${WORK}/${name}/${file}" text)
  string(FIND "${text}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${name}: ${file} lacks the line\n${line}\nit is:\n${text}")
  endif()
endfunction()

compile(good "# comment\ncs\nxx\n" "${header}\
# translator's comment\n\
#. a note\n\
msgctxt \"page\"\n\
msgid \"a; [b] \\\"c\\\" \\\\ d\\n\"\n\
msgstr \"\"\n\
\"x; \"\n\
\"[y]\"\n\
\n\
#, fuzzy\n\
msgid \"a\"\n\
msgstr \"almost\"\n\
\n\
#~ msgid \"gone\"\n\
#~ msgstr \"weg\"\n\
\n\
msgctxt \"page\"\n\
msgid \"</script>\"\n\
msgstr \"</b>\"\n\
" ok)
expect_line(good out.cpp "    {\"page\", \"a; [b] \\\"c\\\" \\\\ d\\n\", \"x; [y]\"},\n")
expect_line(good out.cpp "    {\"\", \"a\", \"\"},\n")
expect_line(good out.cpp "    Catalogue(\"cs\", k_cs),\n    Catalogue(\"xx\", k_xx),\n")
expect_line(good out.js "    \"a; [b] \\\"c\\\" \\\\ d\\n\": \"x; [y]\",\n")
expect_line(good out.js "    \"<\\/script>\": \"<\\/b>\",\n")
file(READ "${WORK}/good/out.cpp" text)
if(text MATCHES "gone")
  message(FATAL_ERROR "good: an obsolete entry was compiled")
endif()

compile(missing_file "cs\nxx\n" - "xx.po: missing; LINGUAS lists xx")
compile(bad_code "cs\nCZ\n" - "LINGUAS: \"CZ\" is not a language code")
compile(no_header "cs\nxx\n" "msgid \"a\"\nmsgstr \"b\"\n" "xx.po: no header")
compile(latin2 "cs\nxx\n" "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=ISO-8859-2\\n\"\n" "charset=UTF-8")
compile(plural "cs\nxx\n" "${header}msgid \"a\"\nmsgid_plural \"as\"\nmsgstr[0] \"b\"\n" "xx.po:6: plural forms")
compile(escape "cs\nxx\n" "${header}msgid \"a\"\nmsgstr \"b\\x41\"\n" "xx.po:6: not a quoted string")
compile(unclosed "cs\nxx\n" "${header}msgid \"a\"\nmsgstr \"b\n" "xx.po:6: not a quoted string")
compile(no_msgstr "cs\nxx\n" "${header}msgid \"a\"\nmsgid \"b\"\nmsgstr \"c\"\n" "xx.po:6: an entry ends without its msgstr")
compile(stray "cs\nxx\n" "${header}msgstr \"b\"\n" "xx.po:5: msgstr is out of place")
compile(garbage "cs\nxx\n" "${header}msgid \"a\"\nmsgstr \"b\"\nhello\n" "xx.po:7: not a line of a .po file")

# The installer's texts: English first, NSIS's escapes, {1} as $R1, Czech where a text
# is not translated; a language the installer has no name for stops the build.
function(compile_installer name linguas)
  set(dir "${WORK}/${name}")
  file(REMOVE_RECURSE "${dir}")
  file(MAKE_DIRECTORY "${dir}")
  file(WRITE "${dir}/LINGUAS" "${linguas}")
  set(odd "msgctxt \"installer Odd\"\nmsgid \"$ \\\"{1}\\\" \\\\ a\\nb\"\n")
  set(plain "msgctxt \"installer Plain\"\nmsgid \"č\"\n")
  file(WRITE "${dir}/cs.po" "${header}${odd}msgstr \"\"\n${plain}msgstr \"\"\n")
  file(WRITE "${dir}/en.po" "${header}${odd}msgstr \"\"\n${plain}msgstr \"c\"\n")
  file(WRITE "${dir}/xx.po" "${header}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DPO_DIR=${dir} -DNSIS_OUTPUT=${dir}/out.nsh -P ${SCRIPT}
                  RESULT_VARIABLE result ERROR_VARIABLE error)
  set(${name}_result ${result} PARENT_SCOPE)
  set(${name}_error "${error}" PARENT_SCOPE)
endfunction()
compile_installer(installer "cs\nen\n")
if(NOT installer_result EQUAL 0)
  message(FATAL_ERROR "installer: failed:\n${installer_error}")
endif()
expect_line(installer out.nsh "!insertmacro MUI_LANGUAGE \"English\"\n!insertmacro MUI_LANGUAGE \"Czech\"\n")
expect_line(installer out.nsh "LangString Odd \${LANG_ENGLISH} \"$$ $\\\"$R1$\\\" \\ a$\\r$\\nb\"\n")
expect_line(installer out.nsh "LangString Plain \${LANG_CZECH} \"č\"\n")
expect_line(installer out.nsh "LangString Plain \${LANG_ENGLISH} \"c\"\n")
compile_installer(installer_unknown "cs\nxx\n")
if(installer_unknown_result EQUAL 0 OR NOT installer_unknown_error MATCHES "no installer language for xx")
  message(FATAL_ERROR "installer_unknown: compiled for a language the installer cannot name:\n${installer_unknown_error}")
endif()
message(STATUS "the catalogue compiler reads its subset of .po and refuses the rest")
