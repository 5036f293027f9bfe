// Fuzz target: any byte string fed to the record reader (both flavours) and the listing writer.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "formats/record_reader.h"
#include "tools/pardump/listing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::span<const std::uint8_t> bytes(data, size);
  for (auto flavour : {formats::Flavour::par, formats::Flavour::p1}) {
    formats::RecordReader reader(bytes, {flavour});
    formats::Record r;
    for (int i = 0; i < 100000; ++i) {
      auto st = reader.next(r);
      if (st != formats::ReadStatus::record) break;
      formats::CaseList list;
      if (r.set == formats::CodeSet::primary && r.code == 0x66 && flavour == formats::Flavour::par) reader.case_list_at(r.switch_offset, list);
    }
  }
  // The listing parser must refuse or accept any text without fault.
  std::string error;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  pardump::parse_record(text, formats::Flavour::par, error);
  return 0;
}
