// Handlers of "++" and "--" (prefix and postfix) and of the indirection "*".
#pragma once

namespace vccpa {

struct Parser;

int pre_increment_operator(Parser& p);
int pre_decrement_operator(Parser& p);
int post_increment_operator(Parser& p);
int post_decrement_operator(Parser& p);
int indirection_operator(Parser& p);

}  // namespace vccpa
