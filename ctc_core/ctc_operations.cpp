// The evaluator's operations oper0 .. oper24 on 33-byte values.
#include "ctc_core/ctc_core.h"

#include <algorithm>

namespace ctc {
namespace {

// Scratch layout inside the 134-byte work area.
constexpr std::size_t wide = 2 * operand_size;   // 66 bytes
constexpr std::size_t mul_multiplicand = 0;      // 66 bytes
constexpr std::size_t mul_product = wide;        // 66 bytes
constexpr std::size_t div_dividend = 0;          // 58 bytes: quotient below, remainder above
constexpr std::size_t div_remainder = compared_bytes;
static_assert(mul_product + wide <= store_size);

// Steps operptr back over b and a.  When either is missing, nothing moves.
bool take_two(ctc_state& st, operand_value*& a, operand_value*& b) {
  if (ctc_lastoper(st) != 0) return false;
  b = st.operptr;
  if (ctc_lastoper(st) != 0) {
    st.operptr = b + 1;
    return false;
  }
  a = st.operptr;
  return true;
}

// The result stays where a was, on top of the stack.
int leave(ctc_state& st, operand_value* a) {
  st.operptr = a + 1;
  return 0;
}

bool take_one(ctc_state& st, operand_value*& a) {
  if (ctc_lastoper(st) != 0) return false;
  a = st.operptr;
  return true;
}

void add_into(std::uint8_t* dst, const std::uint8_t* src, std::size_t n) {
  unsigned carry = 0;
  for (std::size_t i = 0; i < n; ++i) {
    unsigned s = dst[i] + src[i] + carry;
    dst[i] = static_cast<std::uint8_t>(s);
    carry = s >> 8;
  }
}

// dst -= src over n bytes; returns the final borrow.
unsigned sub_into(std::uint8_t* dst, const std::uint8_t* src, std::size_t n) {
  unsigned borrow = 0;
  for (std::size_t i = 0; i < n; ++i) {
    int d = dst[i] - src[i] - static_cast<int>(borrow);
    borrow = d < 0 ? 1u : 0u;
    dst[i] = static_cast<std::uint8_t>(d);
  }
  return borrow;
}

void shift_left1(std::uint8_t* p, std::size_t n) {
  unsigned carry = 0;
  for (std::size_t i = 0; i < n; ++i) {
    unsigned next = p[i] >> 7;
    p[i] = static_cast<std::uint8_t>((p[i] << 1) | carry);
    carry = next;
  }
}

void shift_right1(std::uint8_t* p, std::size_t n) {
  unsigned carry = 0;
  for (std::size_t i = n; i-- > 0;) {
    unsigned next = p[i] & 1u;
    p[i] = static_cast<std::uint8_t>((p[i] >> 1) | (carry << 7));
    carry = next;
  }
}

void negate(operand_value& v) {
  for (auto& b : v) b = static_cast<std::uint8_t>(~b);
  const operand_value one = make_value(1);
  add_into(v.data(), one.data(), operand_size);
}

// x * y, low 33 bytes, through the work area.
operand_value multiply(ctc_state& st, const operand_value& x, const operand_value& y) {
  std::uint8_t* w = st.store.data();
  st.store.fill(0);
  // Byte by byte (schoolbook); the work area ends as the shift-and-add method leaves it: the
  // multiplicand shifted up by the multiplier's width, and the whole product beside it.
  std::copy(y.begin(), y.end(), w + mul_multiplicand + operand_size);
  std::uint8_t* product = w + mul_product;
  for (std::size_t i = 0; i < operand_size; ++i) {
    if (x[i] == 0) continue;
    unsigned carry = 0;
    for (std::size_t j = 0; j < operand_size; ++j) {
      const unsigned t = product[i + j] + static_cast<unsigned>(x[i]) * y[j] + carry;
      product[i + j] = static_cast<std::uint8_t>(t);
      carry = t >> 8;
    }
    for (std::size_t k = i + operand_size; carry != 0 && k < wide; ++k) {
      const unsigned t = product[k] + carry;
      product[k] = static_cast<std::uint8_t>(t);
      carry = t >> 8;
    }
  }
  operand_value r{};
  std::copy_n(w + mul_product, operand_size, r.begin());
  return r;
}

// Restoring division of the value parts (bytes 0 to 28) of x by a non-zero y;
// the quotient is returned with a zero size field, the remainder is left in the
// work area at div_remainder.  The size fields take no part: a literal carries
// its value there too, and dividing them along would spoil the quotient.
operand_value divide(ctc_state& st, const operand_value& x, const operand_value& y) {
  std::uint8_t* w = st.store.data();
  st.store.fill(0);
  std::copy_n(x.begin(), compared_bytes, w + div_dividend);
  std::uint8_t* high = w + div_remainder;
  for (std::size_t bit = 0; bit < 8 * compared_bytes; ++bit) {
    shift_left1(w + div_dividend, 2 * compared_bytes);
    // high >= y ?
    bool ge = true;
    for (std::size_t i = compared_bytes; i-- > 0;) {
      if (high[i] != y[i]) {
        ge = high[i] > y[i];
        break;
      }
    }
    if (ge) {
      sub_into(high, y.data(), compared_bytes);
      w[div_dividend] |= 1u;
    }
  }
  operand_value q{};
  std::copy_n(w + div_dividend, compared_bytes, q.begin());
  return q;
}

bool all_zero(const std::uint8_t* p, std::size_t n) {
  return std::all_of(p, p + n, [](std::uint8_t b) { return b == 0; });
}

// a - b over the compared bytes 0..28 (the size field takes no part).
struct comparison {
  bool zero;
  bool sign;
  bool borrow;
};
comparison compare(const operand_value& a, const operand_value& b) {
  operand_value d = a;
  unsigned borrow = sub_into(d.data(), b.data(), compared_bytes);
  return {all_zero(d.data(), compared_bytes), (d[compared_bytes - 1] & 0x80u) != 0, borrow != 0};
}

// Replace a by true or false and leave it on top.
int verdict(ctc_state& st, operand_value* a, bool value) {
  a->fill(value ? 0xFF : 0x00);
  return leave(st, a);
}

template <typename Op>
int bytewise(ctc_state& st, Op op) {
  operand_value *a = nullptr, *b = nullptr;
  if (!take_two(st, a, b)) return 1;
  for (std::size_t i = 0; i < operand_size; ++i) (*a)[i] = op((*a)[i], (*b)[i]);
  return leave(st, a);
}

int division(ctc_state& st, bool remainder) {
  operand_value *a = nullptr, *b = nullptr;
  if (!take_two(st, a, b)) return 1;
  if (all_zero(b->data(), compared_bytes)) {
    if (st.hooks.division_by_zero != nullptr) st.hooks.division_by_zero(st.hooks.context);
    return 1;
  }
  *a = divide(st, *a, *b);
  if (remainder) {
    a->fill(0);
    std::copy_n(st.store.data() + div_remainder, compared_bytes, a->begin());
  }
  return leave(st, a);
}

}  // namespace

int oper0(ctc_state& st) {
  ++st.leftparen;
  return 0;
}

int oper1(ctc_state& st) {
  operand_value *a = nullptr, *b = nullptr;
  if (!take_two(st, a, b)) return 1;
  add_into(a->data(), b->data(), operand_size);
  return leave(st, a);
}

int oper2(ctc_state& st) {
  operand_value *a = nullptr, *b = nullptr;
  if (!take_two(st, a, b)) return 1;
  sub_into(a->data(), b->data(), operand_size);
  return leave(st, a);
}

int oper3(ctc_state& st) {
  operand_value *a = nullptr, *b = nullptr;
  if (!take_two(st, a, b)) return 1;
  *a = multiply(st, *a, *b);
  return leave(st, a);
}

int oper4(ctc_state& st) { return division(st, false); }

int oper5(ctc_state& st) {
  operand_value *a = nullptr, *b = nullptr;
  if (!take_two(st, a, b)) return 1;
  const unsigned n = (*b)[0];
  if (n == 0) {
    *a = make_value(1);
  } else {
    const operand_value base = *a;
    for (unsigned i = 1; i < n; ++i) *a = multiply(st, *a, base);
  }
  return leave(st, a);
}

int oper6(ctc_state&) { return 0; }

int oper7(ctc_state& st) {
  operand_value* a = nullptr;
  if (!take_one(st, a)) return 1;
  negate(*a);
  return leave(st, a);
}

int oper8(ctc_state& st) {
  operand_value* a = nullptr;
  if (!take_one(st, a)) return 1;
  for (auto& byte : *a) byte = static_cast<std::uint8_t>(~byte);
  st.notflag = 1;
  return leave(st, a);
}

int oper9(ctc_state& st) {
  return bytewise(st, [](std::uint8_t x, std::uint8_t y) { return static_cast<std::uint8_t>(x & y); });
}

int oper10(ctc_state& st) {
  return bytewise(st, [](std::uint8_t x, std::uint8_t y) { return static_cast<std::uint8_t>(x | y); });
}

int oper11(ctc_state& st) {
  return bytewise(st, [](std::uint8_t x, std::uint8_t y) { return static_cast<std::uint8_t>(x ^ y); });
}

int oper12(ctc_state& st) {
  operand_value *a = nullptr, *b = nullptr;
  if (!take_two(st, a, b)) return 1;
  return verdict(st, a, compare(*a, *b).zero);
}

int oper13(ctc_state& st) {
  operand_value *a = nullptr, *b = nullptr;
  if (!take_two(st, a, b)) return 1;
  const comparison c = compare(*a, *b);
  return verdict(st, a, !c.sign && !c.zero);
}

int oper14(ctc_state& st) {
  operand_value *a = nullptr, *b = nullptr;
  if (!take_two(st, a, b)) return 1;
  return verdict(st, a, compare(*a, *b).sign);
}

int oper15(ctc_state& st) {
  operand_value *a = nullptr, *b = nullptr;
  if (!take_two(st, a, b)) return 1;
  const comparison c = compare(*a, *b);
  return verdict(st, a, !c.borrow && !c.zero);
}

int oper16(ctc_state& st) {
  operand_value *a = nullptr, *b = nullptr;
  if (!take_two(st, a, b)) return 1;
  const comparison c = compare(*a, *b);
  return verdict(st, a, c.borrow && !c.zero);
}

int oper17(ctc_state& st) {
  operand_value *a = nullptr, *b = nullptr;
  if (!take_two(st, a, b)) return 1;
  for (unsigned n = (*b)[0]; n > 0; --n) shift_right1(a->data(), operand_size);
  return leave(st, a);
}

int oper18(ctc_state& st) {
  operand_value *a = nullptr, *b = nullptr;
  if (!take_two(st, a, b)) return 1;
  for (unsigned n = (*b)[0]; n > 0; --n) shift_left1(a->data(), operand_size);
  return leave(st, a);
}

int oper19(ctc_state& st) { return division(st, true); }

int oper20(ctc_state&) { return 0; }
int oper21(ctc_state&) { return 0; }
int oper22(ctc_state&) { return 1; }

int oper23(ctc_state& st) {
  operand_value* a = nullptr;
  if (!take_one(st, a)) return 1;
  const bool zero = all_zero(a->data(), operand_size);
  a->fill(0);
  (*a)[0] = zero ? 1 : 0;
  return leave(st, a);
}

int oper24(ctc_state& st) {
  operand_value* a = nullptr;
  if (!take_one(st, a)) return 1;
  std::copy_n(a->begin() + size_field, 4, a->begin());
  return leave(st, a);
}

}  // namespace ctc
