// Which handler takes each record code: the handler families shared by most codes, and the
// records that have a handler of their own.
#pragma once

#include <cstdint>

#include "formats/intermediate_record.h"

namespace vccp1 {

enum class Family : std::uint8_t {
  unknown,    // no handler: the set's unknown-record message
  word,       // the word alone
  word_ends,  // the word alone; ends the window
  raw_text,   // a text kept in the ring
  raw_text_ends,
  raw_two_texts,
  raw_two_texts_ends,
  raw_block_ends,  // a label and its dimension groups; the word after them is the next record
  jump,            // a text; forgets both accumulators
  tracked,         // loads, stores, operators and conversions the optimiser follows
  operand,
  reset_operand_number,
  deleted_operand,
  inc_operand_number,
  dec_operand_number,
  has_floating_pt_operation,
  end_of_file,
  optimize_on,
  optimize_off,
  rv_list,
  reg_funct_arg_list,
  user_section_name,
  if_else_is_not_next,
  funct_exit_label,
  switch_operation,
  case_list,
};

// The family of a code of the given set; Family::unknown outside the set's handler table.
Family family_of(formats::CodeSet set, std::uint8_t code);

}  // namespace vccp1
