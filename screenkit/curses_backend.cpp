// Terminal backend on ncurses: terminal modes, key translation, PC attributes to colour pairs.
#include "screenkit/curses_backend.h"

#include <curses.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "screenkit/keys.h"

namespace screenkit {
namespace {

// Set by the SIGINT handler; a signal handler can reach nothing else.
volatile std::sig_atomic_t interrupt_pending = 0;

extern "C" void on_interrupt(int) { interrupt_pending = 1; }

// Pairs a curses key code with the kit's own; several curses codes may lead to one kit key.
struct KeyMap {
  int curses;
  int kit;
};

constexpr KeyMap key_table[] = {
    {'\n', key::enter},          {'\r', key::enter},       {KEY_ENTER, key::enter},
    {KEY_LEFT, key::left},       {KEY_RIGHT, key::right},  {KEY_UP, key::up},
    {KEY_DOWN, key::down},       {KEY_END, key::end},      {KEY_NPAGE, key::pgdn},
    {KEY_PPAGE, key::pgup},      {KEY_HOME, key::home},    {'\t', key::tab},
    {KEY_BTAB, key::backtab},    {KEY_BACKSPACE, key::backspace}, {127, key::backspace},
    {8, key::backspace},         {KEY_DC, key::del},       {KEY_IC, key::insert},
    {KEY_F(1), key::f1},         {KEY_F(2), key::f1 + 1},  {KEY_F(3), key::f1 + 2},
    {KEY_F(4), key::f1 + 3},     {KEY_F(5), key::f1 + 4},  {KEY_F(6), key::f6},
};

// ESC sequences for terminals whose description lacks the keys.
struct SeqMap {
  // The bytes after the ESC, which translate has already consumed.
  const char* seq;
  int kit;
};
constexpr SeqMap seq_table[] = {
    {"[A", key::up},    {"[B", key::down},  {"[C", key::right},  {"[D", key::left},
    {"OA", key::up},    {"OB", key::down},  {"OC", key::right},  {"OD", key::left},
    {"[H", key::home},  {"[F", key::end},   {"OH", key::home},   {"OF", key::end},
    {"[1~", key::home}, {"[4~", key::end},  {"[5~", key::pgup},  {"[6~", key::pgdn},
    {"[2~", key::insert}, {"[3~", key::del}, {"[Z", key::backtab},
    {"OP", key::f1},    {"OQ", key::f1 + 1}, {"OR", key::f1 + 2}, {"OS", key::f1 + 3},
    {"[11~", key::f1},  {"[12~", key::f1 + 1}, {"[13~", key::f1 + 2}, {"[14~", key::f1 + 3},
    {"[15~", key::f1 + 4}, {"[17~", key::f6},
};

// PC colour numbers (0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 grey).
constexpr short pc_to_curses[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                   COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// Monochrome terminals: attribute bytes shown reversed or bold.
constexpr int mono_reverse[] = {0x05, 0x25, 0x70, 0x71, 0x74, 0x7F};
constexpr int mono_bold[] = {0x02, 0x0B};

}  // namespace

// Clears the flag as it reports it, so presses that arrive between two calls count as one.
bool take_interrupt() {
  if (!interrupt_pending) return false;
  interrupt_pending = 0;
  return true;
}

CursesBackend::~CursesBackend() { close(); }

bool CursesBackend::open(std::string& error) {
  if (!isatty(0) || !isatty(1)) {
    error = "standard input and output must be a terminal";
    return false;
  }
  // Shortens the wait, in milliseconds, that ncurses makes after an ESC to see whether a key
  // sequence follows; it is set before the screen starts.
  set_escdelay(25);
  if (!initscr()) {
    error = "the terminal cannot be started";
    return false;
  }
  // Must be set before the size check: close() returns at once while open_ is false and would
  // leave the terminal in curses mode.
  open_ = true;
  if (COLS < grid_cols || LINES < grid_rows - 1) {
    close();
    error = "the terminal must have at least 80 columns and 24 rows";
    return false;
  }
  // A 24-line terminal shows every grid row but the last.
  rows_ = LINES >= grid_rows ? grid_rows : grid_rows - 1;
  cbreak();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  // getch gives up with ERR after 100 ms, which lets get_key look at the interrupt flag about ten
  // times a second while no key comes.
  wtimeout(stdscr, 100);
  // Ctrl-S and Ctrl-Q are keys, not flow control.
  termios t{};
  if (tcgetattr(0, &t) == 0) {
    t.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF);
    tcsetattr(0, TCSANOW, &t);
    // Records the changed flags as curses' program mode, so that a later return to that mode keeps
    // them.
    def_prog_mode();
  }
  // Installed after initscr, which may set a SIGINT handler of its own. cbreak leaves Ctrl-C as a
  // signal, so it arrives here and not as a byte.
  struct sigaction sa{};
  sa.sa_handler = on_interrupt;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGINT, &sa, nullptr);
  // Pair 0 is reserved by curses, so the 64 combinations take pairs 1 to 64 and 65 pairs must
  // exist.
  if (has_colors() && start_color() == OK && COLORS >= 8 && COLOR_PAIRS >= 65) {
    colour_ = true;
    for (short bg = 0; bg < 8; ++bg)
      for (short fg = 0; fg < 8; ++fg)
        init_pair(static_cast<short>(bg * 8 + fg + 1), pc_to_curses[fg], pc_to_curses[bg]);
  }
  return true;
}

void CursesBackend::close() {
  // Makes a second call harmless, as when the destructor runs after an explicit close.
  if (!open_) return;
  endwin();
  open_ = false;
}

int CursesBackend::attribute(int a) const {
  // The low three bits are the foreground, bits 4 to 6 the background and bit 3 becomes bold. 0x1F
  // gives foreground 7 and background 1, so pair 1 * 8 + 7 + 1 = 16 in bold.
  if (colour_) {
    int fg = a & 7, bg = (a >> 4) & 7;
    int r = COLOR_PAIR(bg * 8 + fg + 1);
    if (a & 8) r |= A_BOLD;
    return r;
  }
  // Without colour the listed bytes are matched whole, before the general rule on bit 3.
  for (int m : mono_reverse)
    if (a == m) return A_REVERSE;
  for (int m : mono_bold)
    if (a == m) return A_BOLD;
  return (a & 8) ? A_BOLD : A_NORMAL;
}

void CursesBackend::draw(const CellGrid& grid) {
  for (int r = 0; r < rows_; ++r)
    for (int c = 0; c < grid_cols; ++c) {
      const Cell& cell = grid.at(r, c);
      mvaddch(r, c, static_cast<chtype>(static_cast<unsigned char>(cell.ch)) | static_cast<chtype>(attribute(cell.attr)));
    }
}

void CursesBackend::present(const CellGrid& grid, int cursor_row, int cursor_col, bool cursor_on) {
  if (!open_) return;
  // Only the address is kept, so the grid must outlive any get_key call that may redraw after a
  // resize.
  last_grid_ = &grid;
  cursor_row_ = cursor_row, cursor_col_ = cursor_col, cursor_on_ = cursor_on;
  draw(grid);
  curs_set(cursor_on ? 1 : 0);
  // Comes after draw, which leaves the curses cursor behind the last cell written.
  if (cursor_on) move(cursor_row, cursor_col);
  refresh();
}

int CursesBackend::escape_sequence() {
  std::string seq;
  // The rest of a sequence is already waiting, so reads do not block. Collection stops when
  // nothing is left or at the first byte that is not '[', 'O' or a digit: "[15~" ends at '~' and
  // gives key::f1 + 4.
  nodelay(stdscr, TRUE);
  for (int i = 0; i < 5; ++i) {
    int c = getch();
    if (c == ERR) break;
    seq += static_cast<char>(c);
    if (c != '[' && c != 'O' && !(c >= '0' && c <= '9')) break;
  }
  // Turning nodelay off makes getch block without limit, so the 100 ms timeout has to be set again
  // after it.
  nodelay(stdscr, FALSE);
  wtimeout(stdscr, 100);
  if (seq.empty()) return key::esc;
  for (const auto& s : seq_table)
    if (seq == s.seq) return s.kit;
  // ESC and then a key typed soon after it (no sequence): the key is read next, not lost.
  if (seq.size() == 1 && seq[0] != '[' && seq[0] != 'O') ungetch(static_cast<unsigned char>(seq[0]));
  return key::esc;
}

int CursesBackend::translate(int c) {
  if (c == 27) return escape_sequence();
  for (const auto& k : key_table)
    if (k.curses == c) return k.kit;
  if (c >= 0 && c < 256) return key::ch(static_cast<unsigned char>(c));
  // 0 means a curses code with no counterpart here; get_key skips it and waits on.
  return 0;
}

int CursesBackend::get_key() {
  // A key that key_available read ahead is handed out before anything new is read.
  if (pending_ >= 0) {
    int k = pending_;
    pending_ = -1;
    return k;
  }
  while (true) {
    if (take_interrupt()) return key::brk;
    int c = getch();
    if (c == ERR) continue;
    if (c == KEY_RESIZE) {
      // The row count is worked out again before the redraw, since draw stops at rows_.
      rows_ = LINES >= grid_rows ? grid_rows : grid_rows - 1;
      clear();
      if (last_grid_) present(*last_grid_, cursor_row_, cursor_col_, cursor_on_);
      continue;
    }
    int k = translate(c);
    if (k) return k;
  }
}

bool CursesBackend::key_available() {
  if (pending_ >= 0) return true;
  nodelay(stdscr, TRUE);
  int c = getch();
  nodelay(stdscr, FALSE);
  wtimeout(stdscr, 100);
  if (c == ERR || c == KEY_RESIZE) return false;
  // Curses is asked for a key by reading it, so the key is kept here for the next get_key.
  pending_ = translate(c);
  return pending_ > 0;
}

int CursesBackend::poll_raw() {
  int last = -1;
  if (take_interrupt()) last = 3;
  nodelay(stdscr, TRUE);
  // Empties the input and keeps the last byte. A byte read here replaces the 3 of a pending
  // Ctrl-C, and curses codes from 256 up are reported as 0.
  for (int c = getch(); c != ERR; c = getch()) last = c < 256 ? c : 0;
  nodelay(stdscr, FALSE);
  wtimeout(stdscr, 100);
  // A key read ahead earlier is dropped along with the rest of the input.
  pending_ = -1;
  return last;
}

void CursesBackend::pause(double seconds) {
  if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace screenkit
