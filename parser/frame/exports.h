// The export records at the end of the pass: which names the file defines, uses or declares.
#pragma once

namespace vccpa {

struct Parser;

// Walk the hash chains in bucket order, each from its head, and write for each symbol the
// records of the first rule that matches (global, external, external_alias, external_data,
// internal_external_data), flushing after each symbol.
void emit_exports(Parser& p);

}  // namespace vccpa
