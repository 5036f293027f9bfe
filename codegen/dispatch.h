// The three handler tables and the dispatch of one record.
#pragma once

#include <cstdint>

#include "codegen/generator.h"
#include "formats/record_reader.h"

namespace codegen {

using Handler = void (*)(Generator&, const formats::Record&);

// The handler of a code, or nullptr when the code has none.
Handler primary_handler(std::uint8_t code);
Handler second_set_handler(std::uint8_t code);
Handler third_set_handler(std::uint8_t code);

// Reads and handles one record. False when the pass must end with exit status 1 (an unknown
// record, an unexpected end of the input, or a handler's input_error); the reason has been
// printed.
bool dispatch_record(Generator& g, formats::RecordReader& reader);

}  // namespace codegen
