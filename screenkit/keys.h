// Key codes the screen layer hands to its callers, and helpers to build and read them.
#pragma once

namespace screenkit::key {

inline constexpr int enter = 1;          // Enter: step key of the main loops, next field in input
inline constexpr int esc = 2;            // ESC
inline constexpr int backspace = 3;      // erase the character before the cursor
inline constexpr int left = 4;
inline constexpr int right = 5;
inline constexpr int up = 6;
inline constexpr int down = 7;
inline constexpr int end = 8;
inline constexpr int tab = 9;
inline constexpr int del = 10;           // erase the character under the cursor
inline constexpr int pgdn = 11;
inline constexpr int pgup = 12;
inline constexpr int insert = 13;        // toggle insert / overwrite
inline constexpr int home = 15;
inline constexpr int f1 = 16;            // F1 .. F6 are 16 .. 21
inline constexpr int f6 = 21;
inline constexpr int backtab = 251;
inline constexpr int esc2 = 252;         // ESC as some reads report it
inline constexpr int menu_leave = 253;   // given to a menu: leave it
inline constexpr int field_enter = 257;  // Enter as a field read reports it
inline constexpr int brk = 768;          // Ctrl-C while a key is awaited
// The key script ran out (or standard input ended): reads treat it as ESC, waits go on.
inline constexpr int end_of_input = 0x10000;
// A scripted menu path waits at the head of the key queue; give it to the menu engine.
inline constexpr int menu_script = 0x10001;

// A character key: the character code times 256.
constexpr int ch(unsigned char c) { return static_cast<int>(c) << 8; }
// The character of a character key, or -1 for any other key.
constexpr int char_of(int k) { return (k > 0 && k < 0x10000 && (k & 0xFF) == 0) ? (k >> 8) : -1; }
constexpr bool is_printable(int k) {
  const int c = char_of(k);
  return c >= 32 && c < 127;
}
// Keys that end a read the way ESC does.
constexpr bool is_escape(int k) { return k == esc || k == esc2 || k == end_of_input; }

}  // namespace screenkit::key
