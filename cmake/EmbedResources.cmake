# Writes a C++ source that holds the files a manifest lists as the program's resource section
# (app/ProgramResources.h). Run as a script:
#   cmake -DMANIFEST=<list> -DFOLDER=<resource folder> -DOUTPUT=<source> -P EmbedResources.cmake
# Each manifest line: type, numeric id, name, file in the resource folder; '#' starts a comment.
file(STRINGS "${MANIFEST}" lines)
set(arrays "")
set(entries "")
set(n 0)
foreach(line IN LISTS lines)
  string(STRIP "${line}" line)
  if(line STREQUAL "" OR line MATCHES "^#")
    continue()
  endif()
  separate_arguments(fields UNIX_COMMAND "${line}")
  list(LENGTH fields count)
  if(NOT count EQUAL 4)
    message(FATAL_ERROR "${MANIFEST}: '${line}' is not 'type id name file'")
  endif()
  list(GET fields 0 type)
  list(GET fields 1 id)
  list(GET fields 2 name)
  list(GET fields 3 path)
  if(NOT id MATCHES "^[1-9][0-9]*$" OR NOT type MATCHES "^[A-Za-z0-9_]+$" OR
     NOT name MATCHES "^[A-Za-z0-9_]+$")
    message(FATAL_ERROR "${MANIFEST}: '${line}' needs a word type, an id above 0 and a word name")
  endif()
  if(NOT EXISTS "${FOLDER}/${path}")
    message(FATAL_ERROR "${MANIFEST}: ${FOLDER}/${path} is missing")
  endif()
  file(READ "${FOLDER}/${path}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND arrays "const unsigned char kData${n}[] = {${bytes}};\n")
  string(APPEND entries "        {\"${type}\", ${id}, \"${name}\", kData${n}},\n")
  math(EXPR n "${n} + 1")
endforeach()

set(text "// Generated from ${MANIFEST} by cmake/EmbedResources.cmake: do not edit.
#include \"app/ProgramResources.h\"

namespace {
${arrays}}  // namespace

HINSTANCE ProgramInstance() {
    static const platform::ResourceModule module({
${entries}    });
    return &module;
}
")
file(WRITE "${OUTPUT}.new" "${text}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
