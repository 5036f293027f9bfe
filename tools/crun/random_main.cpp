// crandom: the random expression tester of the compiler chain.
#include "tools/crun/random_cli.h"

int main(int argc, char** argv) { return crun::random::crandom_main(argc, argv); }
