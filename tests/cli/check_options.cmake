# The game's command line as a command-line user meets it: --help and
# --version answer and exit 0 without a display; a mistyped option says so in
# one line and exits 2 before any window; Qt's own options still work.
# Arguments (-D): GAME, the executable; PROBE, the first-paint probe that
# tells from outside whether the window opened.
cmake_minimum_required(VERSION 3.25)

set(problems "")
function(run out_rc out_stdout out_stderr)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
      --unset=QT_QPA_PLATFORM --unset=LANGUAGE ${ARGN}
    TIMEOUT 60 RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${out_rc} "${rc}" PARENT_SCOPE)
  set(${out_stdout} "${out}" PARENT_SCOPE)
  set(${out_stderr} "${err}" PARENT_SCOPE)
endfunction()

# Without any display at all: these never start the toolkit.
run(rc out err "${GAME}" --help)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^Usage: Tavolk" OR NOT out MATCHES "--version")
  string(APPEND problems "\n  --help: status ${rc}, printed:\n${out}${err}")
endif()
# In the player's language, still without a display.
run(rc out err ${CMAKE_COMMAND} -E env LANGUAGE=de "${GAME}" --help)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^Aufruf: Tavolk" OR NOT out MATCHES "--version")
  string(APPEND problems "\n  LANGUAGE=de --help: status ${rc}, printed:\n${out}${err}")
endif()
# A mistyped option in the player's language, whether the toolkit has
# started (after -platform) or not.
foreach(args "--verison" "-platform;offscreen;--verison")
  run(rc out err ${CMAKE_COMMAND} -E env LANGUAGE=de "${GAME}" ${args})
  string(REGEX REPLACE "QStandardPaths: [^\n]*\n" "" err "${err}")
  if(NOT rc EQUAL 2 OR NOT err MATCHES "^Tavolk: unbekannte Option „--verison“ [^\n]*\n$")
    string(APPEND problems "\n  LANGUAGE=de ${args}: status ${rc}, printed:\n${out}${err}")
  endif()
endforeach()
run(rc out err "${GAME}" --version)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "Tavolk ${VERSION}\n")
  string(APPEND problems "\n  --version: status ${rc}, printed:\n${out}${err}")
endif()

# A mistyped option or a stray argument: one line naming it, status 2, and
# no first paint (the window never opens).
foreach(arg --verison -x stray)
  run(rc out err "LD_PRELOAD=${PROBE}" TAVOLK_EXIT_AFTER_FIRST_PAINT=1 "${GAME}"
    -platform offscreen ${arg})
  string(REGEX REPLACE "QStandardPaths: [^\n]*\n" "" err "${err}")
  if(NOT rc EQUAL 2 OR NOT err MATCHES "^Tavolk: unknown option '${arg}'[^\n]*\n$"
     OR out MATCHES "first paint")
    string(APPEND problems "\n  ${arg}: status ${rc}, printed:\n${out}${err}")
  endif()
endforeach()

# Without a usable display: one line that says so, status 1, no core dump
# (status 134 would be the toolkit's abort). A mistyped option is still
# named first, with status 2.
set(no_display_cases
  "nothing set|TAVOLK_NO_DISPLAY_CASE=1"
  "no X server|DISPLAY=:97"
  "a Wayland socket with no compositor|QT_QPA_PLATFORM=wayland,WAYLAND_DISPLAY=tavolk-none,XDG_RUNTIME_DIR=${WORK_DIR}"
  "an unknown platform|QT_QPA_PLATFORM=bogus")
file(MAKE_DIRECTORY ${WORK_DIR})
foreach(case IN LISTS no_display_cases)
  string(REGEX REPLACE "[|,]" ";" fields "${case}")
  list(GET fields 0 what)
  list(SUBLIST fields 1 -1 env)
  run(rc out err ${env} "${GAME}")
  string(REGEX REPLACE "QStandardPaths: [^\n]*\n" "" err "${err}")
  if(NOT rc EQUAL 1 OR NOT err MATCHES "^Tavolk: no display could be opened[^\n]*\n$")
    string(APPEND problems "\n  ${what}: status ${rc}, printed:\n${out}${err}")
  endif()
  run(rc out err ${env} "${GAME}" --foo)
  if(NOT rc EQUAL 2 OR NOT err MATCHES "^Tavolk: unknown option '--foo'[^\n]*\n$")
    string(APPEND problems "\n  ${what}, --foo: status ${rc}, printed:\n${out}${err}")
  endif()
endforeach()

# Output that cannot be written is an error, not a success.
foreach(arg --help --version)
  execute_process(COMMAND sh -c "\"$0\" $1 >/dev/full" "${GAME}" ${arg}
    TIMEOUT 60 RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 1 OR NOT err MATCHES "could not write")
    string(APPEND problems "\n  ${arg} >/dev/full: status ${rc}, printed:\n${err}")
  endif()
endforeach()

# Qt's standard options are the toolkit's, and the game starts with them.
run(rc out err "LD_PRELOAD=${PROBE}" TAVOLK_EXIT_AFTER_FIRST_PAINT=1
  "XDG_CONFIG_HOME=${WORK_DIR}" "${GAME}" -platform offscreen -style fusion)
if(NOT rc EQUAL 0 OR NOT out MATCHES "first paint")
  string(APPEND problems "\n  -platform offscreen -style fusion: status ${rc}:\n${out}${err}")
endif()

if(problems)
  message(FATAL_ERROR "The command line is not right:${problems}")
endif()
