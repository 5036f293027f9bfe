// The random program's objects: their declarations and the forms that reach them.
#include "tools/crun/random_objects.h"

#include <algorithm>

namespace crun::random {

// Names are told apart by signedness and width alone, and a size other than 1 or 2 falls to "l".
// The constructor puts a scope prefix in front, so an unsigned int gives g_ui as a scalar and
// g_aui as an array.
std::string short_name(CType t) {
  return std::string(t.is_unsigned ? "u" : "") + (t.bytes == 1 ? "c" : t.bytes == 2 ? "i" : "l");
}

// Each of the three sources is drawn a third of the time: an edge, -20 to 20, or a full 64-bit
// draw. The result is not brought into t's range here, so 65536 can be drawn for a char; the type
// goes to make together with the value.
Value random_value(Rng& rng, CType t) {
  // Mostly small values and the edges, where the faults live.
  static constexpr std::int64_t edges[] = {0, 1, 2, 127, 128, 255, 256, -1, -128, 32767, 32768, 65535, 65536};
  std::int64_t v = 0;
  switch (rng.below(3)) {
    case 0: v = edges[rng.below(static_cast<int>(std::size(edges)))]; break;
    case 1: v = rng.below(41) - 20; break;
    default: v = static_cast<std::int64_t>(rng.next()); break;
  }
  return make(t, v);
}

std::string literal_text(const Value& v) {
  // Both long types are written through their signed value, so an unsigned long of 4294967295
  // becomes -1L. The bits in 32 are the same, which is what an equality check compares.
  if (v.type.bytes == 4) {
    const std::int64_t s = cut(v.v, t_long);
    // The lowest long has no literal of its own: -2147483648 is a minus applied to 2147483648,
    // which does not fit a signed 32-bit long. The difference of two values that do fit gives it
    // instead.
    if (s == -2147483648LL) return "(-2147483647L - 1L)";
    return std::to_string(s) + "L";
  }
  if (v.type.bytes == 2) return std::to_string(cut(v.v, t_int));
  return std::to_string(v.v);
}

namespace {

std::string index_suffix(int index) { return "[" + std::to_string(index) + "]"; }

// What a pointer points to, as its declaration names it.
std::string pointer_type(const Pointer& p) { return p.to_structure ? std::string("struct st") : type_name(p.type); }

}  // namespace

// Each step draws from the one generator, so the order of the draws is part of what a seed means:
// moving or adding one changes the programs of existing seeds. The scalars must come first,
// because scalar_count marks their end, and the pointers last, because their aims are picked from
// the objects and structures already made.
ProgramObjects::ProgramObjects(Rng& rng, const ObjectChoice& choice) : choice_(choice) {
  auto add = [this, &rng](const std::string& name, CType t) {
    Object o;
    o.name = name;
    o.value = random_value(rng, t);
    // scalar_count is still 0 while the scalars are added, so local scalars count as known too;
    // the generator stores their values before the first statement. Later objects are known only
    // when global, since only those have initializers.
    o.known = scalar_count == 0 || is_global(name);
    objects.push_back(o);
    // Callers get an index and not a reference, because a later push_back may move the objects.
    return objects.size() - 1;
  };
  for (const char* scope : {"g_", "l_"}) {
    for (const CType t : all_types) add(scope + short_name(t), t);
  }
  // Two scopes of six types make 12 scalars, objects 0 to 11. This must be set before any element
  // or member is added, or the local ones would be marked as known without a store.
  scalar_count = objects.size();

  if (choice_.elements) {
    // One array of each type, global or local.
    for (const CType t : all_types) {
      Array a{.name = (rng.chance(50) ? "g_a" : "l_a") + short_name(t), .type = t};
      for (int i = 0; i < a.length; ++i) {
        const std::size_t o = add(a.name + index_suffix(i), t);
        objects[o].kind = ObjectKind::element;
        // The array is pushed only after its elements are made, so the present size of arrays is
        // the index it will have. The matrix and the structures below use the same order.
        objects[o].array = static_cast<int>(arrays.size());
        objects[o].index = i;
        a.elements.push_back(o);
      }
      arrays.push_back(a);
    }
    // The matrix: of a random type, global or local.
    Array m{.name = rng.chance(50) ? "g_m" : "l_m",
            .type = all_types[rng.below(6)],
            .rows = matrix_rows,
            .length = matrix_columns};
    // Row by row is the order file_level relies on when it closes one row's braces and opens the
    // next.
    for (int r = 0; r < matrix_rows; ++r) {
      for (int c = 0; c < matrix_columns; ++c) {
        const std::size_t o = add(m.name + index_suffix(r) + index_suffix(c), m.type);
        objects[o].kind = ObjectKind::element;
        objects[o].array = static_cast<int>(arrays.size());
        objects[o].index = r;
        objects[o].column = c;
        m.elements.push_back(o);
      }
    }
    arrays.push_back(m);
  }

  if (choice_.members) {
    // The members in a random order, so that each type lies at several offsets.
    std::vector<CType> types(std::begin(all_types), std::end(all_types));
    // A shuffle from the back: with six types, slot 5 is swapped with one of slots 0 to 5, then
    // slot 4 with one of 0 to 4, and so on. It draws from rng, so the seed alone settles the
    // layout.
    for (std::size_t i = types.size(); i > 1; --i) {
      std::swap(types[i - 1], types[static_cast<std::size_t>(rng.below(static_cast<int>(i)))]);
    }
    member_types_ = types;
    for (const CType t : types) member_names_.push_back("m" + short_name(t));
    // All the structures share the one layout. They end up as 0 for g_s, 1 for l_s, then the
    // elements of g_as in index order, which file_level needs for its initializer list.
    std::vector<Structure> list = {{.name = "g_s"}, {.name = "l_s"}};
    for (int i = 0; i < structure_array_length; ++i) {
      list.push_back({.name = "g_as" + index_suffix(i), .array = "g_as", .index = i});
    }
    for (Structure& s : list) {
      for (std::size_t m = 0; m < types.size(); ++m) {
        const std::size_t o = add(s.name + "." + member_names_[m], types[m]);
        objects[o].kind = ObjectKind::member;
        objects[o].structure = static_cast<int>(structures.size());
        objects[o].member = member_names_[m];
        s.members.push_back(o);
      }
      structures.push_back(s);
    }
  }

  // Index variables from 0 to 2 of several types (the matrix's rows take those below 2).
  static constexpr struct {
    const char* name;
    CType type;
  } index_rows[] = {{"g_k", t_int}, {"l_kc", t_char}, {"g_kuc", t_uchar}, {"l_kui", t_uint}, {"g_kl", t_long}};
  if (choice_.elements || choice_.members) {
    for (const auto& row : index_rows) indexes.push_back({.name = row.name, .type = row.type, .value = rng.below(3)});
  }

  if (choice_.pointers) {
    static constexpr struct {
      const char* name;
      CType type;
    } pointer_rows[] = {{"g_pc", t_char},  {"l_puc", t_uchar}, {"l_pi", t_int},
                        {"g_pui", t_uint}, {"g_pl", t_long},   {"l_pul", t_ulong}};
    for (const auto& row : pointer_rows) {
      Pointer p{.name = row.name, .type = row.type};
      // The aim may be an object without a known value, since a pointer can be stored through
      // before it is read through. The pointer reaches nothing until the generator writes its
      // assignment and sets aimed.
      p.aim = pick_of_type(rng, row.type, false);
      pointers.push_back(p);
    }
    if (choice_.members) {
      for (const char* name : {"g_ps", "l_ps"}) {
        Pointer p{.name = name, .type = t_int, .to_structure = true};
        // Here the aim counts in structures, not in objects, so code that follows an aim must look
        // at to_structure first.
        p.aim = static_cast<std::size_t>(rng.below(static_cast<int>(structures.size())));
        pointers.push_back(p);
      }
    }
  }
}

// The members are summed with no padding between them: two each of 1, 2 and 4 bytes give 14 in any
// order. Without members the size is 0.
int ProgramObjects::structure_size() const {
  int size = 0;
  for (const CType t : member_types_) size += random::size_of(t);
  return size;
}

// The initializers are taken from the objects' present values, so this must be called before a
// statement changes any of them; the generator does so first.
std::string ProgramObjects::file_level() const {
  std::string text;
  if (!member_types_.empty()) {
    text += "struct st {\n";
    for (std::size_t m = 0; m < member_types_.size(); ++m) {
      text += "    " + type_name(member_types_[m]) + " " + member_names_[m] + ";\n";
    }
    text += "};\n";
  }
  for (std::size_t o = 0; o < scalar_count; ++o) {
    if (!is_global(objects[o].name)) continue;
    text += type_name(objects[o].value.type) + " " + objects[o].name + " = " + literal_text(objects[o].value) + ";\n";
  }
  for (const Array& a : arrays) {
    if (!is_global(a.name)) continue;
    text += type_name(a.type) + " " + a.name;
    if (a.rows != 0) text += index_suffix(a.rows);
    text += index_suffix(a.length) + " = {";
    for (std::size_t i = 0; i < a.elements.size(); ++i) {
      // For two rows of three, i = 0 opens the first row, i = 3 writes the break between the rows
      // and the others a comma, giving {{a, b, c}, {d, e, f}} with the last braces added after the
      // loop.
      if (a.rows != 0 && i % static_cast<std::size_t>(a.length) == 0) text += i == 0 ? "{" : "}, {";
      else if (i != 0) text += ", ";
      text += literal_text(objects[a.elements[i]].value);
    }
    text += a.rows != 0 ? "}};\n" : "};\n";
  }
  auto members_text = [this](const Structure& s) {
    std::string list = "{";
    for (std::size_t m = 0; m < s.members.size(); ++m) {
      list += (m == 0 ? "" : ", ") + literal_text(objects[s.members[m]].value);
    }
    return list + "}";
  };
  for (const Structure& s : structures) {
    // The elements of g_as also pass is_global by their names, so the test of array keeps them
    // from being declared one by one.
    if (s.array.empty() && is_global(s.name)) text += "struct st " + s.name + " = " + members_text(s) + ";\n";
  }
  std::string array_list;
  for (const Structure& s : structures) {
    if (!s.array.empty()) array_list += (array_list.empty() ? "" : ", ") + members_text(s);
  }
  if (!array_list.empty()) {
    text += "struct st g_as" + index_suffix(structure_array_length) + " = {" + array_list + "};\n";
  }
  for (const IndexVariable& k : indexes) {
    if (is_global(k.name)) text += type_name(k.type) + " " + k.name + " = " + std::to_string(k.value) + ";\n";
  }
  for (const Pointer& p : pointers) {
    if (is_global(p.name)) text += pointer_type(p) + " *" + p.name + ";\n";
  }
  return text;
}

// Nothing is initialized here. The generator writes the first stores of scalars, index variables
// and pointers right after this text, while local elements and members wait for a statement.
std::string ProgramObjects::local_declarations() const {
  std::string text;
  for (std::size_t o = 0; o < scalar_count; ++o) {
    if (!is_global(objects[o].name)) text += "    " + type_name(objects[o].value.type) + " " + objects[o].name + ";\n";
  }
  for (const Array& a : arrays) {
    if (is_global(a.name)) continue;
    text += "    " + type_name(a.type) + " " + a.name + (a.rows != 0 ? index_suffix(a.rows) : "") +
            index_suffix(a.length) + ";\n";
  }
  for (const Structure& s : structures) {
    if (s.array.empty() && !is_global(s.name)) text += "    struct st " + s.name + ";\n";
  }
  for (const IndexVariable& k : indexes) {
    if (!is_global(k.name)) text += "    " + type_name(k.type) + " " + k.name + ";\n";
  }
  for (const Pointer& p : pointers) {
    if (!is_global(p.name)) {
      text += "    " + pointer_type(p) + " *" + p.name + ";\n";
    }
  }
  return text;
}

std::size_t ProgramObjects::pick(Rng& rng, bool to_read) const {
  // Each try has a 45 percent chance of settling for a scalar, and four unknown objects in a row
  // end there too. That fallback is fit for reading because scalars are known from the start. The
  // size test comes before the draw, so below is not called with 0.
  for (int tries = 0; tries < 4 && objects.size() > scalar_count && !rng.chance(45); ++tries) {
    const std::size_t o =
        scalar_count + static_cast<std::size_t>(rng.below(static_cast<int>(objects.size() - scalar_count)));
    if (!to_read || objects[o].known) return o;
  }
  return static_cast<std::size_t>(rng.below(static_cast<int>(scalar_count)));
}

// t must be one of all_types: the scalars then guarantee a candidate, and rng.pick needs a list
// that is not empty.
std::size_t ProgramObjects::pick_of_type(Rng& rng, CType t, bool to_read) const {
  std::vector<std::size_t> of_type;
  for (std::size_t o = 0; o < objects.size(); ++o) {
    if (objects[o].value.type == t && (!to_read || objects[o].known)) of_type.push_back(o);
  }
  return rng.pick(of_type);
}

// An index of the given value: the literal, an index variable that holds it, or one near it
// plus or minus a literal.
std::string ProgramObjects::index_text(Rng& rng, int index) const {
  if (indexes.empty() || rng.chance(35)) return std::to_string(index);
  const IndexVariable& k = rng.pick(indexes);
  if (k.value == index) return k.name;
  if (!rng.chance(40)) {
    for (const IndexVariable& other : indexes) {
      if (other.value == index) return other.name;
    }
    return std::to_string(index);
  }
  // d is not 0 here, as an equal value has returned above. Index 0 with a variable holding 2 gives
  // d = -2 and the text "g_k - 2". This stays right only while no statement changes an index
  // variable.
  const int d = index - k.value;
  return k.name + (d > 0 ? " + " : " - ") + std::to_string(d > 0 ? d : -d);
}

// A structure as an operand of '.': its name, an element of g_as, or *p of a structure pointer
// aimed at it (through_pointer then tells the caller that p-> may be written instead).
std::string ProgramObjects::structure_text(Rng& rng, std::size_t structure, bool through_pointer_allowed,
                                           bool& through_pointer) const {
  through_pointer = false;
  if (through_pointer_allowed && rng.chance(40)) {
    std::vector<const Pointer*> aimed;
    for (const Pointer& p : pointers) {
      if (p.aimed && p.to_structure && p.aim == structure) aimed.push_back(&p);
    }
    if (!aimed.empty()) {
      through_pointer = true;
      // This is the bare pointer, not a structure: the caller has to add -> or the star, or use it
      // as an address.
      return rng.pick(aimed)->name;
    }
  }
  const Structure& s = structures[structure];
  if (s.array.empty()) return s.name;
  return s.array + "[" + index_text(rng, s.index) + "]";
}

// The form holds only for the pointers' present aims, so the text must be placed before any of
// them is aimed elsewhere.
std::string ProgramObjects::reach(Rng& rng, std::size_t object) const {
  const Object& o = objects[object];
  // Through a pointer aimed at it: *p, or p[d] of one aimed at an element of the same row.
  if (!pointers.empty() && rng.chance(30)) {
    std::vector<std::string> forms;
    for (const Pointer& p : pointers) {
      // Structure pointers are skipped because their aim is an index into structures and could
      // equal an object's index by chance.
      if (!p.aimed || p.to_structure || !(p.type == o.value.type)) continue;
      if (p.aim == object) forms.push_back("*" + p.name);
      const Object& target = objects[p.aim];
      if (o.kind != ObjectKind::element || target.kind != ObjectKind::element || target.array != o.array) continue;
      // A negative column marks a one-dimensional array. The distance may be negative: a pointer
      // at g_ai[2] reaches g_ai[0] as p[-2]. In the matrix only the same row is reached, as C does
      // not define indexing past a row's end.
      if (o.column < 0) forms.push_back(p.name + "[" + std::to_string(o.index - target.index) + "]");
      else if (target.index == o.index) forms.push_back(p.name + "[" + std::to_string(o.column - target.column) + "]");
    }
    if (!forms.empty()) return rng.pick(forms);
  }
  switch (o.kind) {
    case ObjectKind::variable: return o.name;
    case ObjectKind::element: {
      const Array& a = arrays[static_cast<std::size_t>(o.array)];
      if (a.rows != 0) return a.name + "[" + index_text(rng, o.index) + "][" + index_text(rng, o.column) + "]";
      return a.name + "[" + index_text(rng, o.index) + "]";
    }
    case ObjectKind::member: {
      bool through_pointer = false;
      const std::string s = structure_text(rng, static_cast<std::size_t>(o.structure), true, through_pointer);
      if (!through_pointer) return s + "." + o.member;
      return rng.chance(75) ? s + "->" + o.member : "(*" + s + ")." + o.member;
    }
  }
  return o.name;
}

std::string ProgramObjects::address_of(Rng& rng, std::size_t object) const {
  const Object& o = objects[object];
  if (o.kind == ObjectKind::element && rng.chance(35)) {
    // The array (or the matrix's row) decays to a pointer.
    const Array& a = arrays[static_cast<std::size_t>(o.array)];
    if (a.rows == 0) return o.index == 0 ? a.name : a.name + " + " + std::to_string(o.index);
    const std::string row = a.name + "[" + index_text(rng, o.index) + "]";
    return o.column == 0 ? row : row + " + " + std::to_string(o.column);
  }
  // The form may go through the very pointer being assigned, as in p = &p[1]. That works because
  // the generator takes this text before it changes the aim, just as the program evaluates the
  // right side before the store.
  const std::string text = reach(rng, object);
  return "&" + (text.front() == '*' ? "(" + text + ")" : text);
}

std::string ProgramObjects::structure_address(Rng& rng, std::size_t structure) const {
  const Structure& s = structures[structure];
  if (!s.array.empty() && rng.chance(35)) return s.index == 0 ? s.array : s.array + " + " + std::to_string(s.index);
  bool through_pointer = false;
  const std::string text = structure_text(rng, structure, true, through_pointer);
  // A pointer's name is already the address, so it is copied without the &.
  return through_pointer ? text : "&" + text;
}

// All the candidates are built and one is picked, so the index texts draw from rng even when their
// form is not chosen. The operand of sizeof is not evaluated, so objects need no known value and
// pointers no aim.
ProgramObjects::SizeofForm ProgramObjects::size_of(Rng& rng) const {
  std::vector<SizeofForm> forms;
  for (const CType t : all_types) forms.push_back({"sizeof(" + type_name(t) + ")", random::size_of(t)});
  forms.push_back({"sizeof(char *)", pointer_size});
  forms.push_back({"sizeof(unsigned long *)", pointer_size});
  const Object& v = objects[static_cast<std::size_t>(rng.below(static_cast<int>(scalar_count)))];
  forms.push_back({"sizeof(" + v.name + ")", random::size_of(v.value.type)});
  forms.push_back({"sizeof " + v.name, random::size_of(v.value.type)});
  if (!arrays.empty()) {
    const Array& a = arrays[static_cast<std::size_t>(rng.below(static_cast<int>(arrays.size())))];
    const int element = random::size_of(a.type);
    if (a.rows == 0) {
      forms.push_back({"sizeof(" + a.name + ")", a.length * element});
      forms.push_back({"sizeof(" + a.name + "[" + index_text(rng, rng.below(a.length)) + "])", element});
    } else {
      const std::string row = a.name + "[" + index_text(rng, rng.below(a.rows)) + "]";
      // For a matrix of long this gives 2 * 3 * 4 = 24, its row 12 and its element 4.
      forms.push_back({"sizeof(" + a.name + ")", a.rows * a.length * element});
      forms.push_back({"sizeof(" + row + ")", a.length * element});
      forms.push_back({"sizeof(" + row + "[" + index_text(rng, rng.below(a.length)) + "])", element});
    }
  }
  if (!pointers.empty()) {
    const Pointer& p = rng.pick(pointers);
    forms.push_back({"sizeof(" + p.name + ")", pointer_size});
    forms.push_back({"sizeof(*" + p.name + ")", p.to_structure ? structure_size() : random::size_of(p.type)});
    if (p.to_structure) {
      const std::size_t m = static_cast<std::size_t>(rng.below(static_cast<int>(member_types_.size())));
      forms.push_back({"sizeof(" + p.name + "->" + member_names_[m] + ")", random::size_of(member_types_[m])});
    }
  }
  // Structures and member types are filled together in the constructor, so the draw below has
  // members to choose from and the names g_s, l_s and g_as are declared.
  if (!structures.empty()) {
    const std::size_t m = static_cast<std::size_t>(rng.below(static_cast<int>(member_types_.size())));
    forms.push_back({"sizeof(struct st)", structure_size()});
    forms.push_back({"sizeof(struct st *)", pointer_size});
    forms.push_back({"sizeof(g_s)", structure_size()});
    forms.push_back({"sizeof(g_as)", structure_array_length * structure_size()});
    forms.push_back({"sizeof(g_as[" + index_text(rng, rng.below(structure_array_length)) + "])", structure_size()});
    forms.push_back({"sizeof(l_s." + member_names_[m] + ")", random::size_of(member_types_[m])});
  }
  return rng.pick(forms);
}

}  // namespace crun::random
