// The menu's processor: New, Add, Delete, Replace, Find, List, Stat, Exit and Quit, with the
// Add, Find and List panels.
#include <cstdint>

#include "librarian/commands.h"
#include "librarian/errors.h"
#include "librarian/file_bytes.h"
#include "librarian/file_names.h"
#include "librarian/library_ops.h"
#include "librarian/listings.h"
#include "librarian/object_reading.h"
#include "librarian/session.h"

namespace vlib {
namespace {

namespace key = screenkit::key;

// The menu's entries and the codes of their second-level choices.
enum item : int { item_new = 1, item_add, item_delete, item_replace, item_find, item_list, item_stat, item_exit, item_quit };
// These share one switch with the item codes 1 to 9 in menu_processor, so the two sets must not
// overlap. The tens digit is the parent item: delete is 3, giving 31 and 32; list is 6, quit is 9.
enum sub_item : int { delete_keep = 31, delete_module = 32, list_screen = 61, list_disk = 62, quit_save = 91, quit_discard = 92 };

// The two answers the librarian gives: go on to the item's second level, or close the menu
// (the item was done, refused or left).
constexpr screenkit::MenuReply go_on = screenkit::MenuReply::proceed;
constexpr screenkit::MenuReply refuse = screenkit::MenuReply::close_menu;

// First bytes of the older object format's modules and packs.
constexpr std::uint8_t older_object = 0x5A, older_packed = 0x5C;

// Blank input gives an empty string. With "  foo bar" the word starts at 2 and the next blank is
// at 5, so three characters are taken; with no later blank the length runs past the end and substr
// stops at the last character.
std::string first_word(const std::string& s) {
  const std::size_t at = s.find_first_not_of(" \t");
  if (at == std::string::npos) return {};
  return s.substr(at, s.find_first_of(" \t", at) - at);
}

// Raises the error itself, so callers only have to return.
bool needs_library(session& s) {
  if (s.l.lib_open) return true;
  raise(s.l, err::no_library_open);
  return false;
}

void update_current_directory(session& s) {
  const int index = s.current_slwy - 1;
  if (index >= 0 && index < static_cast<int>(s.l.directory.size())) s.l.directory.cur_dir = index;
}

// Read a field of a dialog; false when the user leaves it.
bool read(session& s, int f) {
  s.screen.show(s.vlib_pcb, f, screenkit::Display::edit);
  const int k = s.screen.read_field(s.vlib_pcb, f);
  return !key::is_escape(k) && k != key::brk;
}

// The Add panel for Add and Replace: the file, checked until it can be read, then the module.
void add_dialog(session& s, bool replacing) {
  librarian& l = s.l;
  screenkit::Screen& sc = s.screen;
  sc.put(s.vlib_pcb, field::add_file, "");
  sc.put(s.vlib_pcb, field::add_module, "");
  sc.show_group(s.vlib_pcb, "add");
  std::string typed, file;
  bool packed = false;
  // Each refused file raises its error and goes round again with the field cleared. Only a
  // non-empty file with a known first byte reaches the break; leaving the field ends the dialog
  // with nothing changed in the library.
  for (bool again = false;; again = true) {
    if (again) sc.put(s.vlib_pcb, field::add_file, "");
    if (!read(s, field::add_file)) {
      sc.hide_group(s.vlib_pcb, "add");
      return;
    }
    // The name is kept as typed beside the adjusted one, because the extension test and the module
    // preset below both need it. Here pak is tried before obj, the reverse of gt_filename.
    typed = first_word(sc.get(s.vlib_pcb, field::add_file));
    file = filename_adjust(typed, "pak");
    if (file.size() > max_file_name) {
      raise(l, err::filename_too_long);
      continue;
    }
    // Only a name typed without an extension falls back to NAME.obj.
    if (!has_extension(typed) && !readable(file)) file = replace_extension(file, "obj");
    bytes b;
    std::string reason;
    if (!readable(file, &reason) || !read_whole_file(file, b, &reason)) {
      raise(l, err::cannot_open_file, with_reason(file, reason));
      continue;
    }
    if (b.empty()) {
      raise(l, err::read_error, file);
      continue;
    }
    // Tested before the general check, which would otherwise report these files as merely
    // incompatible.
    if (b[0] == older_object || b[0] == older_packed) {
      raise(l, err::old_object_module, file);
      continue;
    }
    if (b[0] != objfmt::magic_object && b[0] != objfmt::magic_packed) {
      raise(l, err::incompatible_object_module, file);
      continue;
    }
    packed = b[0] == objfmt::magic_packed;
    break;
  }
  std::string preset = packed ? "ALL" : base_name(typed);
  // Replacing from a plain object offers the current module, which menu_processor has just set
  // from the selected line.
  if (replacing && !packed && l.directory.current()) preset = l.directory.current()->dn_name;
  sc.put(s.vlib_pcb, field::add_module, preset);
  if (!read(s, field::add_module)) {
    sc.hide_group(s.vlib_pcb, "add");
    return;
  }
  std::string module = first_word(sc.get(s.vlib_pcb, field::add_module));
  if (module.size() > objfmt::name_size) module.resize(objfmt::name_size);
  sc.hide_group(s.vlib_pcb, "add");
  // The module keeps its typed spelling. The upper-case copy serves only the ALL test, so "All"
  // counts here, while module_dialog takes just "all" and "ALL".
  l.module = module;
  for (char& c : module) c = upper_case(c);
  l.all_flag = module == "ALL";
  l.tmp_file = file;
  if (replacing) rep_mod(l);
  else add_mod(l);
}

// A module name from a dialog field, read until it names a module (or "all" where allowed).
bool module_dialog(session& s, const char* group, int f, bool allow_all, std::string& name) {
  librarian& l = s.l;
  s.screen.show_group(s.vlib_pcb, group);
  for (bool again = false;; again = true) {
    // The first round keeps the text the caller put in the field, such as ALL for the list.
    if (again) s.screen.put(s.vlib_pcb, f, "");
    if (!read(s, f)) {
      s.screen.hide_group(s.vlib_pcb, group);
      return false;
    }
    name = first_word(s.screen.get(s.vlib_pcb, f));
    if ((allow_all && (name == "all" || name == "ALL")) || l.directory.find(name) >= 0) break;
    raise(l, err::module_not_found, name);
  }
  s.screen.hide_group(s.vlib_pcb, group);
  return true;
}

void menu_new(session& s) {
  screenkit::FileSelect fs;
  fs.pattern = "*.lib";
  // The file is chosen before the open library is closed, so leaving the selection, or a close
  // that fails, keeps the current one.
  if (screenkit::file_select(s.screen, fs) != screenkit::Pick::chosen) return;
  if (!close_library(s.l)) return;
  open_library(s.l, fs.chosen);
  s.last_top = s.last_highlight = 1;
}

void save_and_quit(session& s) {
  librarian& l = s.l;
  // An unchanged library quits without saving. A failed save keeps the session open so the changes
  // are not lost, except for a corrupt library, where staying could not make the save succeed.
  if (l.modify_flag && !save_library(l) && !l.corrupt_flag) return;  // a failed save: stay
  l.quit_flag = true;
}

}  // namespace

// Called once per choice: an item answered with go_on opens its second level, whose code arrives
// in a later call. Whatever that call needs must therefore be kept in the session or the
// librarian.
screenkit::MenuReply menu_processor(session& s, int code) {
  librarian& l = s.l;
  // Without this test a negative code would reach the default and close the menu.
  if (code < 0) return go_on;
  switch (code) {
    case item_new: menu_new(s); return refuse;
    case item_add:
      if (needs_library(s)) add_dialog(s, false);
      return refuse;
    case item_delete:
      if (!needs_library(s) || l.directory.empty()) return refuse;
      return go_on;
    case delete_module:
      // Must come before the deletion, which works on cur_dir and not on the selected line.
      update_current_directory(s);
      del_directory(l, l.directory.cur_dir);
      return refuse;
    case delete_keep: return refuse;
    case item_replace:
      if (!needs_library(s) || l.directory.empty()) return refuse;
      update_current_directory(s);
      add_dialog(s, true);
      return refuse;
    case item_find: {
      if (!needs_library(s) || l.directory.empty()) return refuse;
      s.screen.put(s.vlib_pcb, field::find_module, "");
      std::string name;
      if (module_dialog(s, "find", field::find_module, false, name)) {
        l.directory.cur_dir = l.directory.find(name);
        l.update_directory_display = true;
      }
      return refuse;
    }
    case item_list: {
      if (!needs_library(s) || l.directory.empty()) return refuse;
      s.screen.put(s.vlib_pcb, field::list_module, "ALL");
      std::string name;
      if (!module_dialog(s, "list", field::list_module, true, name)) return refuse;
      // Stored now because the listing runs only when list_screen or list_disk arrives;
      // display_globals reads both values and clears all_flag when it finishes.
      l.module = name;
      l.all_flag = name == "all" || name == "ALL";
      return go_on;
    }
    case list_screen:
    case list_disk:
      if (code == list_screen) display_globals(l);
      else list_globals(l);
      s.menu.state.item = 0;
      return refuse;
    case item_stat:
      if (needs_library(s)) display_status(l);
      return refuse;
    case item_exit:
      // A changed library that is corrupt gets the error and quits with no save attempted.
      if (l.modify_flag && l.corrupt_flag) {
        raise(l, err::cannot_save_corrupt_library, l.lib_name);
        l.quit_flag = true;
      } else {
        save_and_quit(s);
      }
      return refuse;
    case item_quit:
      if (!l.modify_flag) {
        l.quit_flag = true;
        return refuse;
      }
      return go_on;
    case quit_save: save_and_quit(s); return refuse;
    case quit_discard: l.quit_flag = true; return refuse;
    default: return refuse;
  }
}

}  // namespace vlib
