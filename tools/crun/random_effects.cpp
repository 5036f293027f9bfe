// The counting functions of the random programs, the pointers that hold them and the forms
// that call them.
#include "tools/crun/random_effects.h"

namespace crun::random {

namespace {

// The counting functions: t_c, t_i, t_ui, t_l, each returning its argument.
inline constexpr CType callee_types[] = {t_char, t_int, t_uint, t_long};

std::string callee(CType t) { return "t_" + short_name(t); }

// The parameter type of by_T, the function that calls t_T through its pointer parameter: a type
// other than T, so that the pointer's prototype converts the value.
CType by_parameter(CType t) { return t == t_long ? t_int : t_long; }

CType pick_callee(Rng& rng) { return callee_types[rng.below(static_cast<int>(std::size(callee_types)))]; }

// The declarator of a pointer to t_T named `name` (with the prototype, or with ()).
std::string pointer_declarator(CType t, const std::string& name, bool prototype) {
  return type_name(t) + " (*" + name + ")(" + (prototype ? type_name(t) : std::string()) + ")";
}

}  // namespace

std::string effect_file_level(const CallChoice& choice) {
  std::string text = "int g_ticks;\n";
  for (const CType t : callee_types) {
    const std::string n = type_name(t);
    text += n + " " + callee(t) + "(" + n + " v)\n{\n    g_ticks++;\n    return v;\n}\n";
  }
  for (const CType t : callee_types) {
    const std::string s = short_name(t);
    if (choice.with_prototypes) text += pointer_declarator(t, "g_f" + s, true) + ";\n";
    if (choice.held_in_parameters_and_members) {
      text += pointer_declarator(t, "g_fa" + s + "[2]", true) + ";\n";
      text += type_name(t) + " by_" + s + "(" + pointer_declarator(t, "f", true) + ", " + type_name(by_parameter(t)) +
              " v)\n{\n    return f(v);\n}\n";
    }
  }
  if (choice.without_prototypes) {
    text += pointer_declarator(t_int, "g_fni", false) + ";\n";
    text += pointer_declarator(t_long, "g_fnl", false) + ";\n";
    text += pointer_declarator(t_int, "g_fani[2]", false) + ";\n";
    // A char parameter passed on through a pointer without a prototype is promoted to int.
    text += "int byn_i(" + pointer_declarator(t_int, "f", false) + ", char v)\n{\n    return f(v);\n}\n";
    text += "long byn_l(" + pointer_declarator(t_long, "f", false) + ", long v)\n{\n    return f(v);\n}\n";
  }
  if (choice.held_in_parameters_and_members || choice.without_prototypes) {
    text += "struct fs {\n";
    if (choice.held_in_parameters_and_members) {
      for (const CType t : callee_types) text += "    " + pointer_declarator(t, short_name(t), true) + ";\n";
    }
    if (choice.without_prototypes) {
      text += "    " + pointer_declarator(t_int, "ni", false) + ";\n";
      text += "    " + pointer_declarator(t_long, "nl", false) + ";\n";
    }
    text += "};\nstruct fs g_fs;\n";
  }
  return text;
}

std::string effect_local_declarations(const CallChoice& choice) {
  return choice.held_in_parameters_and_members || choice.without_prototypes ? "    struct fs *l_pfs;\n" : "";
}

std::string effect_setup(const CallChoice& choice) {
  std::string text;
  for (const CType t : callee_types) {
    const std::string s = short_name(t);
    const std::string f = callee(t);
    if (choice.with_prototypes) text += "    g_f" + s + " = " + f + ";\n";
    if (choice.held_in_parameters_and_members) {
      text += "    g_fa" + s + "[0] = " + f + ";\n    g_fa" + s + "[1] = " + f + ";\n    g_fs." + s + " = " + f + ";\n";
    }
  }
  if (choice.without_prototypes) {
    text += "    g_fni = t_i;\n    g_fnl = t_l;\n    g_fani[0] = t_i;\n    g_fani[1] = t_i;\n";
    text += "    g_fs.ni = t_i;\n    g_fs.nl = t_l;\n";
  }
  if (choice.held_in_parameters_and_members || choice.without_prototypes) text += "    l_pfs = &g_fs;\n";
  return text;
}

CallForm direct_call(Rng& rng) {
  const CType t = pick_callee(rng);
  return {callee(t) + "(", ")", {t}, t};
}

CallForm pointer_call(Rng& rng, const CallChoice& choice) {
  // One of the groups of forms the choice allows (the caller allows one at least).
  std::vector<int> groups;
  if (choice.with_prototypes) groups.push_back(0);
  if (choice.held_in_parameters_and_members) groups.push_back(1);
  if (choice.without_prototypes) groups.push_back(2);
  const int group = groups.empty() ? 0 : rng.pick(groups);
  const std::string element = "[" + std::to_string(rng.below(2)) + "]";
  if (group != 2) {
    const CType t = pick_callee(rng);
    const std::string s = short_name(t);
    switch (group == 0 ? rng.below(2) : 2 + rng.below(6)) {
      case 0: return {"g_f" + s + "(", ")", {t}, t};
      case 1: return {"(*g_f" + s + ")(", ")", {t}, t};
      case 2: return {"g_fa" + s + element + "(", ")", {t}, t};
      case 3: return {"(*g_fa" + s + element + ")(", ")", {t}, t};
      case 4: return {"by_" + s + "(" + callee(t) + ", ", ")", {by_parameter(t), t}, t};
      case 5: return {"g_fs." + s + "(", ")", {t}, t};
      case 6: return {"l_pfs->" + s + "(", ")", {t}, t};
      default: return {"(*g_fs." + s + ")(", ")", {t}, t};
    }
  }
  const bool to_long = rng.chance(40);
  const CType t = to_long ? t_long : t_int;
  const int min_bytes = to_long ? 4 : 1, max_bytes = to_long ? 4 : 2;
  switch (rng.below(5)) {
    case 0: return {to_long ? "g_fnl(" : "g_fni(", ")", {t}, t, min_bytes, max_bytes};
    case 1: return {std::string("g_fs.") + (to_long ? "nl(" : "ni("), ")", {t}, t, min_bytes, max_bytes};
    case 2: return {std::string("l_pfs->") + (to_long ? "nl(" : "ni("), ")", {t}, t, min_bytes, max_bytes};
    case 3:
      if (!to_long) return {"g_fani" + element + "(", ")", {t}, t, min_bytes, max_bytes};
      [[fallthrough]];
    default:
      // byn_i takes a char (its prototype converts the argument) and passes it on promoted.
      if (to_long) return {"byn_l(t_l, ", ")", {t_long}, t_long};
      return {"byn_i(t_i, ", ")", {t_char, t_int}, t_int};
  }
}

std::string tick_step(Rng& rng, int& ticks) {
  switch (rng.below(4)) {
    case 0: ticks = 1; return "g_ticks++";
    case 1: ticks = 1; return "++g_ticks";
    case 2: ticks = 2; return "g_ticks += 2";
    default: ticks = -1; return "g_ticks--";
  }
}

std::string ticks_check(int ticks, int check_number) {
  return "    if (g_ticks != " + literal_text(make(t_int, ticks)) + ") return " + std::to_string(check_number) + ";\n";
}

}  // namespace crun::random
