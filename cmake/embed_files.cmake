# Turns files of the source tree into a C++ table, so that the program carries
# them without reading anything at run time.
#
#   cmake -DOUTPUT=<file.cpp> -DBASE=<folder> -DFILES=<a;b;...> -P embed_files.cmake
#
# The table is `vitrine::embedded::files()`: the path of each file relative to
# BASE and its bytes (declared in generation/embedded_files.h).
set(body "// Generated from the source tree by cmake/embed_files.cmake: do not edit.\n")
string(APPEND body "#include \"generation/embedded_files.h\"\n\nnamespace vitrine::embedded {\nnamespace {\n")
set(table "")
set(index 0)
foreach(file IN LISTS FILES)
  file(READ "${BASE}/${file}" hex HEX)
  string(LENGTH "${hex}" hex_length)
  math(EXPR size "${hex_length} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
  string(APPEND body "const char f${index}[] = {\n${bytes}0};\n")
  string(APPEND table "    {\"${file}\", std::string_view(f${index}, ${size})},\n")
  math(EXPR index "${index} + 1")
endforeach()
string(APPEND body "}  // namespace\n\nconst std::vector<File>& files() {\n    static const std::vector<File> all = {\n${table}    };\n    return all;\n}\n\n}  // namespace vitrine::embedded\n")
file(WRITE "${OUTPUT}.tmp" "${body}")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
