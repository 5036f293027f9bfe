// Handlers of the member operators "." and "->".
#pragma once

namespace vccpa {

struct Parser;

int emit_member(Parser& p);      // "."
int emit_member_ptr(Parser& p);  // "->"

}  // namespace vccpa
