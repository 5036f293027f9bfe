// The label state of the open statement and the stack that saves the enclosing ones: statements
// push a five-word group when they open and pop it when they close; a conditional operator's
// walk does the same around its two branches.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vccpa {

struct Parser;

// Room of the stack in words (1984 bytes of 4-byte words).
inline constexpr std::size_t label_state_words = 496;
// Labels and depth of the bottom state that each function starts with.
inline constexpr std::int32_t bottom_state_mark = 0x7FFF;

// Kinds of statement_context (StatementState); single_statement is added when the body is one
// statement without braces.
namespace context {
inline constexpr std::uint32_t function_level = 0;
inline constexpr std::uint32_t while_loop = 0x01;
inline constexpr std::uint32_t if_statement = 0x02;
inline constexpr std::uint32_t else_branch = 0x04;
inline constexpr std::uint32_t for_loop = 0x08;
inline constexpr std::uint32_t do_loop = 0x10;
inline constexpr std::uint32_t switch_statement = 0x20;
inline constexpr std::uint32_t else_if = 0x40;
inline constexpr std::uint32_t case_block = 0x80;
inline constexpr std::uint32_t single_statement = 0x4000;
inline constexpr std::uint32_t kind(std::uint32_t c) { return c & ~single_statement; }
}  // namespace context

// The four values of the label state besides statement_context, the label counter and the
// stack. A statement's top, bottom and else labels carry numbers of construct_label_counter.
struct LabelStates {
  std::int32_t context_depth = 0;  // block_depth when the statement opened
  std::int32_t top_label = 0;      // ?TOL, ?FLA/?FLB/?FLC, ?DCL
  std::int32_t bottom_label = 0;   // ?BOL
  std::int32_t else_label = 0;     // ?EOI
  std::int32_t construct_label_counter = 0;  // runs on through the file
  std::vector<std::int32_t> label_state_stack;
};

// One word onto the stack. A full stack is an orderly stop: "Internal Limit. Maximum Nesting
// Exceeded" and system_error_flag; false then, and nothing is pushed.
bool push_label_state(Parser& p, std::int32_t word);
// One word off the stack; the bottom mark when it is empty.
std::int32_t pop_label_state(Parser& p);

// The five-word group of the current state: top, bottom and else label, context_depth and
// statement_context, pushed in that order. False when the stack is full (nothing pushed).
bool push_label_group(Parser& p);
// The group back in reverse order, then the bottom-state check: a top label of 0x7FFF means
// more was closed than opened ("Unbalanced Braces", the bottom state pushed again,
// nesting_level 0).
void pop_label_group(Parser& p);
// Empty the stack and push the bottom state (at each function header).
void reset_label_states(Parser& p);

}  // namespace vccpa
