// The simulator's action log: one line per action, its choice escaped so that typed text keeps
// the action on one line, and read back for a replay.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sim/CareerSimulator.hpp"

namespace lumora {

std::string logField(std::string_view text) {
  std::string field;
  // The reservation is only the unescaped length; each escaped character adds one more, so
  // "a<TAB>b" (three characters) grows to the four of a\tb.
  field.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '\\':
        field += "\\\\";
        break;
      case '\n':
        field += "\\n";
        break;
      case '\r':
        field += "\\r";
        break;
      case '\t':
        field += "\\t";
        break;
      default:
        field += c;
    }
  }
  return field;
}

std::optional<std::string> fromLogField(std::string_view field) {
  std::string text;
  text.reserve(field.size());
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] != '\\') {
      text += field[i];
      continue;
    }
    // A lone backslash at the field's end has nothing after it to decode, so the whole field is
    // rejected rather than kept as a literal backslash.
    if (++i == field.size()) return std::nullopt;
    switch (field[i]) {
      case '\\':
        text += '\\';
        break;
      case 'n':
        text += '\n';
        break;
      case 'r':
        text += '\r';
        break;
      case 't':
        text += '\t';
        break;
      default:
        // logField writes only these four escapes, so any other letter after a backslash marks a
        // field it did not write.
        return std::nullopt;
    }
  }
  return text;
}

std::optional<LoggedAction> parseLoggedAction(std::string_view line) {
  std::vector<std::string_view> fields;
  // Splits at every tab and keeps empty fields, so "3<TAB>x<TAB><TAB>ran" gives four fields with
  // an empty choice.
  for (std::size_t start = 0;;) {
    const std::size_t tab = line.find('\t', start);
    fields.push_back(
        line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) break;
    start = tab + 1;
  }
  if (fields.size() != 4 || (fields[3] != "ran" && fields[3] != "refused")) return std::nullopt;
  const auto week = choiceNumber(fields[0]);
  auto choice = fromLogField(fields[2]);
  // A line is refused when choiceNumber finds no week, the choice holds a bad escape, or the
  // action name is empty.
  if (!week || !choice || fields[1].empty()) return std::nullopt;
  return LoggedAction{*week, std::string(fields[1]), std::move(*choice), fields[3] == "ran"};
}

}  // namespace lumora
