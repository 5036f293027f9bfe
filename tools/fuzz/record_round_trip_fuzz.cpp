// Fuzz target: records of every catalogue kind built from fuzzed values, written by the record
// writer and read back by the reader; what the writer accepts must read back the same.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "formats/record_reader.h"
#include "formats/record_writer.h"

namespace {

using namespace formats;

std::string text(FuzzedDataProvider& in) { return in.ConsumeRandomLengthString(40); }

CaseList cases(FuzzedDataProvider& in) {
  CaseList list;
  const std::size_t n = in.ConsumeIntegralInRange<std::size_t>(0, 8);
  for (std::size_t i = 0; i < n; ++i) list.cases.push_back({in.ConsumeIntegral<std::uint16_t>(), in.ConsumeIntegral<std::uint16_t>()});
  list.flags = in.ConsumeIntegral<std::uint8_t>();
  list.default_label = in.ConsumeIntegral<std::uint16_t>();
  return list;
}

// A record of a catalogue row with every field of its payload kind (as the flavour lays it
// out) taken from the input.
Record fuzzed_record(FuzzedDataProvider& in, Flavour flavour) {
  const RecordCode& row = record_codes[in.ConsumeIntegralInRange<std::size_t>(0, record_codes.size() - 1)];
  const auto code = static_cast<std::uint8_t>(row.code + in.ConsumeIntegralInRange<unsigned>(0, row.count - 1));
  Record r = make_record(row.set, code, in.ConsumeIntegral<std::uint8_t>());
  switch (row.payload) {
    case PayloadKind::none:
    case PayloadKind::escape: break;
    case PayloadKind::text: r.texts = {text(in)}; break;
    case PayloadKind::two_texts: r.texts = {text(in), text(in)}; break;
    case PayloadKind::operand: {
      r.texts = {text(in)};
      OperandDescriptor& d = r.operand;
      for (std::uint8_t* b : {&d.sy_kind, &d.sy_value_type, &d.sy_base_type, &d.sy_struct_flags, &d.sy_qual_flags,
                              &d.sy_place_flags, &d.sy_link_flags, &d.opnd_state, &d.opnd_call_flags,
                              &d.opnd_literal_flags, &d.opnd_literal_type}) {
        *b = in.ConsumeIntegral<std::uint8_t>();
      }
      d.sy_struct_size = in.ConsumeIntegral<std::uint32_t>();
      d.sy_field_start = in.ConsumeIntegral<std::uint16_t>();
      d.sy_field_width = in.ConsumeIntegral<std::uint16_t>();
      d.sy_section_mask = in.ConsumeIntegral<std::uint16_t>();
      break;
    }
    case PayloadKind::block: {
      r.texts = {text(in)};
      const std::size_t n = in.ConsumeIntegralInRange<std::size_t>(0, 4);
      for (std::size_t i = 0; i < n; ++i) r.dimensions.push_back(in.ConsumeIntegral<std::uint32_t>());
      break;
    }
    case PayloadKind::section_name:
      r.texts = {text(in)};
      r.section_flag = in.ConsumeIntegral<std::uint8_t>();
      break;
    case PayloadKind::rv_list: {
      const std::size_t n = in.ConsumeIntegralInRange<std::size_t>(0, 2);
      for (std::size_t i = 0; i < n; ++i) r.rv.rows.push_back(in.ConsumeIntegral<std::uint16_t>());
      r.rv.argument_size = in.ConsumeIntegral<std::uint32_t>();
      r.rv.temporaries_size = in.ConsumeIntegral<std::uint32_t>();
      r.rv.locals_size = in.ConsumeIntegral<std::uint32_t>();
      break;
    }
    case PayloadKind::reg_funct_arg_list: r.reg_cells = in.ConsumeBytes<std::uint8_t>(in.ConsumeIntegralInRange(4, 6)); break;
    case PayloadKind::switch_operation:  // a .par switch holds an offset, a .p1 switch its case list
      if (flavour == Flavour::par) {
        r.switch_offset = in.ConsumeIntegral<std::uint32_t>();
      } else {
        r.cases = cases(in);
      }
      break;
    case PayloadKind::case_list: r.cases = cases(in); break;
    case PayloadKind::if_group: {
      r.if_group.label = text(in);
      const std::size_t n = in.ConsumeIntegralInRange<std::size_t>(0, 3);
      for (std::size_t i = 0; i < n; ++i) r.if_group.pass_texts.push_back(text(in));
      r.if_group.else_is_next = in.ConsumeBool();
      break;
    }
  }
  return r;
}

[[noreturn]] void fail(const char* what, const Record& r) {
  std::fprintf(stderr, "%s: %s modifier 0x%02X\n", what, r.row() ? std::string(r.row()->name).c_str() : "?",
               static_cast<unsigned>(r.modifier));
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const Flavour flavour = in.ConsumeBool() ? Flavour::par : Flavour::p1;
  MemorySink sink;
  RecordWriter writer(sink, flavour);
  std::vector<Record> written;
  while (in.remaining_bytes() > 0 && written.size() < 32) {
    Record r = fuzzed_record(in, flavour);
    // An end_of_file ends the stream for the reader; it is written once, last.
    if (r.set == CodeSet::primary && r.code == record_code("end_of_file")) continue;
    const std::size_t before = sink.bytes().size();
    if (!writer.write(r)) {
      if (sink.bytes().size() != before) fail("a refused record left bytes behind", r);
      continue;
    }
    // The pass_through words that follow an if group without else_is_next belong to it: a
    // pass_through with modifier 0 written after one is read as one more text of the group.
    if (!written.empty() && r.set == CodeSet::primary && r.code == record_code("pass_through") && r.modifier == 0) {
      Record& last = written.back();
      if (last.row()->payload == PayloadKind::if_group && !last.if_group.else_is_next) {
        last.if_group.pass_texts.push_back(r.texts[0]);
        continue;
      }
    }
    written.push_back(r);
  }
  if (!writer.write(make_record("end_of_file"))) std::abort();

  RecordReader reader(sink.bytes(), ReaderOptions{flavour});
  for (const Record& expected : written) {
    Record got;
    if (reader.next(got) != ReadStatus::record) fail("not read back", expected);
    if (!same_record(got, expected)) fail("read back differently", expected);
  }
  Record last;
  if (reader.next(last) != ReadStatus::end || reader.position() != sink.bytes().size()) std::abort();
  return 0;
}
