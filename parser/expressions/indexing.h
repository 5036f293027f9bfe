// Handler of the index operator "[]": arrays and pointers of every element type.
#pragma once

namespace vccpa {

struct Parser;

int emit_index(Parser& p);

}  // namespace vccpa
