// Size of the virtual screen every panel is laid out on.
#pragma once

namespace screenkit {
inline constexpr int grid_rows = 25;
inline constexpr int grid_cols = 80;
}  // namespace screenkit
