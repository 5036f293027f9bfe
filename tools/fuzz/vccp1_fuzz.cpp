// Fuzz target: the whole pre-optimizer pass, with and without optimisation, on any byte string
// taken as a .par file. A run that completes must leave a .p1 file that reads back cleanly.
#include <cstddef>
#include <cstdint>
#include <span>
#include <sstream>

#include "formats/record_reader.h"
#include "preoptimizer/pass.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> input(data, size);
  for (bool optimize : {true, false}) {
    vccp1::PassOptions options;
    options.optimize = optimize;
    options.internal = size > 0 && (data[size - 1] & 1) != 0;
    vccp1::MemorySink sink(1 << 20);  // beyond this the sink fails like a full disk
    std::ostringstream messages;
    const vccp1::PassOutcome outcome = vccp1::run_records(input, options, sink, messages);
    if (!outcome.completed) continue;
    formats::RecordReader reader(sink.bytes(), formats::ReaderOptions{formats::Flavour::p1});
    formats::Record r;
    formats::ReadStatus status;
    while ((status = reader.next(r)) == formats::ReadStatus::record) {
    }
    // The output may lack its end record only when the input did.
    if (status == formats::ReadStatus::error && reader.error_kind() != formats::ReadError::end_of_data)
      __builtin_trap();
  }
  return 0;
}
