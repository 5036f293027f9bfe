// The label-state stack that statements and the conditional operator share: groups saved and
// restored in order, the bottom state's check, and a full stack refused.
#include <gtest/gtest.h>

#include "parser/statements/label_state.h"
#include "parser/tests/parser_fixture.h"

namespace {

using vccpa::testing_support::ParserOn;

// Fills the five values that make up one label group: four from the flow state and the statement
// context, which is kept apart from them.
void set_state(vccpa::Parser& p, std::int32_t top, std::int32_t bottom, std::int32_t els, std::int32_t depth,
               std::uint32_t ctx) {
  p.flow.labels.top_label = top;
  p.flow.labels.bottom_label = bottom;
  p.flow.labels.else_label = els;
  p.flow.labels.context_depth = depth;
  p.stmt.statement_context = ctx;
}

// A push saves the current values and a pop overwrites them with the group saved last. The 7s were
// not pushed, so the first pop loses them and brings back the 9s. The values 1 to 4 differ so that
// two mixed-up fields would show.
TEST(vccpaLabelState, GroupsComeBackInOrder) {
  ParserOn p("");
  vccpa::reset_label_states(*p);
  set_state(*p, 1, 2, 3, 4, vccpa::context::while_loop | vccpa::context::single_statement);
  ASSERT_TRUE(vccpa::push_label_group(*p));
  set_state(*p, 9, 9, 9, 9, vccpa::context::if_statement);
  ASSERT_TRUE(vccpa::push_label_group(*p));
  set_state(*p, 7, 7, 7, 7, 0);
  vccpa::pop_label_group(*p);
  EXPECT_EQ(p->flow.labels.top_label, 9);
  EXPECT_EQ(p->stmt.statement_context, vccpa::context::if_statement);
  vccpa::pop_label_group(*p);
  EXPECT_EQ(p->flow.labels.top_label, 1);
  EXPECT_EQ(p->flow.labels.bottom_label, 2);
  EXPECT_EQ(p->flow.labels.else_label, 3);
  EXPECT_EQ(p->flow.labels.context_depth, 4);
  EXPECT_EQ(p->stmt.statement_context, vccpa::context::while_loop | vccpa::context::single_statement);
  EXPECT_EQ(p.out, "");
}

TEST(vccpaLabelState, PoppingTheBottomStateIsUnbalanced) {
  ParserOn p("");
  vccpa::reset_label_states(*p);
  // A level other than 0, so that the reset made by the failing pop can be seen.
  p->flow.nesting_level = 3;
  vccpa::pop_label_group(*p);
  EXPECT_EQ(p.out, "t.c : Line #     1 : Unbalanced Braces\n");
  EXPECT_EQ(p->flow.nesting_level, 0);
  EXPECT_EQ(p->stmt.statement_context, vccpa::context::function_level);
  // The bottom state is there again: the next pop reports again.
  vccpa::pop_label_group(*p);
  EXPECT_EQ(p.out, "t.c : Line #     1 : Unbalanced Braces\nt.c : Line #     1 : Unbalanced Braces\n");
}

TEST(vccpaLabelState, AFullStackIsRefused) {
  ParserOn p("");
  vccpa::reset_label_states(*p);
  int pushed = 0;
  while (vccpa::push_label_group(*p)) ++pushed;
  // A group takes five words and the bottom state already fills one group, hence one push less
  // than the stack has room for.
  EXPECT_EQ(pushed, static_cast<int>(vccpa::label_state_words / 5) - 1);
  // The push that fails must be refused before it stores anything, or the stack would grow past
  // its limit.
  EXPECT_LE(p->flow.labels.label_state_stack.size(), vccpa::label_state_words);
  EXPECT_TRUE(p->io.system_error_flag);
  EXPECT_EQ(p.out, "Internal Limit. Maximum Nesting Exceeded\n");
}

}  // namespace
