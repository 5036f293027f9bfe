// Binary operations: the common emitter every arithmetic, bitwise, shift and comparison
// operator ends in, its working state, and the loads and conversion records it writes.
//
// Entry points:
//   emit_operation(p, word, pointer, pointer_pair, floating)   the operation of current_node
//   emit_operation_on(p, left_no, right_no, word, ...)          the same on two operand numbers
//   emit_oper1_conversion / emit_oper2_conversion               __oper1 / __oper2 to result_type
//   oper2_mode_allowed                                          may the record name operand 2
// The result is described in the left operand's entry (a temporary, or the value in __oper1);
// unsigned_compare_flag, float_compare_flag and last_result_type tell the comparisons what
// the last operation was.
#pragma once

#include <cstdint>

namespace vccpa {

struct Parser;
struct operand_entry;
struct operand_view;

// A pointer value left in __oper1 goes to a temporary of its size (three bytes where `banked`),
// so that __oper1 is free for what is computed before the value is used: the address a banked
// value is compared with, the index of a row multiplied by the row's size. False when no
// temporary could be had (the pass has said so).
bool park_pointer_value(Parser& p, operand_entry& e, bool banked);

// Operation words: the primary record code in the high byte.
namespace oper {
inline constexpr std::uint16_t compare = 0x0100, add = 0x0200, sub = 0x0500, mult = 0x0800, uns_mult = 0x0B00,
                               div = 0x0E00, uns_div = 0x1100, mod = 0x1400, uns_mod = 0x1700, bit_and = 0x1A00,
                               bit_or = 0x1D00, bit_xor = 0x2000, sl = 0x2300, s_sr = 0x2600, u_sr = 0x2900;
}  // namespace oper

// Indices of ExpressionState::scale_requests. The first eight come in (operand 1, operand 2)
// pairs, which change places when the operands do; the unscale requests act on operand 1 only.
namespace scale {
inline constexpr int oper1 = 0, oper2 = 1, internal_oper1 = 2, internal_oper2 = 3;   // type codes
inline constexpr int struct_oper1 = 4, struct_oper2 = 5, struct_internal_oper1 = 6,
                     struct_internal_oper2 = 7;                                       // byte counts
inline constexpr int unscale_oper1 = 8, unscale_internal_oper1 = 9;                  // type codes
inline constexpr int struct_unscale_oper1 = 10, struct_unscale_internal_oper1 = 11;  // byte counts
inline constexpr int pairs_end = 8;
}  // namespace scale

// Record type codes of an operation.
inline constexpr int type_pointer_code = 7;

// The working state of emit_operation. The first group outlives a call and is read by the
// comparisons, the conditional operator and the casts; the second is the state of one call.
struct OperationState {
  int left_type = 0, right_type = 0, result_type = 0;
  int last_result_type = 0;
  std::uint8_t result_class = 0;
  bool unsigned_compare_flag = false;
  bool float_compare_flag = false;
  // Set by a comparison before it calls emit_operation: == or != (a char compared with the
  // literal 0 then needs no compare record, the flags of its load answering).
  bool equality_compare = false;

  bool left_in_oper1 = false;   // the left value is in __oper1 already
  bool right_in_oper1 = false;  // the right value is, and the operator does not commute
  bool swapped_in = false;      // the operator commutes and one value is in __oper1
  unsigned mode = 0;            // operand-2 mode: 0, 0x10 immediate, 0x20 static, 0x30 stack
  bool mode_kept = false;       // the operation record names operand 2 by its mode
  bool operation_unsigned = false;  // the usual conversions make the operation unsigned
  bool exchanged = false;       // the right operand was loaded into __oper1, the left moved to __oper2
  // A two-byte address of common memory compared with a three-byte pointer: loaded with the
  // common bank byte, and the two compared as three-byte pointers.
  bool widen_left = false, widen_right = false;
};

// The operation of current_node on its two children; the status is the expression status.
// The pointer flag and the pointer-pair flag say whether one or two pointer operands are
// acceptable; with the floating flag 0 every float or double conversion is an error.
int emit_operation(Parser& p, std::uint16_t word, int pointer_flag, int pointer_pair_flag, int floating_flag);
// The same on the operands numbered left_no and right_no (exchanged in place when the
// operation swaps them); current_node still decides whether the result needs a temporary.
int emit_operation_on(Parser& p, std::int32_t& left_no, std::int32_t& right_no, std::uint16_t word, int pointer_flag,
                      int pointer_pair_flag, int floating_flag);

// 1 when the operation record may name the right operand in the given mode, else 0.
int oper2_mode_allowed(Parser& p, std::uint16_t word, bool right_in_oper1, unsigned mode);

// The load of the right operand (and its conversion) for the state of the current call.
void load_second_operand(Parser& p, std::uint16_t word, int floating_flag);
// The load of the left operand into __oper1.
void load_first_operand(Parser& p);
// Conversion of __oper1 from left_type, of __oper2 from right_type, to result_type; wrapped,
// the second is enclosed in inc_operand_number 1 / dec_operand_number 1.
void emit_oper1_conversion(Parser& p, int floating_flag);
void emit_oper2_conversion(Parser& p, int floating_flag, bool wrapped);

// Properties of an operand as the operation records see them.
bool operand_is_address(const operand_view& v);   // an array not yet indexed, or an address value
bool operand_is_pointer(const operand_view& v);   // pointer levels
bool operand_is_constant(const operand_view& v);  // a literal
bool operand_is_held(const operand_view& v);      // a temporary or a function argument
// A pointer object declared with the banked kind (not an address, not a value computed into
// __oper1 or a temporary): the only banked operand that a pointer of another kind does not meet.
bool declared_banked_pointer(const operand_view& v);
// The record type of the operand's pointer kind: banked, near (page zero) or far.
int pointer_record_type_of(const operand_view& v);
// The type class of a code 1 to 5, 0 for any other.
std::uint8_t class_of_type_code(int code);
// The usual arithmetic conversion of two codes (1 to 5, or 7 for a pointer whose kind gives
// left_ptr / right_ptr).
int usual_conversion(int left, int right, int left_ptr, int right_ptr);

}  // namespace vccpa
