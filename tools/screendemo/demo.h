// Demonstration program of the screen layer: its state and its run.
#pragma once

#include "screenkit/screenkit.h"

namespace screendemo {

struct Demo {
  screenkit::Screen screen;
  screenkit::Panel main, prompt, status;
  screenkit::MenuBlock menu;
  std::vector<std::string> list_lines;
  bool quit = false;
};

// Run the demonstration; returns the exit status.
int run(Demo& d);

}  // namespace screendemo
