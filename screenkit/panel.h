// Panel model: fields by number and name, groups, menu definitions, loaded from a panel file.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace screenkit {

struct Field;

// The per-field key check's verdict on a key (which it may change when it accepts it).
enum class KeyVerdict : int { accept = 0, refuse = 1 };
using KeyCheck = std::function<KeyVerdict(Field&, int& key)>;
// Per-field character check: true accepts the character.
using CharCheck = std::function<bool(Field&, int ch)>;

enum class FieldKind { text, input, choice, list, frame };
enum class Validation { any, hex, dec, upper };

struct Field {
  int number = 0;
  std::string name;
  FieldKind kind = FieldKind::text;
  int row = 0, col = 0, width = 1, height = 1;
  int attr = 0x07;           // display attribute (PC attribute byte)
  int edit_attr = -1;        // attribute while edited or highlighted (-1: reverse of attr)
  bool frame = false;        // a box is drawn around the field
  std::string title;         // shown in the top edge of the frame
  bool message = false;      // shown in the transcript as MSG
  bool prompt = false;       // a message field that asks for a key: not a message box
  int max_len = 0;           // longest text input may make (0: the width)
  Validation valid = Validation::any;
  std::vector<std::string> lines;    // the text, one entry per line
  std::vector<std::string> choices;  // answers of a choice field
  int cursor = 0;            // cursor column within the text
  int scroll = 0;            // first text column shown
  int read_cursor = -1;      // the next read starts with the cursor here (-1: at the start); the read clears it
  bool skip = false;         // marked for the skip list
  KeyCheck key_check;        // per-field key check (none: accept every key)
  CharCheck char_check;      // per-field character check (none: by `valid`)

  std::string line(int n) const;
  int edit_limit() const { return max_len > 0 ? max_len : width; }
  int highlight_attr() const;
};

// One entry of a menu: a bar entry, a pull-down item, a sub-item or a sub-sub-item.
struct MenuDef {
  std::string text;
  int col = 0;      // bar entries: screen column
  int hot = 0;      // hot key (a letter as its code times 256), 0 for none
  int hcol = -1;    // column of the highlighted letter in the text, -1 for none
  int code = 0;     // the code handed to the processor hook
  std::vector<MenuDef> items;
};

struct MenuBar {
  int row = 0;
  int attr = 0x70, hot_attr = 0x74, select_attr = 0x07;
  std::vector<MenuDef> entries;
};

struct Group {
  std::string name;
  std::vector<int> fields;
};

// A panel must stay at one address while any of its fields is on the screen.
class Panel {
 public:
  std::string name;    // used in the transcript
  std::string path;    // the file it was loaded from
  int preload = 0;     // a word set by callers before loading; kept, not used
  std::map<int, Field> fields;
  std::vector<Group> groups;
  MenuBar menu;
  int range_first = 0, range_last = 0;  // current field range
  int current_field = 0;
  bool skip_on = false;

  Field* field(int number);
  const Field* field(int number) const;
  // The number of the field with this name (case-sensitive), or -1.
  int field_by_name(std::string_view name) const;
  const Group* group(std::string_view name) const;
  // Field numbers in the current range, in order.
  std::vector<int> range_fields() const;
  // Set the field range and return the one it replaces.
  std::pair<int, int> set_range(int first, int last);
  void skip_mark(int number, bool marked = true);
};

}  // namespace screenkit
