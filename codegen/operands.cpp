// The operand table and the operand-number records.
#include <algorithm>
#include <cstdlib>

#include "codegen/handlers.h"
#include "codegen/messages.h"

namespace codegen {

namespace {

// Gives operand_at something lasting to refer to when the number is outside the table.
const OperandSlot empty_slot{};

}  // namespace

// Takes any number, including the negative one left by a failed decrement, and answers with the
// empty slot when it is out of range. The sign is tested before the cast, which would turn -1 into
// a huge index.
const OperandSlot& operand_at(const Generator& g, long n) {
  if (n < 0 || n >= static_cast<long>(operand_slot_count)) return empty_slot;
  return g.operand_table[static_cast<std::size_t>(n)];
}

// Reads blanks, one optional sign and then digits, stopping at the first other character: "-12+3"
// gives -12, and a text without digits gives 0.
long decimal_value(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > 0xFFFFFFFFLL) value = 0xFFFFFFFFLL;  // far past any frame or size
  }
  return static_cast<long>(negative ? -value : value);
}

// Adds up a chain of signed decimal terms: "4+10-3" gives 11. The sum ends at the first thing that
// is not a term, so "5+x" gives 5.
long offset_sum(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  long long sum = 0;
  while (i < text.size()) {
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
    if (i >= text.size() || text[i] < '0' || text[i] > '9') break;
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
      value = value * 10 + (text[i] - '0');
      if (value > 0xFFFFFFFFLL) value = 0xFFFFFFFFLL;  // far past any frame or size
    }
    sum += negative ? -value : value;
    // The running sum is clamped as well as each term, so a long chain cannot overflow.
    if (sum > 0xFFFFFFFFLL) sum = 0xFFFFFFFFLL;
    if (sum < -0xFFFFFFFFLL) sum = -0xFFFFFFFFLL;
    if (i < text.size() && text[i] != '+' && text[i] != '-') break;
  }
  return static_cast<long>(sum);
}

// Only the number goes back to 0; the slots keep their old contents until they are written again.
void handle_reset_operand_number(Generator& g, const Rec&) { g.operand_number = 0; }

// Fills the slot at the current number and steps past it. Both checks come before the slot is
// touched, so a rejected record leaves the table and the number as they were.
void handle_operand(Generator& g, const Rec& r) {
  if (g.operand_number < 0 || g.operand_number >= static_cast<int>(operand_slot_count)) {
    say(msg::operand_table_overflow);
    g.input_error = true;
    return;
  }
  if (r.texts.at(0).size() > operand_text_limit) {
    say(msg::operand_text_too_long);
    g.input_error = true;
    return;
  }
  OperandSlot& slot = g.operand_table[static_cast<std::size_t>(g.operand_number)];
  slot.text = r.texts[0];
  slot.desc = r.operand;
  g.operand_number += 1;
  // A string of this function named as a banked object is reached through an entry made for it.
  if (op_banked(slot) && !slot.text.empty() && slot.text.front() == '?') {
    const auto& strings = g.fn.string_labels;
    auto& pending = g.fn.pending_bank_labels;
    // Only strings listed for this function qualify, and a label already pending is not added
    // twice, so two operands naming one string share an entry.
    if (std::find(strings.begin(), strings.end(), slot.text) != strings.end() &&
        std::find(pending.begin(), pending.end(), slot.text) == pending.end()) {
      pending.push_back(slot.text);
    }
  }
}

// Clears the text but leaves the slot's desc, and advances the number even past the table so that
// later decrements still balance.
void handle_deleted_operand(Generator& g, const Rec&) {
  if (g.operand_number >= 0 && g.operand_number < static_cast<int>(operand_slot_count)) {
    g.operand_table[static_cast<std::size_t>(g.operand_number)].text.clear();
  }
  if (g.operand_number < 1'000'000) g.operand_number += 1;
}

void handle_dec_operand_number(Generator& g, const Rec& r) {
  g.operand_number -= r.modifier;
  // The number stays negative after the message: 2 minus 3 leaves -1, which handle_operand then
  // reports as a table overflow.
  if (g.operand_number < 0) {
    say(msg::below_zero);
    g.input_error = true;
  }
}

void handle_inc_operand_number(Generator& g, const Rec& r) {
  // Counts are at most 255 a record; a number far past the table stays far past it.
  if (g.operand_number < 1'000'000) g.operand_number += r.modifier;
}

}  // namespace codegen
