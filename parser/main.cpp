// vccpa: the C parser pass.
#include "parser/frame/pass.h"

int main(int argc, char** argv) { return vccpa::vccpa_main(argc, argv); }
