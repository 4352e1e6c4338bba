# Installs the build into a scratch prefix and checks what a player's desktop
# and a packager get: every file in its place and nothing else, the menu entry
# and the software-centre data accepted by their validators, the man page
# clean, and the installed game opening its manual through the installed
# reader, started directly and through its menu entry.
#
# Arguments (-D): SOURCE_DIR, BUILD_DIR, WORK_DIR (emptied first), and the
# paths of desktop-file-validate, appstreamcli, gio and groff; LANGUAGES, the
# languages of the catalogues, and MANUAL_LANGUAGES, those of the manual.
cmake_minimum_required(VERSION 3.25)

set(app_id org.quenmore.Tavolk)
set(icon_sizes 16 24 32 48 64 128 256)

# The icons arrive separately; until then the tree cannot be complete.
set(icons_absent "")
foreach(size IN LISTS icon_sizes)
  if(NOT EXISTS "${SOURCE_DIR}/resources/icons/tavolk-${size}.png")
    list(APPEND icons_absent "tavolk-${size}.png")
  endif()
endforeach()
list(LENGTH icons_absent absent_count)
list(LENGTH icon_sizes size_count)
if(absent_count EQUAL size_count)
  list(JOIN icon_sizes ", " sizes)
  message("install_tree_valid skipped: the icons resources/icons/tavolk-N.png "
    "(N = ${sizes}) are not in the repository yet, so the installed tree cannot be "
    "complete.")
  return()
endif()

foreach(tool DESKTOP_FILE_VALIDATE APPSTREAMCLI GIO GROFF)
  if(NOT ${tool})
    message(FATAL_ERROR "${tool} was not found when the build was configured. Install the "
      "test tools (sh tools/install-deps.sh test: desktop-file-utils, appstream, "
      "libglib2.0-bin, groff-base) and configure again.")
  endif()
endforeach()

set(problems "")
function(problem text)
  set(problems "${problems}\n  - ${text}" PARENT_SCOPE)
endfunction()
if(icons_absent)
  list(JOIN icons_absent ", " icons_absent)
  problem("resources/icons lacks ${icons_absent}")
endif()

# A prefix with a space, a quote and a dollar sign, as a user's folder may
# have: the menu entry must quote the path to the game correctly.
file(REMOVE_RECURSE "${WORK_DIR}")
set(prefix "${WORK_DIR}/it's a \$prefix")
set(stage "${WORK_DIR}/stage")
set(config "${WORK_DIR}/config")
file(MAKE_DIRECTORY "${prefix}" "${stage}" "${config}")

# `cmake --install` records what it installed in the build folder's
# install_manifest.txt, which a user may be keeping to remove a real
# installation: put theirs back once ours are read.
set(manifest "${BUILD_DIR}/install_manifest.txt")
if(EXISTS "${manifest}")
  file(READ "${manifest}" users_manifest)
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
  RESULT_VARIABLE install_rc OUTPUT_VARIABLE install_out ERROR_VARIABLE install_out)
set(installed_manifest "")
if(EXISTS "${manifest}")
  file(STRINGS "${manifest}" installed_manifest)
endif()
# Packaging installs into a staging folder with DESTDIR; the staging folder
# must not show in the installed files.
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env "DESTDIR=${stage}"
    "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix /usr
  RESULT_VARIABLE stage_rc OUTPUT_VARIABLE stage_out ERROR_VARIABLE stage_out)
if(DEFINED users_manifest)
  file(WRITE "${manifest}" "${users_manifest}")
else()
  file(REMOVE "${manifest}")
endif()
if(NOT install_rc EQUAL 0)
  message(FATAL_ERROR "cmake --install --prefix failed (${install_rc}):\n${install_out}")
endif()
if(NOT stage_rc EQUAL 0)
  message(FATAL_ERROR "cmake --install with DESTDIR failed (${stage_rc}):\n${stage_out}")
endif()

# Every file where it belongs, and nothing else.
set(expected
  games/Tavolk
  share/games/tavolk/Tavolk.chm
  libexec/tavolk/tavolk-chm
  libexec/tavolk/tavolk-help
  share/applications/${app_id}.desktop
  share/metainfo/${app_id}.metainfo.xml
  share/man/man6/Tavolk.6
  share/doc/tavolk/word-lists.md
  share/doc/tavolk/font.md
  share/doc/tavolk/LICENSE)
# A catalogue per language, a manual per language it is written in.
foreach(lang IN LISTS LANGUAGES)
  list(APPEND expected share/games/tavolk/translations/tavolk_${lang}.qm)
endforeach()
foreach(lang IN LISTS MANUAL_LANGUAGES)
  list(APPEND expected share/games/tavolk/Tavolk_${lang}.chm)
endforeach()
foreach(size IN LISTS icon_sizes)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${app_id}.png)
endforeach()
file(GLOB_RECURSE found RELATIVE "${prefix}" "${prefix}/*")
foreach(file IN LISTS expected)
  if(NOT file IN_LIST found)
    problem("not installed: ${file}")
  endif()
endforeach()
foreach(file IN LISTS found)
  if(NOT file IN_LIST expected)
    problem("installed but not expected: ${file}")
  endif()
endforeach()

# The manifest is how an installation is removed again: it must name every
# installed file, and only those.
foreach(file IN LISTS found)
  if(NOT "${prefix}/${file}" IN_LIST installed_manifest)
    problem("installed but missing from install_manifest.txt: ${file}")
  endif()
endforeach()
foreach(path IN LISTS installed_manifest)
  if(NOT EXISTS "${path}")
    problem("install_manifest.txt names a file that was not installed: ${path}")
  endif()
endforeach()

# Each icon is a PNG of the size of the folder it is in.
foreach(size IN LISTS icon_sizes)
  set(icon "${prefix}/share/icons/hicolor/${size}x${size}/apps/${app_id}.png")
  if(NOT EXISTS "${icon}")
    continue()
  endif()
  file(READ "${icon}" head LIMIT 24 HEX)
  string(SUBSTRING "${head}" 0 16 signature)
  string(SUBSTRING "${head}" 24 8 chunk)
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT chunk STREQUAL "49484452")
    problem("the ${size}x${size} icon is not a PNG file")
    continue()
  endif()
  string(SUBSTRING "${head}" 32 8 width)
  string(SUBSTRING "${head}" 40 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  if(NOT width EQUAL size OR NOT height EQUAL size)
    problem("the icon in ${size}x${size} is ${width}x${height} pixels")
  endif()
endforeach()

# The validators a distribution runs on these files.
set(desktop "${prefix}/share/applications/${app_id}.desktop")
set(metainfo "${prefix}/share/metainfo/${app_id}.metainfo.xml")
execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${desktop}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0 OR out MATCHES "(error|warning):")
  problem("desktop-file-validate rejects the menu entry (${rc}):\n${out}")
endif()
execute_process(COMMAND "${APPSTREAMCLI}" validate --no-net --strict --explain "${metainfo}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  problem("appstreamcli validate rejects the metainfo (${rc}):\n${out}")
endif()
# The tree check also sees whether the launchable names an installed entry.
execute_process(COMMAND "${APPSTREAMCLI}" validate-tree --no-net --strict --explain "${prefix}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  problem("appstreamcli validate-tree rejects the installed tree (${rc}):\n${out}")
endif()
execute_process(COMMAND "${GROFF}" -man -ww -z "${prefix}/share/man/man6/Tavolk.6"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
  problem("the man page does not render cleanly (${rc}):\n${out}")
endif()

# The menu entry names this installation's game, under the name Qt gives its
# window class, and an icon that is installed.
function(desktop_value file key out)
  file(STRINGS "${file}" line REGEX "^${key}=")
  string(REGEX REPLACE "^${key}=" "" value "${line}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()
if(EXISTS "${desktop}")
  desktop_value("${desktop}" Exec exec)
  string(FIND "${exec}" "${WORK_DIR}/" at)
  if(at LESS 0)
    problem("the menu entry's Exec does not name the game installed here: ${exec}")
  endif()
  desktop_value("${desktop}" StartupWMClass wm_class)
  if(NOT wm_class STREQUAL "Tavolk")
    problem("StartupWMClass is '${wm_class}', not the executable's name Tavolk")
  endif()
  desktop_value("${desktop}" Icon icon)
  if(NOT EXISTS "${prefix}/share/icons/hicolor/48x48/apps/${icon}.png")
    problem("the menu entry's icon '${icon}' is not installed")
  endif()
endif()
set(staged_desktop "${stage}/usr/share/applications/${app_id}.desktop")
if(EXISTS "${staged_desktop}")
  desktop_value("${staged_desktop}" Exec exec)
  if(NOT exec STREQUAL "/usr/games/Tavolk")
    problem("installed with DESTDIR for /usr, the menu entry's Exec is '${exec}'")
  endif()
else()
  problem("installed with DESTDIR for /usr, there is no ${staged_desktop}")
endif()
file(GLOB staged_top RELATIVE "${stage}" "${stage}/*")
if(NOT staged_top STREQUAL "usr")
  problem("installed with DESTDIR for /usr, the staging folder holds: ${staged_top}")
endif()

# The installed game opens its manual: the help file in the games' data
# folder, read by the installed reader. Once directly, once as the menu entry starts it (through
# GLib, as desktops do), watched by the first-paint probe from outside.
set(game_env "LD_PRELOAD=${PROBE}" TAVOLK_EXIT_AFTER_FIRST_PAINT=help QT_QPA_PLATFORM=offscreen
  "XDG_CONFIG_HOME=${config}")
foreach(how directly "through its menu entry")
  if(how STREQUAL "directly")
    set(command "${prefix}/games/Tavolk")
  else()
    set(command "${GIO}" launch "${desktop}")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env ${game_env} ${command}
    TIMEOUT 60 RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT out MATCHES "(^|\n)help shown")
    problem("the installed game, started ${how}, did not show its manual (${rc}):\n${out}${err}")
  endif()
endforeach()

if(problems)
  message(FATAL_ERROR "The installed tree in ${prefix} is not right:${problems}")
endif()
message("The installed tree in ${prefix} is complete and valid.")
