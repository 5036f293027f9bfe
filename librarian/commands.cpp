// The command table and every command, with the checks on what each needs.
#include "librarian/commands.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <optional>

#include "librarian/command_line.h"
#include "librarian/errors.h"
#include "librarian/file_names.h"
#include "librarian/library_file.h"
#include "librarian/library_ops.h"
#include "librarian/listings.h"
#include "librarian/object_reading.h"
#include "librarian/state.h"

namespace vlib {
namespace {

constexpr std::string_view no_library = "No Library Currently Open";
// Longer words are cut to this length before the lookup; the table's words are all shorter, so a
// cut word cannot match by accident.
constexpr std::size_t max_command_word = 8;
constexpr int find_step_back = 15;

// What a command needs before it runs, and how it is refused without it.
enum class needs { nothing, library, modules };
// Chooses between the plain no_library text, the numbered error no_library_open and no output at
// all.
enum class refusal { message, error30, silent };

struct command {
  std::string_view word;
  needs need;
  refusal refuse;
  void (*handler)(librarian&);
};

struct part_number {
  std::string_view text;
  std::uint8_t code;
};

// Part numbers "id" accepts, each with the code it gives the library.
constexpr part_number part_numbers[] = {
    {"6502", part_6502},
    {"65C02", part_6502},
    {"65SC02", part_6502},
};

// The text goes straight to the output without an error number, so the error is counted here by
// hand.
void refuse_message(librarian& l) {
  count_error(l);
  l.io.error(no_library);
}

void add_cmd(librarian& l) {
  l.all_flag = false;
  // A refused module operand refuses the command; its file operand is still taken.
  const bool named = gt_modname(l, true);
  // gt_filename stands first because && would skip it after a refused module, and the unread file
  // operand would then be taken for the next command.
  if (gt_filename(l) && named) add_mod(l);
}

void rep_cmd(librarian& l) {
  l.all_flag = false;
  const bool named = gt_modname(l, true);
  if (gt_filename(l) && named) rep_mod(l);
}

void del_cmd(librarian& l) {
  if (!gt_modname(l, false)) return;
  const int index = l.directory.find(l.module);
  if (index < 0) {
    raise(l, err::undefined_module, l.module);
    return;
  }
  del_directory(l, index);
}

// Returns a copy, so the word survives a later operand call that replaces l.cmdbuf. Without a
// blank the whole text is the word.
std::string first_word(std::string_view op) {
  return std::string(op.substr(0, op.find_first_of(" \t")));
}

void new_cmd(librarian& l) {
  const std::string name = first_word(operand(l));
  // Tested before the empty name, since a refused line also yields an empty operand and would
  // raise a second error.
  if (l.reader.operand_refused) return;
  if (name.empty()) {
    raise(l, err::cannot_open_file);
    return;
  }
  // When the save inside close_library fails, the current library stays open and the new name is
  // dropped.
  if (close_library(l)) open_library(l, name);
}

void stat_cmd(librarian& l) { display_status(l); }

void quit_cmd(librarian& l) {
  if (!l.directory.empty() && l.modify_flag) {
    // Only an answer starting with y or Y saves; no answer, an empty one or any other quits
    // without saving.
    const auto answer = l.io.prompt("Do You Want To Save The Library (y/n) : ");
    if (answer && !answer->empty() && ((*answer)[0] == 'y' || (*answer)[0] == 'Y') && !save_library(l) &&
        !l.corrupt_flag)
      return;  // the save failed: stay with the library
  }
  l.quit_flag = true;
}

// Like quit but without the question. A failed save cancels the exit, except for a corrupt
// library, which can never be saved and would otherwise hold the user here.
void exit_cmd(librarian& l) {
  if (!l.directory.empty() && l.modify_flag && !save_library(l) && !l.corrupt_flag) return;
  l.quit_flag = true;
}

void help_cmd(librarian&) {}

void list_cmd(librarian& l) {
  l.all_flag = false;
  const bool named = gt_modname(l, true);
  // Read even when the module was refused, so that the destination is not left over to run as a
  // command.
  std::string dest = first_word(operand(l));
  if (!named || l.reader.operand_refused) {
    l.all_flag = false;
    return;
  }
  std::transform(dest.begin(), dest.end(), dest.begin(), [](char c) { return upper_case(c); });
  if (dest == "DISK") list_globals(l);
  else if (dest == "SCREEN") display_globals(l);
  else raise(l, err::list_needs_destination);
  l.all_flag = false;
}

void find_cmd(librarian& l) {
  if (!gt_modname(l, false)) return;
  const int index = l.directory.find(l.module);
  if (index < 0) {
    raise(l, err::module_not_found, l.module);
    return;
  }
  find_module(l, index);
}

void top_cmd(librarian& l) {
  l.directory.cur_dir = 0;
  l.update_directory_display = true;
}

void bottom_cmd(librarian& l) {
  // The table demands a non-empty directory for this command, so the index is at least 0.
  l.directory.cur_dir = static_cast<int>(l.directory.size()) - 1;
  l.update_directory_display = true;
}

void id_cmd(librarian& l) {
  const auto answer = l.io.prompt("Enter Part Number : ");
  if (!answer) return;
  std::string up = *answer;
  std::transform(up.begin(), up.end(), up.begin(), [](char c) { return upper_case(c); });
  // Matches on the start of the answer, whatever its case: "65c02" and "6502A" are both accepted,
  // while "65" is not.
  const auto row = std::find_if(std::begin(part_numbers), std::end(part_numbers),
                                [&](const part_number& p) { return up.rfind(p.text, 0) == 0; });
  if (row == std::end(part_numbers)) {
    raise(l, err::unknown_part_number, *answer);
    return;
  }
  // The code may change only while lib_seg_size is 0 and lib_addr_size is 4; the part number
  // itself is checked first, so an unknown one is reported before this.
  if (l.info.lib_seg_size != 0 || l.info.lib_addr_size != 4) {
    raise(l, err::cannot_change_id);
    return;
  }
  l.info.lib_asm_id_code = row->code;
}

// The long words, then the short forms, then "id", searched in order.
constexpr command cmd_tbl[] = {
    {"add", needs::library, refusal::message, add_cmd},
    {"del", needs::modules, refusal::message, del_cmd},
    {"new", needs::nothing, refusal::message, new_cmd},
    {"rep", needs::modules, refusal::message, rep_cmd},
    {"stat", needs::library, refusal::error30, stat_cmd},
    {"quit", needs::nothing, refusal::message, quit_cmd},
    {"exit", needs::nothing, refusal::message, exit_cmd},
    {"help", needs::nothing, refusal::message, help_cmd},
    {"list", needs::modules, refusal::message, list_cmd},
    {"find", needs::library, refusal::error30, find_cmd},
    {"top", needs::modules, refusal::message, top_cmd},
    {"bot", needs::modules, refusal::message, bottom_cmd},
    {"a", needs::library, refusal::message, add_cmd},
    {"d", needs::modules, refusal::message, del_cmd},
    {"n", needs::nothing, refusal::message, new_cmd},
    {"r", needs::modules, refusal::message, rep_cmd},
    {"s", needs::library, refusal::error30, stat_cmd},
    {"q", needs::nothing, refusal::message, quit_cmd},
    {"h", needs::nothing, refusal::message, help_cmd},
    {"l", needs::modules, refusal::message, list_cmd},
    {"f", needs::library, refusal::error30, find_cmd},
    {"t", needs::modules, refusal::message, top_cmd},
    {"b", needs::modules, refusal::message, bottom_cmd},
    {"id", needs::library, refusal::silent, id_cmd},
};

// Having modules includes having an open library, so commands marked that way need no check of
// their own.
bool has_what_it_needs(const librarian& l, needs n) {
  switch (n) {
    case needs::nothing: return true;
    case needs::library: return l.lib_open;
    case needs::modules: return l.lib_open && !l.directory.empty();
  }
  return false;
}

}  // namespace

// For "  add foo" the word is "add" and oper_ptr becomes 5, from where operand skips the blank and
// finds "foo". A blank line gives an empty word, matches nothing and ends in illegal_command.
void cmd_lookup(librarian& l) {
  std::size_t at = l.cmdbuf.find_first_not_of(" \t");
  if (at == std::string::npos) at = l.cmdbuf.size();
  const std::size_t end = std::min(l.cmdbuf.find_first_of(" \t", at), l.cmdbuf.size());
  std::string word = l.cmdbuf.substr(at, std::min(end - at, max_command_word));
  std::transform(word.begin(), word.end(), word.begin(),
                 [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
  for (const command& c : cmd_tbl) {
    if (c.word != word) continue;
    // Set from the full word, not the cut one, so the tail of an overlong word is never taken for
    // an operand. It must be set before the handler runs, because handlers read their operands
    // from here.
    l.oper_ptr = end;
    if (!has_what_it_needs(l, c.need)) {
      if (c.refuse == refusal::message) refuse_message(l);
      else if (c.refuse == refusal::error30) raise(l, err::no_library_open);
      return;
    }
    c.handler(l);
    return;
  }
  raise(l, err::illegal_command);
}

void open_library(librarian& l, std::string_view name) {
  l.lib_name = filename_adjust(name, "lib");
  struct stat st {};
  l.lib_new = ::stat(l.lib_name.c_str(), &st) != 0;
  if (!l.lib_new) rd_library(l);
  l.lib_open = true;
  l.update_directory_display = true;
}

// Both failures return false, but only a failed create_lib sets save_failed. Callers look at
// corrupt_flag to tell them apart.
bool save_library(librarian& l) {
  if (l.corrupt_flag) {
    raise(l, err::cannot_save_corrupt_library, l.lib_name);
    l.io.error_text(error_text(err::cannot_save_corrupt_library));
    l.io.press_any_key("Press Any Key To Continue : ");
    return false;
  }
  if (!create_lib(l)) {
    l.save_failed = true;
    return false;
  }
  return true;
}

bool close_library(librarian& l) {
  if (l.lib_open && !l.directory.empty() && l.modify_flag) {
    // A corrupt library is let go unsaved, as it could otherwise never be closed; any other failed
    // save returns before anything is freed.
    if (!save_library(l) && !l.corrupt_flag) return false;
  }
  free_library(l);
  l.lib_open = false;
  l.lib_new = false;
  return true;
}

void find_module(librarian& l, int index) {
  const int last = static_cast<int>(l.directory.size()) - 1;
  // With 20 modules, finding index 19 makes 4 current; with 10 modules, index 9 would give -6 and
  // is held at 0. Any other index is used as it is.
  l.directory.cur_dir = index == last ? std::max(0, index - find_step_back) : index;
  l.update_directory_display = true;
}

std::string_view part_name(unsigned code) {
  return code == part_6502 ? "6502" : "";
}

}  // namespace vlib
