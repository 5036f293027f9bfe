// What the declaration keywords set for the declarators: the current type and the specifiers.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "parser/declarations/symbol_entry.h"
#include "parser/declarations/tentative_definitions.h"

namespace vccpa {

inline constexpr int max_function_names = 50;

// A declared function whose parameter list is still to be read. The list is kept as text: the
// declaration may go on past the end of the section that held it (an initializer or a
// structure definition ends a section at its '}'), and the list is read after the declaration.
struct pending_function {
  symbol_entry* entry = nullptr;
  std::string parameters;  // from just after its '(' through the matching ')'
};

// The pending list of `entry` whose text starts just after its '(' at `parameters`.
inline pending_function pending_list(symbol_entry* entry, const char* parameters) {
  const char* end = parameters;
  for (int depth = 1; *end != '\0';) {
    const char k = *end++;
    if (k == '(') ++depth;
    if (k == ')' && --depth == 0) break;
  }
  return {entry, std::string(parameters, end)};
}

struct DeclState {
  // The type named last (kept from one declaration to the next).
  std::uint8_t base_class = 0;       // type class, 0 for void
  std::uint8_t base_size = 0;
  char base_size_digit = 0;
  std::uint8_t base_type = 0;        // record type nibble: 1 char .. 5 double, 0 void
  std::uint8_t base_local_size = 0;
  int base_align_mask = 0;

  // Specifiers of the declaration being read; the declarators clear them at its end.
  bool unsigned_flag = false;
  bool register_request_flag = false;
  bool extern_flag = false;
  bool static_flag = false;
  bool volatile_flag = false;
  bool const_flag = false;
  // A "const" behind the last star of the data pointer declared ("char * const p"): the object
  // is a constant and lies with the constants, while its pointer's kind stays the one its
  // words before the type give (const_flag names the data it points to as well).
  bool const_object_flag = false;
  // Whether the object declared is a constant: "const" before its type, or behind its last star.
  [[nodiscard]] bool constant_object() const { return const_flag || const_object_flag; }
  bool banked_decl_flag = false;
  std::uint8_t user_section_code = 0;  // 0, or 0x80 + N after user_N
  bool interrupt_flag = false;
  bool near_decl_flag = false;
  bool near_function_flag = false;
  bool far_function_flag = false;
  bool extern_function_flag = false;

  // A function definition announced by its declaration (read by the function header).
  bool func_def_pending = false;
  std::uint8_t ret_class = 0;
  bool ret_is_pointer = false;
  int ret_levels = 0;
  bool ret_unsigned = false;
  bool ret_static = false;
  bool ret_banked = false;
  bool ret_banked_pointer = false;  // it returns a banked data pointer (see banked_pointer_typedef)
  level_kinds ret_level_kinds;      // the kind of each pointer level of its result
  bool ret_function_pointer = false;
  bool ret_function_pointers = false;  // it returns a pointer to function pointers
  std::uint8_t ret_function_pointer_pointers = 0;  // levels of pointers to function pointers above two
  std::string ret_pointer_parameters;  // the parameter types of the pointer it returns
  std::vector<std::string> ret_callable_parameters;  // see returned_callable_parameters
  std::vector<std::uint32_t> ret_rows;  // the rows of the arrays the pointer it returns points to
  int ret_row_stars = 1;  // the stars of the group before them (2: a pointer to pointers to them)
  // The group around its name ("(*name(parameters))(types)"): its ')' and the end of what follows
  // it, stepped over by the header after the list (see enter_declarator_group); null when none.
  const char* ret_group_close = nullptr;
  const char* ret_group_end = nullptr;
  // The announced function returns a structure (or a pointer to one) of this tag.
  bool struct_ret_pending = false;
  symbol_entry* struct_ret_tag = nullptr;

  // Structure definitions.
  bool in_struct_flag = false;
  bool union_flag = false;
  std::uint32_t struct_offset = 0;  // running offset, or the largest member of a union
  int bitfield_used_bits = 0;       // bits used in the current bit-field unit
  bool member_pointer_flag = false; // the last member declarator had a '*'

  // The declarator being read.
  bool pointer_decl_flag = false;
  bool function_pointer_flag = false;
  // A pointer to functions returning a structure pointer ("struct node *(*f)(int)"): the
  // structure declarators keep pointer_decl_flag for the pointer the functions return, which is
  // no level of the pointer declared: that one is placed and sized as a code pointer.
  bool structure_result_star = false;
  // "(*name(parameters))(types)": a function that returns a pointer to function (and
  // "(*(*name)(parameters))(types)" a pointer to such functions).
  bool returns_function_pointer = false;
  // "(**name(parameters))(types)": a function that returns a pointer to function pointers.
  bool returns_function_pointers = false;
  // "(***name(parameters))(types)": one that returns a pointer to pointers to function pointers
  // (returns_function_pointers is set too: its value's elements are such pointers); the stars
  // past the second, one for each level of such pointers ("(****name(parameters))(types)": 2).
  std::uint8_t returns_function_pointer_pointers = 0;
  // The parameter types of that pointer, from just after their '(' through the matching ')'.
  std::string returned_pointer_parameters;
  // "(*(*name(parameters))(types))(types2)" (and "(*(*(*name)(parameters))(types))(types2)"): the
  // functions that pointer points to return a pointer to function themselves, of types2; none
  // where they return anything else. A longer chain ("(*(*(*name(p))(t))(t2))(t3)") has the
  // types of each pointer returned in turn, in the order the calls return them.
  std::vector<std::string> returned_callable_parameters;
  // A declarator group read from its inner declarator (see enter_declarator_group): its ')'
  // and the end of the types or rows after it (with their blanks), stepped over once the inner
  // declarator is read.
  const char* returned_group_close = nullptr;
  const char* returned_group_end = nullptr;
  // "(*name(parameters))[rows]": a function that returns a pointer to arrays of these rows;
  // "(**name(parameters))[rows]" (returned_row_stars 2) one that returns a pointer to pointers
  // to them.
  std::vector<std::uint32_t> returned_rows;
  int returned_row_stars = 1;
  // The rows of the pointer to arrays (to pointers to arrays, to tables of function pointers)
  // this declarator declares, kept aside from its entry while its storage is defined: an address
  // it starts with points to rows of these lengths. Empty for any other declarator.
  std::vector<std::uint32_t> object_rows;
  int pointer_levels = 0;
  std::uint32_t array_element_count = 0;
  std::array<bool, max_dimensions> dim_empty{};
  std::string text_buffer;       // the dimensions as text, each followed by '*'
  bool param_list_mode = false;
  bool struct_info_silent = false;  // the structure definition writes its members' lines itself  // declarators of a parameter list (no ',' rewriting, no ';')
  symbol_entry scratch_entry;    // completed instead of a refused redefinition
  // A name declared again at its own level: its entry, and the entry as it was before this
  // declarator, whose shape the declarator must repeat.
  symbol_entry* redeclared = nullptr;
  symbol_entry redeclared_before;
  // File-level objects declared more than once get one storage definition.
  TentativeState tentative;
  bool storage_skipped = false;  // the last define_object wrote no storage (given elsewhere)
  // The declarator of a structure type being read is a pointer to functions returning a
  // structure pointer (not a pointer to such pointers): a code pointer, placed by the code rule.
  bool structure_code_pointer = false;

  // Declared functions whose parameter lists are pending.
  std::vector<pending_function> func_name_stack;

  // Locals of the current function, in declaration order.
  std::vector<symbol_entry*> local_list;
  int block_local_count = 0;
  // Extern declarations in a block that hide a local of an enclosing block, innermost last:
  // at their block's end they stop being found, and the local is seen again.
  std::vector<symbol_entry*> block_externs;

  // Type names declared by typedef, by their entries' sy_typedef: the specifier words and the
  // declarator, '@' standing where a name goes ("*@", "@[80]", "(*@)(int)").
  struct typedef_form {
    std::string words;
    std::string declarator;
    bool banked_pointer = false;  // a banked data pointer: "typedef banked char *bstr;"
    bool structure = false;       // of a structure or union type
    // A banked pointer to pointers, its word naming the pointer declared: its levels
    // ("typedef banked eref *elink;" 2), else 0.
    int banked_levels = 0;
    // The pointers it points to are banked too ("typedef banked bstr *blink;"): level 1.
    bool banked_inner = false;
    // A banked pointer to arrays: "typedef banked char (*grid)[4];".
    bool banked_rows = false;
    // A banked pointer to pointers to arrays: "typedef banked int (**brows)[4];".
    bool banked_row_pointers = false;
    // A banked pointer to function: "typedef banked int (*bop)(int);" 1; to function pointers:
    // "typedef banked int (**bfpp)(void);" 2; else 0 (the stars in its parentheses).
    int banked_code = 0;
    // The stars before the parentheses of such a pointer to function: those of the pointer its
    // functions return ("typedef banked char *(*bpicker)(char *);" 1).
    int banked_code_result_stars = 0;
    // A near data pointer: "typedef near char *nstr;".
    bool near_pointer = false;
  };
  std::vector<typedef_form> typedef_forms;
  bool typedef_flag = false;         // "typedef" begins this declaration
  bool typedef_form_pending = false;  // its declarators take typedef_declarator's form
  std::string typedef_declarator;
  // The declaration's type is a typedef of a banked data pointer: its banked word names the
  // pointer's kind, so a function declared with it returns a banked pointer and is not itself
  // banked by the word.
  bool banked_pointer_typedef = false;
  // The levels of a typedef of a banked pointer to pointers the declaration's type is (see
  // typedef_form::banked_levels), else 0: a function declared with it returns a banked pointer.
  int banked_typedef_levels = 0;
  // The declaration's type is a typedef of a banked pointer to arrays (typedef_form::banked_rows):
  // a function declared with it returns a banked pointer and is not itself banked by the word.
  bool banked_rows_typedef = false;
  // So for a typedef of a banked pointer to pointers to arrays (typedef_form::banked_row_pointers).
  bool banked_row_pointers_typedef = false;
  // The same for a typedef of a banked pointer to function (typedef_form::banked_code, its
  // stars): a function declared with it returns a banked code pointer, or a banked pointer to
  // function pointers.
  int banked_code_typedef = 0;
  int banked_code_result_stars = 0;  // its typedef_form::banked_code_result_stars
  // The declarator puts pointer levels above such a type name ("bstr *p"): the banked word
  // names the pointers it points to (level 1), not the pointer declared.
  bool banked_level_below = false;
  // The declarator is a function returning a level above a type name of a banked pointer to
  // function ("bhandler *pick(int)"): the banked word names the function pointers the result
  // points to, not the function.
  bool banked_code_level_below = false;
  // The kinds this declarator's words behind its stars name ("char * banked *p", "char ** near
  // *e"), by level (see take_inner_kind_word). They belong to the one declarator ("q" of "char *
  // banked *p, *q;" points to plain pointers).
  level_kinds inner_level_kinds;
  // The kind word after the first star of a pointer to pointers to arrays ("(* banked *t)[4]"),
  // kept at level 1: it names the pointers to rows.
  level_kinds row_pointer_word;
  // The declaration's type is a typedef of a near data pointer, and this declarator puts a
  // pointer level above it ("nstr *e"): the near word names the pointers it points to (level
  // 1), the pointer declared has the model's plain kind.
  bool near_pointer_typedef = false;
  bool near_level_below = false;
  // The banked word was written before the type name too ("banked bstr *p"): the pointer
  // declared is banked as well as the pointers it points to.
  bool banked_word_before_type_name = false;
  // The banked word of this declarator came with a type name of a banked pointer to function
  // ("handler keymap[4]") or stands behind the function pointer's star ("int (* banked
  // keymap[4])(int)"): it names the kind of the code pointers declared, three bytes each, not
  // where the object lies, which the model and the words written on it decide.
  bool banked_code_kind_only = false;
  // This declarator is a single code pointer of static storage ("handler g;", "banked int
  // (*g)(int);", not a table, a member or a pointer to them): a banked word on it names the
  // pointer's kind, three bytes, and the object lies where the model puts objects.
  bool single_code_pointer = false;
  // A banked word behind the last star of a data pointer of static storage, or of a table of
  // them ("char * banked cur;", "struct node * banked head;", "char * banked names[4];"): it
  // names the pointers' kind, three bytes, and the object lies where the model puts objects, as
  // a word behind the star of a pointer to function does. A word before the type still places
  // the object in a bank.
  bool banked_data_kind_only = false;
  // A banked (or far) word stands behind the last star of this data pointer declarator ("near
  // char * banked p"): it names the pointer declared over a near word before the type, which
  // still places the object.
  bool banked_word_behind_last_star = false;
  // The same for "near" ("near nstr *e"): the pointer declared is near as well.
  bool near_word_before_type_name = false;
  bool banked_inner_typedef = false;  // the type name's typedef_form::banked_inner
  // The declarator is a pointer to function returning such a banked pointer type name
  // ("bstr (*pick)(int)"): the banked word names the result, not the pointer declared.
  bool banked_result_below = false;
  // A banked word behind the last star of a function's result ("char * banked at(int)", "int
  // (* banked * banked get(int))(int)"): it names the pointer the function returns, not the
  // function, as the word behind an object's last star names that object's pointer.
  bool banked_result_word = false;
  // A banked (or far) word stands behind the star of this declarator's pointer to function
  // ("int (*(* banked f)(int))(int)", "char * banked (* far f)(int)"): it names the code pointer
  // declared, three bytes, whatever its functions return.
  bool banked_word_behind_function_star = false;
  // The text of the declarator last given the form: [written_at, written_end).
  const char* typedef_form_written_at = nullptr;
  const char* typedef_form_written_end = nullptr;
  std::uint32_t typedef_tag_count = 0;  // names given to structures a typedef names without a tag
  std::int32_t frame_offset = 0;
  bool frame_full = false;  // the function's locals passed 65535 bytes (reported once)
  std::int32_t arg_offset = 0;
};

// Keyword matching modes.
struct KeywordState {
  bool keyword_probe = false;   // only ask whether a keyword stands at the cursor
  bool type_name_mode = false;  // read a type name: type rows only, no handler
  int type_name_code = 0;
};

}  // namespace vccpa
