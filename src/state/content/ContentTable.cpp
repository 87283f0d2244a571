/*
 * Parses a tab-separated content file into rows of string views that point into its bytes. It
 * first checks the whole input for valid UTF-8 and carriage returns, then checks the header, each
 * row's field count and the total row count. Any breach goes through fail, which throws
 * ContentError naming the file and, where known, the line. The typed getters convert one field on
 * each call and report the row's recorded line. openTable fetches the embedded bytes for a
 * descriptor, and withMyName fills a name into template rows.
 */
#include "state/content/ContentTable.hpp"

#include <charconv>
#include <cmath>

#include "platform/foundation/EmbeddedResources.hpp"
#include "platform/foundation/Numbers.hpp"

namespace lumora {
namespace {

// Strict UTF-8 check (no overlongs, no surrogates, nothing above U+10FFFF).
bool isValidUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    auto c = static_cast<unsigned char>(s[i]);
    std::size_t extra = 0;
    std::uint32_t cp = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      extra = 1;
      cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2;
      cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3;
      cp = c & 0x07;
    } else {
      return false;
    }
    // The sequence needs bytes up to index i + extra; if that index is at or past the end, the
    // sequence is cut off.
    if (i + extra >= s.size()) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      auto d = static_cast<unsigned char>(s[i + k]);
      if ((d & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (d & 0x3F);
    }
    // The smallest code point each length may carry: C0 80 decodes to 0, which is below 0x80, so
    // it is refused as overlong.
    static constexpr std::uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

// Every tab splits and empty fields are kept, so "a\t\tb" gives three fields and a line with no
// tab gives one.
std::vector<std::string_view> splitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (;;) {
    auto tab = line.find('\t', start);
    if (tab == std::string_view::npos) {
      fields.push_back(line.substr(start));
      return fields;
    }
    fields.push_back(line.substr(start, tab - start));
    start = tab + 1;
  }
}

}  // namespace

ContentTable::ContentTable(std::string_view file, std::string_view bytes, std::string_view header,
                           std::size_t expectedRows)
    : file_(file) {
  const std::size_t columns = splitFields(header).size();
  if (!isValidUtf8(bytes)) fail(0, "not valid UTF-8");
  if (bytes.find('\r') != std::string_view::npos) fail(0, "carriage return in the file");
  // Only one final newline is dropped; a file ending in two still fails, because the second
  // becomes an empty last line.
  if (!bytes.empty() && bytes.back() == '\n') bytes.remove_suffix(1);

  std::size_t lineNumber = 0;
  std::size_t start = 0;
  bool atHeader = true;
  // The <= lets text after the last newline be read as a line, and makes empty input read one
  // empty line, which is reported as a missing header.
  while (start <= bytes.size()) {
    auto end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(start, end - start);
    ++lineNumber;
    start = end + 1;

    if (line.empty()) fail(lineNumber, atHeader ? "missing header" : "empty line");
    if (atHeader) {
      if (line != header) fail(lineNumber, "header is not the expected one");
      atHeader = false;
      continue;
    }
    auto fields = splitFields(line);
    if (fields.size() != columns) {
      fail(lineNumber, std::to_string(fields.size()) + " fields, expected " + std::to_string(columns));
    }
    rows_.push_back(std::move(fields));
    // lines_ stays index-aligned with rows_, so each row keeps its file line for later messages.
    lines_.push_back(lineNumber);
  }
  if (rows_.size() != expectedRows) {
    fail(0, std::to_string(rows_.size()) + " rows, expected " + std::to_string(expectedRows));
  }
}

std::string ContentTable::text(std::size_t row, std::size_t column) const {
  // Bad row or column indices throw std::out_of_range from at, not ContentError.
  return std::string(rows_.at(row).at(column));
}

std::int64_t ContentTable::integer(std::size_t row, std::size_t column) const {
  std::string_view f = rows_.at(row).at(column);
  std::int64_t value = 0;
  auto [end, ec] = std::from_chars(f.data(), f.data() + f.size(), value);
  // from_chars takes no leading spaces or plus sign and must consume the whole field, so "12x"
  // fails; a value outside the int64 range sets ec.
  if (f.empty() || ec != std::errc() || end != f.data() + f.size()) {
    fail(lines_[row], "\"" + std::string(f) + "\" is not an integer");
  }
  return value;
}

double ContentTable::real(std::size_t row, std::size_t column) const {
  std::string_view f = rows_.at(row).at(column);
  double value = 0;
  auto [end, ec] = std::from_chars(f.data(), f.data() + f.size(), value);
  // isFinite also refuses "inf" and "nan", which from_chars would accept.
  if (f.empty() || ec != std::errc() || end != f.data() + f.size() || !isFinite(value)) {
    fail(lines_[row], "\"" + std::string(f) + "\" is not a number");
  }
  return value;
}

std::vector<std::string> ContentTable::column(std::size_t column) const {
  std::vector<std::string> out;
  out.reserve(rows_.size());
  for (std::size_t r = 0; r < rows_.size(); ++r) out.push_back(text(r, column));
  return out;
}

void ContentTable::fail(std::size_t line, std::string_view reason) const {
  std::string where = file_;
  if (line > 0) where += ":" + std::to_string(line);
  throw ContentError(where + ": " + std::string(reason));
}

ContentTable openTable(const ContentTableFile& file) {
  auto bytes = embeddedResource(file.resource);
  if (!bytes) throw ContentError(std::string(file.resource) + ": not compiled into the binary");
  return ContentTable(file.resource, *bytes, file.header, file.rows);
}

// Only the first "{myName}" in each row is replaced; rows without it are copied unchanged.
std::vector<std::string> withMyName(const TextTable& templates, std::string_view myName) {
  constexpr std::string_view kMyNameMarker = "{myName}";
  std::vector<std::string> out;
  out.reserve(templates.size());
  for (const auto& row : templates) {
    std::string text = row;
    if (auto at = text.find(kMyNameMarker); at != std::string::npos)
      text.replace(at, kMyNameMarker.size(), myName);
    out.push_back(std::move(text));
  }
  return out;
}

}  // namespace lumora
