// What the declaration keywords set for the declarators: the current type and the specifiers.
#pragma once

#include <cstdint>

namespace vccpa {

struct DeclState {
  // The type named last (kept from one declaration to the next).
  std::uint8_t base_class = 0;       // type class, 0 for void
  std::uint8_t base_size = 0;
  char base_size_digit = 0;
  std::uint8_t base_type = 0;        // record type nibble: 1 char .. 5 double, 0 void
  std::uint8_t base_local_size = 0;
  int base_align_mask = 0;

  // Specifiers of the declaration being read; the declarators clear them at its end.
  bool unsigned_flag = false;
  bool register_request_flag = false;
  bool extern_flag = false;
  bool static_flag = false;
  bool volatile_flag = false;
  bool const_flag = false;
  bool banked_decl_flag = false;
  std::uint8_t user_section_code = 0;  // 0, or 0x80 + N after user_N
  bool interrupt_flag = false;
  bool near_decl_flag = false;
  bool near_function_flag = false;
  bool far_function_flag = false;
  bool extern_function_flag = false;

  // A function definition announced by its declaration (read by the function header).
  bool func_def_pending = false;
  std::uint8_t ret_class = 0;
  bool ret_is_pointer = false;
  int ret_levels = 0;
  bool ret_unsigned = false;
  bool ret_static = false;
  bool ret_banked = false;

  // Structure definitions.
  bool in_struct_flag = false;
};

// Keyword matching modes.
struct KeywordState {
  bool keyword_probe = false;   // only ask whether a keyword stands at the cursor
  bool type_name_mode = false;  // read a type name: type rows only, no handler
  int type_name_code = 0;
};

}  // namespace vccpa
