// The machine's screen hooks bound to the program's screen: messages, keys, polls, the interrupt field, questions.
#pragma once

namespace vshell {

struct shell;

// Routes the machine's screen and keyboard hooks to s.screen and the loaded panels: messages
// to the prompt panel's fields 9 to 14, key reads to get_key, key polls to the raw console
// poll, the interrupt field, yes/no questions and the port console.
void bind_screen_hooks(shell& s);

}  // namespace vshell
