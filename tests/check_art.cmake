# Runs the artwork generator into OUT and compares its files with RESOURCES
# through compare_art: BMP and ICO byte for byte, PNG by their decoded pixels
# (their compressed bytes depend on the zlib version), and no stale files in
# the generated folders.
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
execute_process(COMMAND "${MAKE_ART}" "${OUT}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "make_art failed: ${rc}")
endif()
execute_process(COMMAND "${COMPARE_ART}" "${OUT}" "${RESOURCES}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR
    "the artwork in ${RESOURCES} differs from what the generator makes (run tools/art/regenerate.sh)")
endif()
message(STATUS "every artwork file matches the generator")
