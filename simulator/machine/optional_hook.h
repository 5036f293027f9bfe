// A hook the shell may leave out: calling it unset does nothing and answers 0, and the run loop can skip it cheaply.
#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

namespace vsim {

template <typename Signature>
class optional_hook;

// Holds a callable like std::function. Unset (the default, or after nullptr is assigned),
// a call does nothing and returns a value-initialised result; installed() says whether a
// call would reach a routine, so per-instruction callers test one flag instead of calling.
template <typename Result, typename... Args>
class optional_hook<Result(Args...)> {
 public:
  optional_hook() = default;
  optional_hook(std::nullptr_t) {}  // NOLINT: assignable from nullptr like std::function
  template <typename Callable>
    requires(!std::is_same_v<std::remove_cvref_t<Callable>, optional_hook> &&
             std::is_invocable_r_v<Result, Callable&, Args...>)
  optional_hook(Callable&& routine)  // NOLINT: assignable from a lambda like std::function
      : routine_(std::forward<Callable>(routine)) {}

  bool installed() const { return static_cast<bool>(routine_); }
  explicit operator bool() const { return installed(); }

  Result operator()(Args... args) const {
    if (!routine_) return Result();
    return routine_(std::forward<Args>(args)...);
  }

 private:
  std::function<Result(Args...)> routine_;
};

}  // namespace vsim
