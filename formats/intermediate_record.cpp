// Names of the code sets and payload kinds, for messages and listings.
#include "formats/intermediate_record.h"

namespace formats {

// Turns a code set or payload kind into words for a reader, through a switch that lists each
// enumerator and has no default, so a compiler can warn when a new one is left out.
std::string_view code_set_name(CodeSet set) {
  switch (set) {
    case CodeSet::primary: return "primary";
    case CodeSet::second: return "second";
    case CodeSet::third: return "third";
  }
  // Reached only by a value with no enumerator, such as one made by a cast.
  return "?";
}

std::string_view payload_kind_name(PayloadKind kind) {
  switch (kind) {
    case PayloadKind::none: return "none";
    case PayloadKind::escape: return "escape";
    case PayloadKind::text: return "text";
    case PayloadKind::two_texts: return "two texts";
    case PayloadKind::operand: return "operand";
    case PayloadKind::block: return "block";
    case PayloadKind::section_name: return "section name";
    case PayloadKind::rv_list: return "register variables";
    case PayloadKind::reg_funct_arg_list: return "register arguments";
    case PayloadKind::switch_operation: return "switch";
    case PayloadKind::case_list: return "case list";
    case PayloadKind::if_group: return "if-group";
  }
  return "?";
}

}  // namespace formats
