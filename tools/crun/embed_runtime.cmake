# Writes a C++ source holding the run-time routines' assembly files as text.
# Run with -DOUTPUT=file.cpp -DINPUTS=a.asm;b.asm (in the order they are joined).
set(text "// Generated from tools/crun/runtime/*.asm by embed_runtime.cmake: do not edit.\n")
string(APPEND text "#include \"tools/crun/runtime.h\"\n\nnamespace crun {\n\n")
string(APPEND text "std::span<const RuntimeFile> runtime_files() {\n  static constexpr RuntimeFile files[] = {\n")
foreach(input IN LISTS INPUTS)
  file(READ "${input}" body)
  get_filename_component(name "${input}" NAME)
  string(APPEND text "      {\"${name}\", R\"crun_asm(${body})crun_asm\"},\n")
endforeach()
string(APPEND text "  };\n  return files;\n}\n\n}  // namespace crun\n")
file(WRITE "${OUTPUT}.new" "${text}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
