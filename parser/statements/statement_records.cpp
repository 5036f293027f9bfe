// Records and label-state steps shared by the statement keywords and the statement loop.
#include "parser/statements/statement_records.h"

#include "parser/frame/parser.h"

namespace vccpa {

namespace {
using formats::CodeSet;
constexpr std::uint8_t reset_optimizer_operation = 0xBA;
constexpr std::uint8_t invalidate_frame_ptr = 0xBF;
constexpr std::uint8_t label = 0x58;
constexpr std::uint8_t jump = 0x59;
constexpr std::uint8_t else_is_next = 0x64;
constexpr std::uint8_t if_else_is_not_next = 0x65;
}  // namespace

void write_ba(Parser& p) { emit_record(p.io, CodeSet::primary, reset_optimizer_operation); }

void write_ba_bf(Parser& p) {
  write_ba(p);
  emit_record(p.io, CodeSet::primary, invalidate_frame_ptr);
}

// The text must directly follow its record, since the two are emitted as separate pieces.
void write_label_text(Parser& p, const std::string& text) {
  emit_record(p.io, CodeSet::primary, label);
  emit_text(p.io, text);
}

void write_label(Parser& p, std::string_view family, std::int32_t n) {
  write_label_text(p, std::string(family) + std::to_string(n));
}

// Builds the name exactly as write_label does, so a jump reaches its label only if both get the
// same family and number.
void write_jump(Parser& p, std::string_view family, std::int32_t n) {
  emit_record(p.io, CodeSet::primary, jump);
  emit_text(p.io, std::string(family) + std::to_string(n));
}

void write_if_else_is_not_next(Parser& p) { emit_record(p.io, CodeSet::primary, if_else_is_not_next); }
void write_else_is_next(Parser& p) { emit_record(p.io, CodeSet::primary, else_is_next); }

bool open_statement(Parser& p, std::uint32_t kind) {
  LabelStates& l = p.flow.labels;
  // Pushing comes first because the lines below overwrite the label state; on failure nothing here
  // has changed yet.
  if (!push_label_group(p)) return false;
  // Tests the enclosing context, so it must run before the new kind replaces it. With the counter
  // at 5, a statement normally takes 5 and leaves 6; inside an else-if it takes 6 and leaves 7.
  if (context::kind(p.stmt.statement_context) == context::else_if) ++l.construct_label_counter;
  p.stmt.statement_context = kind;
  l.context_depth = p.sym.block_depth;
  l.top_label = l.bottom_label = l.else_label = l.construct_label_counter;
  ++l.construct_label_counter;
  return true;
}

// Holds one statement only: each call overwrites the last. Call it while the closing statement's
// context and labels are still current.
void save_as_closed(Parser& p) {
  ControlState& f = p.flow;
  f.closed_context = p.stmt.statement_context;
  f.closed_top_label = f.labels.top_label;
  f.closed_bottom_label = f.labels.bottom_label;
  f.closed_else_label = f.labels.else_label;
}

}  // namespace vccpa
