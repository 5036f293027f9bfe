// screendemo: drives a panel, a menu, a list window and a file-select box, in a terminal or headless.
#include "tools/screendemo/demo.h"

int main() {
  screendemo::Demo demo;
  return screendemo::run(demo);
}
