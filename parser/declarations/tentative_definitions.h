// Repeated file-level definitions of one object (C's tentative definitions): the storage of a
// name is written once, by its declaration with an initializer when it has one.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "parser/declarations/symbol_entry.h"

namespace vccpa {

struct Parser;
struct symbol_entry;

// A set of stored names, searched by a name's view without a copy of it.
using StoredNameSet = std::unordered_set<std::string, stored_name_hash, std::equal_to<>>;

struct TentativeState {
  // Stored names whose storage has been written at file level.
  StoredNameSet defined;
  // Stored names that some file-level declaration of the input initializes; found by one scan
  // of the input at the first declaration without an initializer.
  std::optional<StoredNameSet> initialized;
  // Stored names that some file-level declaration (not extern) of the input gives a first
  // dimension; found by one scan at the first array declared without its size.
  std::optional<StoredNameSet> sized;
};

struct FileNameSets {
  StoredNameSet initialized;
  StoredNameSet sized;
};

// The stored names ('_' and the identifier, at most 32 characters) that a file-level
// declarator of the text initializes: an identifier outside braces, quotes, directive lines
// and assembly blocks, followed by its dimensions (or a function pointer's parentheses) and a
// single '='.
StoredNameSet initialized_file_names(std::string_view text);
// Those and the stored names that a file-level declarator outside parentheses, initializers
// and extern declarations gives a first dimension ("buf[10]").
FileNameSets file_names(std::string_view text);

// Whether the file-level array `e`, declared without its size, takes its size from a later
// declaration that writes its storage (none has been written yet).
bool size_given_later(Parser& p, const symbol_entry& e);

// Whether the file-level object `e` being defined (with an initializer or not) writes no
// storage because another declaration of it gives it: an earlier one, or a later one with an
// initializer. An initializer after the storage was written is reported ("Multiple Defined
// Symbol").
bool storage_given_elsewhere(Parser& p, const symbol_entry& e, bool initialized);
// Whether the storage of a file-level object of e's name has been written: an extern
// declaration of the name (at file level or in a block) then leaves it defined here.
bool storage_written(const Parser& p, const symbol_entry& e);

}  // namespace vccpa
