// The declarator list of a declaration: names, pointers, arrays and function declarators.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "parser/declarations/symbol_entry.h"

namespace vccpa {

struct Parser;
struct symbol_entry;
struct DeclState;

// A function declared with a typedef of a banked data pointer as its type ("bstr f(void)",
// "typedef banked struct node *ref; ref f(void)"): it returns that banked pointer, and the type
// name's word makes no banked function.
bool returns_typedef_banked_pointer(const DeclState& d);
// So does one with a banked word behind its result's last star ("char * banked at(int)", "int
// (* banked * banked get(int))(int)"); a word before its type still makes it a banked function
// ("banked char * banked at(int)").
bool returns_banked_pointer(const DeclState& d);

// The kind of each pointer level of the entry declared (see level_kinds): the outermost from
// the entry's place marks, the levels below it the model's plain kind. `rows`: the dimensions
// of a pointer to arrays, levels between its own and its elements' that name no kind.
void give_level_kinds(Parser& p, symbol_entry& e, int rows);

// The kind of each pointer level of the value the function being declared returns, as its
// declaration gives them (a function's entry keeps them in its sy_level_kinds, and a call's
// value carries them): the result's own level the model's returned data pointer, or a banked
// one where its type is a typedef of a banked pointer (`banked_result`); the levels below it
// the model's plain kind, level 1 banked below such a type name. A result that is a pointer
// to functions or to arrays keeps its levels unnamed.
level_kinds result_level_kinds(const Parser& p, bool banked_result);
// The levels below its own of a pointer to function pointers (of `returned_levels` levels) that
// the function being declared returns, or a call through the pointer to functions declared
// leaves: the function pointers at the bottom, banked where a word between the group's stars
// names them ("(* banked *slot(int))(int)"), and for each star past the second the pointers to
// function pointers between ("int (***f(int))(int)"). False, nothing given, where the
// declaration has no such level.
bool give_returned_function_pointer_levels(const Parser& p, int returned_levels, level_kinds& levels);

// Reads the declarators of one declaration at the cursor, after its specifiers. 0 handled,
// 1 abandoned.
int parse_declarators(Parser& p);

// The dimensions after a declared name, into the entry and the declaration's text_buffer
// ("dim*" each); `dims` counts them. For a table of pointers to arrays ("(*t[2])[4]") the
// table's own dimensions (their count in `table_dims`, 0 for any other declarator), then the ')'
// and the rows'. False, with the message given, when the declaration must be abandoned.
bool read_table_dimensions(Parser& p, symbol_entry& e, bool array_pointer_table, int& dims, int& table_dims);

// Whether a name declared again gives its entry as before (`before`) the same pointer levels and
// dimensions: as many of the same sizes, an empty one matching any. The new dimensions are
// those read into `e`.
bool repeats_levels_and_dimensions(const symbol_entry& before, const symbol_entry& e, int levels, int dims);

// Between two declarators of a declaration, the cursor after the ',': the records so far go to
// the output, after the source text they come from (under -S), so that a declaration may name
// any number of objects. False when the pass must stop.
bool flush_declarator_records(Parser& p);

// What follows a declarator of a list. After a ',' the records so far are flushed and the next
// declarator is read (`next`); a ';' ends the declaration, the local initializers kept translated;
// anything else is "Missing Semi-Colon", the rest of the line skipped (`end` both); `stop` when
// the pass must stop. In a parameter list the cursor is left where it is (`end`).
enum class DeclaratorListStep { next, end, stop };
DeclaratorListStep after_declarator(Parser& p);

// A kind word behind a star of a declarator and before another star ("char * banked *p",
// "char * far *p", "char ** near *e"): it names the pointers that star makes, a level below the
// pointer declared (level 1 behind the first star). Taken with its blanks, and the level's kind
// kept in `inner` ("banked" and "far" a banked data pointer, "near" a page-zero one); false, and
// nothing taken, where no such word is there.
bool take_inner_kind_word(Parser& p, level_kinds& inner, int level);
// The words that say a declaration's kinds, as the kind words set them: banked and near,
// internal data (near turns it on), the near and far function words, and a banked word naming
// only the kind of the code pointers declared (DeclState::banked_code_kind_only), and const (a
// "const" behind the star of a function pointer declared makes it a constant).
struct kind_word_flags {
  bool banked = false;
  bool near = false;
  bool internal = false;
  bool near_function = false;
  bool far_function = false;
  bool code_kind_only = false;
  bool is_const = false;
  friend bool operator==(const kind_word_flags&, const kind_word_flags&) = default;
};
kind_word_flags kind_word_flags_of(const Parser& p);

// The kind words behind the last star of one declarator ("char * banked a", "char * near n",
// "int (* banked f)(int)") name that declarator's pointer only, as its stars do: they are taken
// as words before the type are, and what they changed is undone before the next declarator of
// the list ("b" of "char * banked a, *b;" is the model's plain pointer).
struct own_kind_words {
  kind_word_flags before;  // as the declaration's own words left them
  kind_word_flags after;   // as the declarator's words left them
};
// The flags the declarator's words changed, back as they were (those changed since, by the
// declarator itself, are left); `words` emptied.
void drop_own_kind_words(Parser& p, own_kind_words& words);
// Whether the declarator's own words made it banked and it is a data pointer object of static
// storage, not a member or a parameter: for a single one and for a table of them the word names
// the pointers' kind only, and the object lies where the model puts objects
// (DeclState::banked_data_kind_only).
bool banked_word_names_data_kind(const Parser& p, const own_kind_words& words);

// "banked" or "far" behind the last star of a function's result, before its name ("char * banked
// at(int)"): it names the pointer the function returns, banked (DeclState::banked_result_word),
// not the function. Consumed when found.
bool take_function_result_word(Parser& p);
// "banked" or "far" behind the last star before a pointer to function's group ("char * banked
// (*f)(int)", as a parameter "bstr (*f)(int)" is written out): it names the pointer the function
// returns, banked. Consumed when found.
bool take_result_kind_word(Parser& p);
// The levels below the pointer declared (those under `levels`) that inner kind words named,
// given those kinds.
void give_inner_kinds(level_kinds& kinds, const level_kinds& inner, int levels);

// The words "const" and "volatile" after a pointer's star: they qualify the pointer itself,
// which changes no code here, and are stepped over with their blanks ("char * const *pp").
// True when "const" stood among them.
bool skip_pointer_qualifiers(Parser& p);

// The qualifiers and kind words after a structure's tag ("struct s const far *p"): a kind word
// names the pointer's kind, as one before the type does. True when "const" stood among them
// (the structure pointed to is const, which decides what "near" names under -b).
bool take_tag_kind_words(Parser& p, bool& near, bool& far, bool& banked);

// The largest object (an array, a structure): its size must be a 16-bit number.
inline constexpr std::uint64_t largest_object = 0xFFFF;

// A declarator written in parentheses at the cursor ("int (x);", "char (*p);", "int (a)[3];",
// "int ((*fp))(int);", "int (*(fp))(int);"): the parentheses that do not make a pointer to a
// function or to an array are blanked in the text, so that it is read (and read again from its
// name) as if written without them. True when some were.
bool drop_declarator_parentheses(Parser& p);

// The same for the declarator of a type name at the cursor, which names nothing ("(int
// (*(*)[4]))vp" is read as "(int *(*)[4])vp").
bool drop_type_name_parentheses(Parser& p);

// Whether an array of `dims` dimensions (an empty one counts 1) of elements of `element_size`
// bytes fits the 16-bit address space; "Illegal Array Size" when it does not (the declaration
// is read on).
bool array_fits(Parser& p, const symbol_entry& e, int dims, std::uint32_t element_size);

// A pointer to arrays ("char (*p)[4]"): its declarator begins "(*name)[" at c (a '('). The
// dimensions read after it are taken off the entry (take_rows) while its storage, a pointer's, is
// defined, and given back (give_rows) in the shape of an array parameter: a first dimension left
// open before the rows, the levels those add.
struct row_shape {
  std::array<std::uint32_t, max_dimensions> dims{};
  int count = 0;
  // A type name's stars before the rows (read_row_type): 1 for "(*)[4]", 2 for a pointer to
  // pointers to arrays ("(**)[4]", "(* banked *)[4]"), whose inner pointers have the kind the
  // word between the stars names (none: the model's plain pointers).
  int stars = 1;
  known_kind inner;
  // The kind a word behind the last star names ("(* banked)[4]", "(* near)[4]", "(** banked)[4]"):
  // the pointer's own (none: the kind the words before the type and the model give).
  known_kind own;
};
// Where `unnamed` allows it (a prototype's parameter), the name may be left out: "(*)[".
bool names_array_pointer(const char* c, bool unnamed = false);
// Whether the text at c (a '(') is "(*name[n])[": a table of pointers to arrays ("(*[n])[" where
// `unnamed` allows it).
bool names_array_pointer_table(const char* c, bool unnamed = false);
// A parameter list that names types (the text just after its '('): not empty, not "(void)".
bool prototype_list(const char* c);
// At such a declarator: the "(*" stepped over with their blanks; after its name, the ')' with
// the blanks after it.
void enter_array_pointer(Parser& p);
void leave_array_pointer(Parser& p);
// A declarator of a declaration: at "(*name)[" the "(*" is stepped over and counted as a
// pointer level of the declaration; false (nothing read) at any other text.
bool take_array_pointer(Parser& p);
// The same at "(*name[n])[" (a table of pointers to arrays): the name and the table's dimensions
// follow, then the ')' (leave_array_pointer) and the rows.
bool take_array_pointer_table(Parser& p);
// "(**name)[n]": a pointer to pointers to arrays ("row *tab" for "typedef char (*row)[4];"),
// with a kind word after the first star for the pointers it points to ("(* banked *tab)[4]", as
// "brow *tab" is written for "typedef banked char (*brow)[4];"). Its two stars are taken as
// levels of the declaration; the name, the ')' and the rows follow. `table`: a table of them
// ("(**name[m])[n]"), its own dimensions after the name, before the ')'. False (nothing read)
// at any other text.
bool take_array_pointer_pointer(Parser& p, bool& table);
// Its levels: the rows lie between the pointers its elements are (the stars before the group)
// and the pointers to them, of the model's plain kind or the kind the word after the first star
// names; its own level is above those (a table's elements' level, below the table's own).
void give_row_pointer_levels(Parser& p, symbol_entry& e, int rows);
// `kept`: the first dimensions are a table's own and stay on the entry (and in the text of its
// storage), the rows are those after them.
row_shape take_rows(Parser& p, symbol_entry& e, int& dims, int kept = 0);
void give_rows(symbol_entry& e, const row_shape& rows);
// The type name of a pointer to arrays, in a cast or sizeof ("char (*)[4]"), or of a pointer to
// pointers to arrays ("char (**)[4]", "char (* banked *)[4]"): at "(*)[" after the type's words
// and stars, the "(*)" and the dimensions are stepped over into rows; false (nothing read) at
// any other text, or after a message for a malformed dimension.
bool read_row_type(Parser& p, const char*& c, row_shape& rows);
// The dimensions "[n][m]" at c (a '['), each a constant expression, into rows; c behind them and
// their blanks. False after a message.
bool read_rows(Parser& p, const char*& c, row_shape& rows);
// A function that returns a pointer to arrays of these rows ("int (*f(int))[4]"): its value
// has the shape of a pointer to arrays (see give_rows), or of a pointer to pointers to them
// where rows.stars is 2 ("int (**f(int))[4]"); nothing when rows is empty.
void give_returned_rows(symbol_entry& f, const row_shape& rows);
// A pointer to pointers to functions ("int (**pp)(int)"), its levels counted: the shape of an
// array parameter of pointers to functions (a first dimension left open, the address held in the
// object), so that "*pp", "pp[i]" and "pp + 1" reach the pointers it points to.
void give_function_pointer_pointer_shape(symbol_entry& e);
// A pointer to functions that return a pointer to rows of function pointers ("int
// (*(*(*find)(int))[2])(int)"): the rows kept on it (in the element rows of an entry not shaped,
// has_called_rows), and given to the value a call through it leaves (take_called_rows), shaped
// as such a function's value is.
void give_called_rows(symbol_entry& e, const row_shape& rows);
bool has_called_rows(const symbol_entry& e);
void take_called_rows(symbol_entry& value);
// A pointer to arrays of function pointers ("int (*(*op)[2])(int)"), defined and levelled as a
// pointer to function pointers: its rows are given as a pointer to arrays has them, its own
// level's kind moved above them.
void give_function_pointer_rows(symbol_entry& e, const row_shape& rows);
// A table of such pointers, or of pointers to arrays ("int (**ftab[2])(void)", "int
// (*tab[2])[4]"): the table keeps its own dimensions, and each row is a pointer level of it
// (none for pointers to function pointers); its elements take the shape when indexed.
void give_shaped_elements(symbol_entry& e, const row_shape& rows);
// An element of such a table: the shape of an array parameter, its rows after the first
// dimension, the table's mark gone. An element of a table of pointers to pointers to arrays
// (sy_element_row_pointers) takes the shape of one declared alone: a first dimension left open,
// its own elements shaped by the rows.
void give_element_shape(symbol_entry& e);
// A function's result of pointers to pointers to function pointers ("int (***f(int))(int)",
// `levels_above_two` the stars past the second): its elements shaped as a table's are.
void give_returned_shape(symbol_entry& e, int levels_above_two);
// Its level table: its own level (a data pointer, the kind its place marks give it) above the
// pointers to functions it points to (the model's code pointers, banked ones where declared so:
// `inner` holds the kinds the words behind the declarator's stars name, by level).
void give_function_pointer_pointer_levels(Parser& p, symbol_entry& e, const level_kinds& inner);
// The levels of a pointer to pointers to function pointers ("int (***ppp)(void)", `stars` stars
// in its group, three or more), or of a table of them (`dims` its dimensions): its own, the
// pointers to function pointers below it (those a table of them holds), and the function
// pointers they reach.
void give_function_pointer_pointer_pointer_levels(Parser& p, symbol_entry& e, int stars, int dims,
                                                  const level_kinds& inner);
// A declarator whose function-pointer group has two stars or more: `pointers` a pointer to
// function pointers ("int (**pp)(int)"), `pointers_to_pointers` three stars or more ("int
// (***ppp)(int)"), `stars` in the group, `dims` the declarator's dimensions, `inner` the kinds
// the words behind its stars name ("int (* banked *pp)(int)": banked function pointers). Its
// shape and levels, for an object, a member or a parameter alike (of a definition or of a
// prototype).
struct function_pointer_group {
  bool pointers;
  bool pointers_to_pointers;
  int stars;
  int dims;
  level_kinds inner;
};
void give_function_pointer_group(Parser& p, symbol_entry& e, const function_pointer_group& g);
// The kind of the pointers to function pointers a table of them holds (and a pointer to such
// pointers points to): banked where code is (the tables lie in the banks there), else the
// model's plain data pointers.
pointer_kind_id function_pointer_table_pointer_kind(const Parser& p);
// A declarator group whose inner declarator goes on with a list or rows of its own, the cursor
// on its '(': "(*name(parameters))(types)" (a function that returns a pointer to function),
// "(**name(parameters))(types)" (one that returns a pointer to function pointers),
// "(*name(parameters))[rows]" (one that returns a pointer to arrays; "(**name(parameters))[rows]"
// one that returns a pointer to pointers to them) and, where
// `pointers_to_functions`, "(*(*name)(parameters))(types)" (a pointer to functions that return
// a pointer to function). The group's stars are levels of what is returned, its types go to the
// declaration's returned_pointer_parameters (its rows to returned_rows), and the cursor is put
// on the inner declarator, read as it would be alone; the group's ')' and what follows it are
// stepped over behind it (leave_declarator_group). `none`, nothing read, at any other text.
enum class group_shape { none, function, pointer_to_functions };
group_shape enter_declarator_group(Parser& p, bool pointers_to_functions);
// Behind the inner declarator of such a group: its ')' and the types or rows after it stepped
// over. False (nothing read) when the cursor, after blanks, is not on that ')'.
bool leave_declarator_group(Parser& p);
// The rows as a declaration keeps them.
// (`stars`: those of the group before them, 2 for a pointer to pointers to arrays.)
row_shape returned_row_shape(const std::vector<std::uint32_t>& rows, int stars = 1);
bool row_type_at(const char* c);  // whether "(*)[" (or "(**)[", a word between the stars) stands at c
// The abstract declarator of a pointer to a function at c ("(*)(int, char *)", blanks between
// its parts): the position after its parameter list, or null when none stands there. A pointer
// to function pointers may name them with a word between its stars ("(* banked *)(int)"), and
// the pointer itself with one behind its last star ("(* banked)(int)", "(* banked * banked)(int)",
// "(** near)(int)"): `banked_elements` says whether the first stands there, `own_kind` takes the
// kind the second names (where given). Where `named`, a name may stand after the stars ("(*f)(int)",
// a prototype's parameter).
const char* function_pointer_type_end(const char* c, bool* banked_elements = nullptr, known_kind* own_kind = nullptr,
                                      bool named = false);
// Whether such an abstract declarator stands at c with one star: a pointer to functions, not
// a pointer to such pointers.
bool single_function_pointer_type(const char* c, bool named = false);
// The abstract declarator of a pointer to functions that return a pointer to function at c
// ("(*(*)(char))(int, int)"): the position after the returned pointer's types, or null when
// none stands there. `own` and `returned` (where given) are put just after the '(' of the
// functions' own list and of the returned pointer's. The declarator may also be a pointer to
// functions returning a pointer to such functions ("(*(*(*)(char))(long))(int)", and so on):
// `then` (where given) takes the positions just after the '(' of the lists of the pointers
// those return in turn, in the order the calls return them (none for the shorter declarator).
// Where `named`, a name may stand after the innermost stars ("(*(*g)(int))(long)", a
// prototype's parameter). `banked_own` (where given) says whether a word behind the innermost
// star names the pointer itself ("(*(* banked g)(int))(long)").
const char* returned_function_pointer_type_end(const char* c, const char** own = nullptr, const char** returned = nullptr,
                                               std::vector<const char*>* then = nullptr, bool named = false,
                                               bool* banked_own = nullptr);
// The abstract declarator of a pointer to functions that return a pointer to function pointers
// at c ("(**(*)(char))(int)"): the position after the function pointers' types, or null when
// none stands there. `own` and `returned` (where given) are put just after the '(' of the
// functions' own list and of the function pointers'. A word between the first two stars names
// those function pointers banked ("(* banked *(*)(char))(int)"): `banked_elements` (where given)
// says whether it stands there. Where `named`, a name may stand after the innermost star ("(**(*g)
// (char))(int)", a prototype's parameter).
const char* returning_function_pointers_type_end(const char* c, const char** own = nullptr,
                                                 const char** returned = nullptr, bool* banked_elements = nullptr,
                                                 bool named = false);
// The abstract declarator of a pointer to rows of function pointers at c ("(*(*)[3])(int)"), or
// of a pointer to functions that return a pointer to such rows ("(*(*(*)(int))[2])(int)"): the
// position after the function pointers' types, or null when neither stands there. `rows` (where
// given) is put on the '[' of the rows, `own` just after the '(' of the functions' own list
// (null for the first form), `returned` just after the '(' of the function pointers' types. Where
// `named`, a name may stand after the innermost star ("(*(*(*find)(int))[2])(int)", a
// prototype's parameter).
const char* function_pointer_rows_type_end(const char* c, const char** rows = nullptr, const char** own = nullptr,
                                           const char** returned = nullptr, bool named = false);
// The abstract declarator of a pointer to functions that return a pointer to rows
// ("(*(*)(int))[4]"): the position after its rows, or null when it does not stand there. `rows`
// (where given) is put on the first '[', `own` just after the '(' of the functions' own list.
// Where `named`, a name may stand after the inner star ("(*(*fetch)(int))[4]"). Two stars may
// open the group ("(**(*)(int))[4]", a pointer to pointers to rows returned): `stars` (where
// given) takes their count.
const char* row_returning_function_pointer_type_end(const char* c, const char** rows, const char** own, bool named,
                                                    int* stars = nullptr);
// The rows a type name gave, set on an operand's symbol fields: the shape of a pointer to
// arrays (a first dimension left open, the rows' levels added to those it has).
void give_row_type(symbol_entry& e, const symbol_entry& type);

// An initialised local pointer to arrays, the cursor on its '=': the ")[n]" between its name and
// the '=' is blanked in the section text, so that the assignment reads "name = value".
void blank_rows_text(Parser& p, const char* name);

// An initialised local declarator, the cursor on its '=': remembered with its name (after the
// stars) and line, its initializer stepped over up to the ',' or ';' that ends it. False when
// the declaration had to be abandoned (an initializer in braces).
bool defer_local_initializer(Parser& p, const char* name, int line, bool function_pointer);
// At the ';' that ends a declaration: each remembered initializer translated on its own as the
// assignment "name = value", in declaration order; the ';' is consumed.
void translate_local_initializers(Parser& p);

}  // namespace vccpa
