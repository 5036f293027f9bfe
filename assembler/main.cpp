// vasm: the 6502 macro assembler.
#include "assembler/driver.h"

int main(int argc, char** argv) { return vasm::vasm_main(argc, argv); }
