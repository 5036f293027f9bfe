// Compositor: keeps the base layer and the overlays and recomposes the visible cells.
#include "screenkit/cell_grid.h"

#include <algorithm>

namespace screenkit {

namespace {
// Cuts a rectangle down to the part that lies on the grid. On 80 columns, {-1, 78, 3, 5} becomes
// {0, 78, 2, 2}; one wholly outside gets a height or width of 0, so loops over it do nothing.
Rect clip(Rect r) {
  int r0 = std::max(r.row, 0), c0 = std::max(r.col, 0);
  int r1 = std::min(r.row + r.height, grid_rows), c1 = std::min(r.col + r.width, grid_cols);
  return {r0, c0, std::max(r1 - r0, 0), std::max(c1 - c0, 0)};
}
}  // namespace

CellGrid::CellGrid() : base_(grid_rows * grid_cols), visible_(grid_rows * grid_cols) {}

CellGrid::LayerId CellGrid::push(Rect r, std::string owner) {
  r = clip(r);
  // Ids start at 1, which leaves 0 free to mean the base layer and "not found".
  Layer l{next_id_++, r, std::move(owner), {}};
  l.cells.resize(static_cast<std::size_t>(r.height * r.width));
  // The cells start as a copy of what is visible, so the new top layer changes nothing on the
  // screen and needs no recompose.
  for (int i = 0; i < r.height; ++i)
    for (int j = 0; j < r.width; ++j)
      l.cells[static_cast<std::size_t>(i * r.width + j)] = at(r.row + i, r.col + j);
  layers_.push_back(std::move(l));
  return layers_.back().id;
}

bool CellGrid::pop(LayerId id) {
  auto it = std::find_if(layers_.begin(), layers_.end(), [&](const Layer& l) { return l.id == id; });
  if (it == layers_.end()) return false;
  // The rectangle is copied first because erase invalidates the iterator, and recompose must run
  // after the layer is gone to uncover what lay below.
  Rect r = it->rect;
  layers_.erase(it);
  recompose(r);
  return true;
}

bool CellGrid::has(LayerId id) const {
  return std::any_of(layers_.begin(), layers_.end(), [&](const Layer& l) { return l.id == id; });
}

CellGrid::LayerId CellGrid::find(std::string_view owner) const {
  // Searches from the top down, so the newest of several overlays with one owner is found.
  for (auto it = layers_.rbegin(); it != layers_.rend(); ++it)
    if (it->owner == owner) return it->id;
  return 0;
}

Cell* CellGrid::cell_in(LayerId layer, int row, int col) {
  if (row < 0 || row >= grid_rows || col < 0 || col >= grid_cols) return nullptr;
  if (layer == 0) return &base_[index(row, col)];
  for (auto& l : layers_) {
    if (l.id != layer) continue;
    if (!l.rect.contains(row, col)) return nullptr;
    // Overlay cells are numbered from the corner of their own rectangle, not from the grid's.
    return &l.cells[static_cast<std::size_t>((row - l.rect.row) * l.rect.width + (col - l.rect.col))];
  }
  return nullptr;
}

void CellGrid::write(LayerId layer, int row, int col, std::string_view text, int attr) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int c = col + static_cast<int>(i);
    if (Cell* cell = cell_in(layer, row, c)) {
      // Control characters become blanks, so each byte still takes one cell; bytes from 128 up are
      // kept.
      unsigned char ch = static_cast<unsigned char>(text[i]);
      *cell = Cell{ch < 32 || ch == 127 ? ' ' : static_cast<char>(ch), static_cast<std::uint8_t>(attr)};
    }
  }
  // Text under a higher overlay is stored but stays hidden until that overlay is popped.
  recompose({row, col, 1, static_cast<int>(text.size())});
}

void CellGrid::write_visible(int row, int col, std::string_view text, int attr) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int c = col + static_cast<int>(i);
    if (row < 0 || row >= grid_rows || c < 0 || c >= grid_cols) continue;
    // The layer is looked up for each character, since one text may cross the edges of several
    // overlays.
    LayerId top = 0;
    for (auto it = layers_.rbegin(); it != layers_.rend(); ++it)
      if (it->rect.contains(row, c)) {
        top = it->id;
        break;
      }
    write(top, row, c, text.substr(i, 1), attr);
  }
}

void CellGrid::fill(LayerId layer, Rect r, char ch, int attr) {
  r = clip(r);
  for (int i = 0; i < r.height; ++i) write(layer, r.row + i, r.col, std::string(static_cast<std::size_t>(r.width), ch), attr);
}

void CellGrid::box(LayerId layer, Rect r, int attr, std::string_view title) {
  if (r.width < 2 || r.height < 2) return;
  const auto inner = static_cast<std::size_t>(r.width - 2);
  std::string top = "+" + std::string(inner, '-') + "+";
  // The title is centred with a blank on each side: with 10 inner columns, "Keys" takes 6 and
  // starts at offset 1 + (10 - 6) / 2 = 3.
  if (!title.empty() && inner >= 3) {
    std::string t = " " + std::string(title.substr(0, inner - 2)) + " ";
    top.replace(1 + (inner - t.size()) / 2, t.size(), t);
  }
  write(layer, r.row, r.col, top, attr);
  for (int i = 1; i < r.height - 1; ++i) {
    write(layer, r.row + i, r.col, "|", attr);
    write(layer, r.row + i, r.col + r.width - 1, "|", attr);
  }
  write(layer, r.row + r.height - 1, r.col, "+" + std::string(inner, '-') + "+", attr);
}

std::string CellGrid::row_text(int row) const {
  std::string s;
  if (row < 0 || row >= grid_rows) return s;
  for (int c = 0; c < grid_cols; ++c) s += at(row, c).ch;
  return s;
}

void CellGrid::clear() {
  // Layers go before the recompose, or they would still show. next_id_ runs on, so an old id
  // cannot match a later overlay.
  layers_.clear();
  std::fill(base_.begin(), base_.end(), Cell{});
  recompose({0, 0, grid_rows, grid_cols});
}

void CellGrid::recompose(Rect r) {
  r = clip(r);
  for (int i = r.row; i < r.row + r.height; ++i)
    for (int j = r.col; j < r.col + r.width; ++j) {
      Cell c = base_[index(i, j)];
      // Layers are stored bottom first, so the last one that contains the cell wins. Only a cell
      // that really differs raises the generation.
      for (const auto& l : layers_)
        if (l.rect.contains(i, j))
          c = l.cells[static_cast<std::size_t>((i - l.rect.row) * l.rect.width + (j - l.rect.col))];
      if (!(visible_[index(i, j)] == c)) {
        visible_[index(i, j)] = c;
        ++generation_;
      }
    }
}

}  // namespace screenkit
