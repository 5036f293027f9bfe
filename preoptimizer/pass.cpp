// The record loop and the end of a run, and the program frame around them.
#include "preoptimizer/pass.h"

#include <new>

#include "formats/little_endian.h"
#include "formats/record_reader.h"
#include "pass_support/compiler_state.h"
#include "pass_support/files.h"
#include "pass_support/host.h"
#include "pass_support/input_file.h"
#include "pass_support/signal_cleanup.h"
#include "preoptimizer/dispatch.h"
#include "preoptimizer/files.h"
#include "preoptimizer/messages.h"
#include "preoptimizer/window.h"

namespace vccp1 {

namespace {

namespace ps = pass_support;

// Reports why the reader stopped. True when the pass ends normally all the same (the input
// ends where a record word should begin); false when it fails at once.
bool reader_stopped(PassState& s) {
  const formats::RecordReader& reader = s.reader;
  ps::state().exit_status = 1;
  switch (reader.error_kind()) {
    case formats::ReadError::end_of_data:
      print(s.messages, Message::unexpected_end);
      return true;
    case formats::ReadError::none:
    case formats::ReadError::truncated:
      print(s.messages, Message::unexpected_end);
      return false;
    case formats::ReadError::unknown_code: {
      const std::size_t at = reader.error_offset();
      const unsigned word = formats::get_u16_le(&s.input[at]);
      const Message m = reader.error_set() == formats::CodeSet::primary  ? Message::unknown_primary
                        : reader.error_set() == formats::CodeSet::second ? Message::unknown_second
                                                                         : Message::unknown_third;
      print_word(s.messages, m, word);
      return false;
    }
    case formats::ReadError::malformed:
      print(s.messages, Message::bad_record, reader.error());
      return false;
  }
  return false;
}

// Writes the output through a temporary file that replaces NAME.p1 only when the run completes.
class FileSink : public BlockSink {
 public:
  explicit FileSink(ps::atomic_file_writer& file) : file_(file) {}
  bool write(const std::uint8_t* bytes, std::size_t count) override {
    // The output gathers its blocks itself; the file need not gather them again.
    return file_.write_unbuffered(std::string_view(reinterpret_cast<const char*>(bytes), count));
  }

 private:
  ps::atomic_file_writer& file_;
};

}  // namespace

PassState::PassState(std::span<const std::uint8_t> in, const PassOptions& options, BlockSink& sink, std::ostream& out)
    : input(in),
      // Raw payloads are copied from the input as bytes: their texts need not be stored.
      reader(in, formats::ReaderOptions{.flavour = formats::Flavour::par, .store_texts = false}),
      messages(out),
      output(sink, out),
      opt_active(options.optimize),
      opt_default(options.optimize),
      internal_flag(options.internal),
      raw_ring(new std::uint8_t[raw_ring_size]) {
  // Room for the whole window, its slots made as the records first reach them.
  slots.reserve(window_slots);
}

PassOutcome run_records(std::span<const std::uint8_t> input, const PassOptions& options, BlockSink& sink,
                        std::ostream& messages) {
  ps::reset_state();
  ps::init_op_sys();
  ps::init_globals();
  PassState s(input, options, sink, messages);

  formats::Record r;  // read into again and again: its containers keep their capacity
  while (!s.in_eof) {
    if (s.reader.next(r) == formats::ReadStatus::error) {
      if (!reader_stopped(s)) return {1, false};
      break;
    }
    if (dispatch(s, r) == Handled::fail || ps::state().exit_status != 0) return {1, false};
    apply_window_rules(s);
  }
  // Records after the end_of_file record (two record files joined) would be lost without a word.
  if (s.in_eof && s.reader.position() != input.size()) {
    ps::state().exit_status = 1;
    print(messages, Message::bad_record, "data after the end_of_file record");
    return {1, false};
  }

  flush_window(s);
  s.output.finish();
  if (ps::state().mem_error != 0) {
    print(messages, Message::not_enough_memory);
    return {1, false};
  }
  if (s.output.write_error()) {
    if (!s.output.overflowed()) print(messages, Message::disk_full);
    return {1, false};
  }
  ps::add_error_count();
  if (s.operand_number != 0) ps::state().exit_status = 1;
  return {ps::final_exit_status(), true};
}

int run_vccp1(const std::vector<std::string>& args, std::ostream& out) {
  // A terminating signal removes the half-written NAME.p1 and ends the pass by that signal.
  ps::install_signal_cleanup({});
  PassOptions options;
  const std::string* input_name = nullptr;
  for (const std::string& a : args) {
    if (a.empty() || a[0] != '-') {
      input_name = &a;
      break;
    }
    const char second = a.size() > 1 ? a[1] : '\0';
    if (second == '1') {
      options.optimize = false;
    } else if (second == 'i') {
      options.internal = true;
    } else {
      print(out, Message::unknown_option, a);
      return 1;
    }
  }
  if (input_name == nullptr) {
    print(out, Message::no_input_file);
    return 1;
  }
  const std::string& in_name = *input_name;
  try {
    pass_support::input_bytes input;
    std::string why;
    std::string reason;
    if (!formats::load_file(in_name, input, why, &reason)) {
      print(out, Message::cannot_open_input, ps::with_reason(in_name, ps::input_failure_reason(in_name, reason)));
      return 1;
    }
    const std::string out_name = output_name(in_name);
    ps::atomic_file_writer file;
    if (same_file(in_name, out_name)) {
      print(out, Message::cannot_create_output, out_name);
      return 1;
    }
    if (!file.open(out_name)) {
      print(out, Message::cannot_create_output, ps::with_reason(out_name, file.reason()));
      return 1;
    }
    FileSink sink(file);
    const PassOutcome outcome = run_records(input, options, sink, out);
    if (!outcome.completed) {
      file.abandon();
      return 1;
    }
    if (!file.commit()) {
      print(out, Message::disk_full);
      return 1;
    }
    // Only the pass's own intermediate file goes: a record file named otherwise stays.
    if (ps::is_intermediate_name(in_name, "par")) ps::del_file(in_name);
    return outcome.exit_status;
  } catch (const std::bad_alloc&) {
    print(out, Message::not_enough_memory);
    return 1;
  }
}

}  // namespace vccp1
