// crun: runs one C program on the simulated machine and says how it went.
#include "tools/crun/cli.h"

int main(int argc, char** argv) { return crun::crun_main(argc, argv); }
