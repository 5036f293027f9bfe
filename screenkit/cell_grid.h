// Compositor: a cell grid of character and attribute with overlays that restore what they covered.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "screenkit/grid_size.h"

namespace screenkit {

struct Cell {
  char ch = ' ';
  std::uint8_t attr = 0x07;
  bool operator==(const Cell&) const = default;
};

struct Rect {
  int row = 0, col = 0, height = 0, width = 0;
  bool contains(int r, int c) const { return r >= row && r < row + height && c >= col && c < col + width; }
};

// The screen is a base layer with overlays on top. An overlay owns the cells of its
// rectangle; removing one shows again whatever lies below it, in any order of removal.
class CellGrid {
 public:
  using LayerId = std::uint64_t;

  CellGrid();

  // Push an overlay over `r` (clipped to the grid), initialised from what is visible there.
  LayerId push(Rect r, std::string owner = {});
  // Remove an overlay; false when there is none with this id.
  bool pop(LayerId id);
  bool has(LayerId id) const;
  // The overlay with this owner tag, or 0.
  LayerId find(std::string_view owner) const;
  std::size_t layer_count() const { return layers_.size(); }

  // Write into one layer (0 is the base); characters outside the grid or the layer are dropped.
  void write(LayerId layer, int row, int col, std::string_view text, int attr);
  // Write into whatever layer is visible at each cell (screen-memory writes).
  void write_visible(int row, int col, std::string_view text, int attr);
  void fill(LayerId layer, Rect r, char ch, int attr);
  void box(LayerId layer, Rect r, int attr, std::string_view title = {});

  const Cell& at(int row, int col) const { return visible_[index(row, col)]; }
  std::string row_text(int row) const;
  // Counts every change of the visible cells.
  std::uint64_t generation() const { return generation_; }
  // Drop every overlay and clear the base.
  void clear();

 private:
  struct Layer {
    LayerId id;
    Rect rect;
    std::string owner;
    std::vector<Cell> cells;  // rect.height x rect.width
  };
  static std::size_t index(int row, int col) {
    return static_cast<std::size_t>(row) * grid_cols + static_cast<std::size_t>(col);
  }
  Cell* cell_in(LayerId layer, int row, int col);
  void recompose(Rect r);

  std::vector<Cell> base_;
  std::vector<Cell> visible_;
  std::vector<Layer> layers_;  // bottom first
  LayerId next_id_ = 1;
  std::uint64_t generation_ = 0;
};

}  // namespace screenkit
