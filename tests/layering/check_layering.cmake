# Builds each case's object and checks the outcome: "fail:NAME:HEADER" must
# fail to compile because HEADER is not found; "climb:NAME:HEADER" must fail
# because the include climbs out of its folder; "ok:NAME:HEADER" must
# compile.
set(wrong 0)
foreach(case IN LISTS CASES)
  string(REPLACE ":" ";" fields "${case}")
  list(GET fields 0 expect)
  list(GET fields 1 name)
  list(GET fields 2 header)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target layering_${name}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  string(FIND "${out}" "${header}: No such file or directory" missing)
  string(FIND "${out}" "climbs out of its folder" climbs)
  if(expect STREQUAL "fail" AND (result EQUAL 0 OR missing EQUAL -1))
    message(SEND_ERROR "${name}: an include of ${header} was not refused:\n${out}")
    math(EXPR wrong "${wrong} + 1")
  elseif(expect STREQUAL "climb" AND (result EQUAL 0 OR climbs EQUAL -1))
    message(SEND_ERROR "${name}: an include of ${header}, out of its folder, was not "
      "refused:\n${out}")
    math(EXPR wrong "${wrong} + 1")
  elseif(expect STREQUAL "ok" AND NOT result EQUAL 0)
    message(SEND_ERROR "${name}: an allowed include of ${header} did not compile:\n${out}")
    math(EXPR wrong "${wrong} + 1")
  else()
    message(STATUS "${name}: ${header} ${expect} as it should")
  endif()
endforeach()
if(wrong GREATER 0)
  message(FATAL_ERROR "${wrong} includes not as the rule of dependency says")
endif()
