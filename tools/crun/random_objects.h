// The objects of one random program and the ways its statements reach them: scalar variables,
// elements of global and local arrays (one of them of two dimensions), members of structures
// (a global, a local and an array of two), the pointers aimed at them and the index variables,
// with the model's value of each. A statement names an object by one of its current forms
// (g_ai[2], g_ai[g_k], *l_pi, g_s.ml, g_ps->ml, g_as[l_kc].mc, ...); a check always names it
// plainly.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/crun/random_model.h"

namespace crun::random {

// A small generator with the same sequence on every host (splitmix64).
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // 0 to n - 1.
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
  bool chance(int percent) { return below(100) < percent; }
  template <typename T>
  const T& pick(const std::vector<T>& from) {
    return from[static_cast<std::size_t>(below(static_cast<int>(from.size())))];
  }

 private:
  std::uint64_t state_;
};

inline constexpr int array_length = 3;            // of every one-dimensional array
inline constexpr int matrix_rows = 2, matrix_columns = 3;
inline constexpr int structure_array_length = 2;  // g_as

enum class ObjectKind { variable, element, member };

struct Object {
  std::string name;  // the plain form a check uses: g_i, l_ai[2], g_m[1][0], g_s.mi, g_as[1].ml
  Value value;
  ObjectKind kind = ObjectKind::variable;
  int array = -1;      // an element: its array (ProgramObjects::arrays)
  int index = 0;       // ... its index, the row's for the matrix
  int column = -1;     // ... the matrix's column
  int structure = -1;  // a member: its structure (ProgramObjects::structures)
  std::string member;  // ... the member's name
  // The object holds a value the model knows: an element or member of a local array or
  // structure has none until a statement stores one, and is read only after.
  bool known = true;
};

struct Array {
  std::string name;
  CType type{};
  int rows = 0;  // 0 for one dimension, else the matrix's rows
  int length = array_length;
  std::vector<std::size_t> elements{};  // objects, row by row
};

// A structure object: g_s, l_s, or an element of g_as.
struct Structure {
  std::string name;        // "g_s", "g_as[1]"
  std::string array{};     // "g_as" for an element, else empty
  int index = 0;
  std::vector<std::size_t> members{};  // objects, in the order of the structure's members
};

struct Pointer {
  std::string name;
  CType type;                  // of what it points to (a structure pointer: unused)
  bool to_structure = false;
  std::size_t aim = 0;         // the object (a structure pointer: the structure) it points to
  bool aimed = false;          // set by the program's first assignment to it: only then it reaches
};

struct IndexVariable {
  std::string name;
  CType type;
  int value = 0;  // 0 to 2, never changed by a statement
};

// Which kinds of object the program declares and reaches.
struct ObjectChoice {
  bool elements = true;
  bool pointers = true;
  bool members = true;
};

class ProgramObjects {
 public:
  // Declares the objects with random first values and picks every pointer's first aim.
  ProgramObjects(Rng& rng, const ObjectChoice& choice);

  // The program's text before main (the structure type, the globals with their first values
  // as initializers, the global pointers without), and main's declarations.
  std::string file_level() const;
  std::string local_declarations() const;
  bool is_global(const std::string& name) const { return name.rfind("g_", 0) == 0; }

  std::vector<Object> objects;
  std::vector<Array> arrays;
  std::vector<Structure> structures;
  std::vector<Pointer> pointers;
  std::vector<IndexVariable> indexes;
  std::size_t scalar_count = 0;  // objects 0 to scalar_count - 1 are the scalar variables

  // A random object, scalars more often than the rest, one whose value is known when it is to
  // be read; of type t (a scalar of every type is always known).
  std::size_t pick(Rng& rng, bool to_read) const;
  std::size_t pick_of_type(Rng& rng, CType t, bool to_read) const;

  // One of the forms that reach the object now: its name, an index variable or a computed
  // index for an element, a pointer aimed at it or at an element beside it, p->m.
  std::string reach(Rng& rng, std::size_t object) const;
  // The text of the object's address for a pointer's assignment (&g_i, &g_ai[g_k], g_ai + 1,
  // &g_as[1], g_as, ...), for a pointer to a scalar or a structure pointer.
  std::string address_of(Rng& rng, std::size_t object) const;
  std::string structure_address(Rng& rng, std::size_t structure) const;

  // A sizeof in one of its forms (a type, a variable, an array, an element, a row, *p, a
  // member, ...) and the size it gives.
  struct SizeofForm {
    std::string text;
    int size = 0;
  };
  SizeofForm size_of(Rng& rng) const;

  int structure_size() const;
  const std::vector<std::string>& member_names() const { return member_names_; }
  const std::vector<CType>& member_types() const { return member_types_; }

 private:
  std::string index_text(Rng& rng, int index) const;
  std::string structure_text(Rng& rng, std::size_t structure, bool through_pointer_allowed,
                             bool& through_pointer) const;

  ObjectChoice choice_;
  std::vector<std::string> member_names_;
  std::vector<CType> member_types_;
};

// The short name of a type in the program's names: c, uc, i, ui, l, ul.
std::string short_name(CType t);

// A random value of type t, mostly small ones and the edges.
Value random_value(Rng& rng, CType t);

// The text of a literal whose value is v's and whose type, read by the dialect's literal
// rules, is v's type or one an equality check treats alike (same width after conversion).
std::string literal_text(const Value& v);

inline constexpr CType all_types[] = {t_char, t_uchar, t_int, t_uint, t_long, t_ulong};

}  // namespace crun::random
