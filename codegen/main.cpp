// vcccg: the code generator pass of the C compiler.
#include "codegen/codegen.h"

int main(int argc, char** argv) { return codegen::vcccg_main(argc, argv); }
