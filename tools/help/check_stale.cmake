# Spoils copies of the manual's sources, one way per case, and checks that
# check_chm (against the committed help/Tavolk.chm) and make_pictures --check
# report each copy out of date with exit status 1. An untouched copy must pass,
# so that a failure is the spoiling's doing.
#
# cmake -DCHECK_CHM=... -DMAKE_PICTURES=... -DHELP=<help folder> -DOUT=<scratch folder>
#       -P check_stale.cmake

# Each case: name|what the report must say|how|file[|argument]. How: append
# (text to the file), add (a new file), remove (the file), copy (the file over
# the argument), replace (text in Tavolk.hhp: the file part is the old text,
# the argument the new one), none (leave the copy as it is).
set(chm_cases
  "untouched copy|is up to date|none"
  "page changed|commands.html differs|append|commands.html"
  "style sheet changed|tavolk.css differs|append|tavolk.css"
  "contents changed|Tavolk.hhc differs|append|Tavolk.hhc"
  "page added|extra.html is missing|add|extra.html"
  "picture added|pictures/extra.png is missing|add|pictures/extra.png"
  "page removed|words.html is in the compiled manual but not|remove|words.html"
  "picture changed|pictures/board5.png differs|copy|pictures/board4.png|pictures/board5.png"
  "default topic changed|project's is sizes.html|replace|Default topic=index.html|Default topic=sizes.html"
  "title changed|project's is Tavolk Manual|replace|Title=Tavolk Help|Title=Tavolk Manual"
)
set(picture_cases
  "untouched copy|up to date|none"
  "board swapped|board6.png has|copy|pictures/board4.png|pictures/board6.png"
  "icon missing|icon.png is missing|remove|pictures/icon.png"
)

# Makes a fresh copy of help/src for one case, spoils it, and sets `src` to it.
function(spoiled_copy checker index entry)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 2 how)
  set(dir "${OUT}/${checker}-${index}")
  file(REMOVE_RECURSE "${dir}")
  file(MAKE_DIRECTORY "${dir}")
  file(COPY "${HELP}/src" DESTINATION "${dir}")
  set(src "${dir}/src")
  if(NOT how STREQUAL "none")
    list(GET parts 3 target)
  endif()
  if(how STREQUAL "append")
    file(APPEND "${src}/${target}" "\n<!-- changed -->\n")
  elseif(how STREQUAL "add")
    file(WRITE "${src}/${target}" "new\n")
  elseif(how STREQUAL "remove")
    file(REMOVE "${src}/${target}")
  elseif(how STREQUAL "copy")
    list(GET parts 4 onto)
    file(COPY_FILE "${src}/${target}" "${src}/${onto}")
  elseif(how STREQUAL "replace")
    list(GET parts 4 new)
    file(READ "${src}/Tavolk.hhp" project)
    string(FIND "${project}" "${target}" found)
    if(found EQUAL -1)
      message(FATAL_ERROR "Tavolk.hhp has no '${target}' to replace")
    endif()
    string(REPLACE "${target}" "${new}" project "${project}")
    file(WRITE "${src}/Tavolk.hhp" "${project}")
  endif()
  set(src "${src}" PARENT_SCOPE)
endfunction()

function(run_cases checker cases)
  set(index 0)
  foreach(entry IN LISTS cases)
    math(EXPR index "${index} + 1")
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 name)
    list(GET parts 1 says)
    list(GET parts 2 how)
    spoiled_copy(${checker} ${index} "${entry}")
    if(checker STREQUAL "check_chm")
      set(command "${CHECK_CHM}" "${HELP}/Tavolk.chm" "${src}/Tavolk.hhp")
    else()
      set(command "${MAKE_PICTURES}" --check "${src}/pictures")
    endif()
    execute_process(COMMAND ${command} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(how STREQUAL "none")
      set(expected 0)
    else()
      set(expected 1)
    endif()
    string(FIND "${out}" "${says}" said)
    if(NOT rc STREQUAL expected)
      message(SEND_ERROR "${checker}, ${name}: exit ${rc}, expected ${expected}\n${out}${err}")
    elseif(said EQUAL -1)
      message(SEND_ERROR "${checker}, ${name}: the report does not say '${says}'\n${out}${err}")
    else()
      message(STATUS "${checker}, ${name}: exit ${rc}, '${says}'")
    endif()
  endforeach()
endfunction()

run_cases(check_chm "${chm_cases}")
run_cases(make_pictures "${picture_cases}")
