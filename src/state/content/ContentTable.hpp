#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lumora {

// A broken content table: always a programming error, never the player's doing.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One parsed content file: tab-separated, UTF-8, one row per line, a header line naming
// the columns first. Fields are taken as written (no quoting, no escapes, no trimming),
// so a field holds any text but a tab or a line break. The table is strict, since its
// only source is our own data compiled into the binary: a wrong header, a row with the
// wrong number of fields, an empty line, a carriage return, bytes that are not UTF-8,
// a field that is not a number where one is expected, or a row count other than the
// expected one all throw ContentError with "file:line: reason".
class ContentTable {
 public:
  // `bytes` must outlive the table: fields are views into it. `header` is the expected
  // first line, its column names separated by tabs.
  ContentTable(std::string_view file, std::string_view bytes, std::string_view header,
               std::size_t expectedRows);

  std::size_t size() const { return rows_.size(); }
  std::string text(std::size_t row, std::size_t column) const;
  std::int64_t integer(std::size_t row, std::size_t column) const;
  double real(std::size_t row, std::size_t column) const;

  // Every row's only or given column, as text.
  std::vector<std::string> column(std::size_t column) const;

  [[noreturn]] void fail(std::size_t line, std::string_view reason) const;

 private:
  std::string file_;
  std::vector<std::vector<std::string_view>> rows_;
  std::vector<std::size_t> lines_;  // line number of each row, for messages
};

using TextTable = std::vector<std::string>;

// Where a table lives, what its first line must read and how many rows the rules expect. Each
// subsystem declares its own tables so, beside its rules (`*Content.cpp`).
struct ContentTableFile {
  std::string_view resource;
  std::string_view header;
  std::size_t rows;
};

// The compiled-in file of `file`, parsed; ContentError when it is missing or broken.
ContentTable openTable(const ContentTableFile& file);

// A one-column table, parsed on first use.
template <const ContentTableFile& File>
const TextTable& textTable() {
  static const TextTable table = openTable(File).column(0);
  return table;
}

// The rows of a table of templates with the player's name in place of "{myName}" (posts and
// lines that name the player).
std::vector<std::string> withMyName(const TextTable& templates, std::string_view myName);

// A table of the game's one list of content, with a call that parses it.
struct ContentRegistration {
  const ContentTableFile* file;
  void (*load)();
};

}  // namespace lumora
