# Refuses every include that climbs out of its folder with "../": a quoted
# include looks in the including file's own folder first, so such a path
# would reach past the include folders that hold the rule of dependency.
# Run by the build for each target (tavolk_hold_include_rule in the top
# CMakeLists.txt): -DLIST=<file naming the sources and headers, one a line>
# -DSTAMP=<file touched when all of them pass>.
file(STRINGS "${LIST}" files)
set(climbing "")
foreach(file IN LISTS files)
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*\\.\\./")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    string(APPEND climbing "\n  ${file}: ${line}")
  endforeach()
endforeach()
if(climbing)
  file(REMOVE "${STAMP}")
  message(FATAL_ERROR "An include climbs out of its folder with ../ (name the header from "
    "the top of the tree, as the library's include folders give it):${climbing}")
endif()
file(TOUCH "${STAMP}")
