# Writes the page templates into a C++ source file as byte arrays, so that the program carries
# them and needs no file beside it. Run as a script:
#   cmake -DOUTPUT=out.cpp -DTEMPLATES="function=file;..." -P embed_templates.cmake
# Each function returns its template as written (UTF-8).
set(text "// Made by embed_templates.cmake from src/reports/templates; edit the templates, not this file.\n")
string(APPEND text "#include \"reports/page_templates.hpp\"\n\nnamespace qinghe {\n")
foreach(entry IN LISTS TEMPLATES)
  string(REPLACE "=" ";" parts "${entry}")
  list(GET parts 0 function)
  list(GET parts 1 file)
  file(READ "${file}" hex HEX)
  string(REGEX REPLACE "(..)" "0x\\1," bytes "${hex}")
  string(APPEND text "\nstd::string_view ${function}() {\n"
                     "    static const unsigned char bytes[] = {${bytes}};\n"
                     "    return {reinterpret_cast<const char*>(bytes), sizeof bytes};\n}\n")
endforeach()
string(APPEND text "\n}  // namespace qinghe\n")
file(WRITE "${OUTPUT}.new" "${text}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
