// The records and label-state steps shared by the statement keywords and the statement loop.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vccpa {

struct Parser;

// reset_optimizer_operation and invalidate_frame_ptr.
void write_ba_bf(Parser& p);
void write_ba(Parser& p);
// label and jump records naming a generated label: the family and the number.
void write_label(Parser& p, std::string_view family, std::int32_t n);
void write_jump(Parser& p, std::string_view family, std::int32_t n);
void write_label_text(Parser& p, const std::string& text);
void write_if_else_is_not_next(Parser& p);
void write_else_is_next(Parser& p);

// Open a statement of the given kind (single_statement bit included): the label state is pushed,
// the else-if rule applied, and top, bottom and else label take the next number. False when
// the stack is full (the pass then stops).
bool open_statement(Parser& p, std::uint32_t kind);
// Copy the label state into the closed_ values (else continues from them).
void save_as_closed(Parser& p);

}  // namespace vccpa
