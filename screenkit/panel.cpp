// Panel model: field lookup by number, name and group, the field range and the skip list.
#include "screenkit/panel.h"

namespace screenkit {

// An index outside `lines` yields an empty text, so a caller may ask for every row of a field
// whose `lines` is shorter than its height.
std::string Field::line(int n) const {
  if (n < 0 || n >= static_cast<int>(lines.size())) return {};
  return lines[static_cast<std::size_t>(n)];
}

int Field::highlight_attr() const {
  if (edit_attr >= 0) return edit_attr;
  // Swaps the two halves of the attribute byte: 0x07 becomes 0x70, and 0x74 becomes 0x47.
  return ((attr & 0x0F) << 4) | ((attr >> 4) & 0x0F);
}

Field* Panel::field(int number) {
  auto it = fields.find(number);
  return it == fields.end() ? nullptr : &it->second;
}

const Field* Panel::field(int number) const {
  auto it = fields.find(number);
  return it == fields.end() ? nullptr : &it->second;
}

int Panel::field_by_name(std::string_view wanted) const {
  // The map is walked in number order, so if two fields share a name the lowest number is
  // returned.
  for (const auto& [number, f] : fields)
    if (f.name == wanted) return number;
  return -1;
}

const Group* Panel::group(std::string_view wanted) const {
  for (const auto& g : groups)
    if (g.name == wanted) return &g;
  return nullptr;
}

std::vector<int> Panel::range_fields() const {
  std::vector<int> out;
  // The range ends need not be defined fields: with fields 2, 5 and 9, a range of 3 to 9 gives 5
  // and 9. A first above last gives an empty list.
  for (auto it = fields.lower_bound(range_first); it != fields.end() && it->first <= range_last; ++it)
    out.push_back(it->first);
  return out;
}

std::pair<int, int> Panel::set_range(int first, int last) {
  std::pair<int, int> old{range_first, range_last};
  range_first = first;
  range_last = last;
  return old;
}

void Panel::skip_mark(int number, bool marked) {
  if (Field* f = field(number)) f->skip = marked;
}

}  // namespace screenkit
