#include "Json.hpp"

#include <charconv>
#include <cmath>
#include <limits>

namespace lumora::script {

namespace {

void writeNumber(std::string& out, double d) {
  if (!std::isfinite(d)) {
    out += "null";
    return;
  }
  char buffer[64];
  const bool whole = d == std::trunc(d) && std::fabs(d) < 1e15;
  auto [end, ec] = whole ? std::to_chars(buffer, buffer + sizeof buffer, d, std::chars_format::fixed)
                         : std::to_chars(buffer, buffer + sizeof buffer, d);
  out.append(buffer, ec == std::errc() ? end : buffer);
}

std::string libraryText(const Json& value) {
  // Text that is not valid UTF-8 (a damaged record) is shown with replacement characters.
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The library writes the rest; only reals are written here, its own form ending in ".0".
void write(std::string& out, const Json& value) {
  switch (value.type()) {
    case Json::value_t::number_float:
      writeNumber(out, value.get<double>());
      return;
    case Json::value_t::array: {
      out += '[';
      const char* separator = "";
      for (const Json& item : value) {
        out += separator;
        write(out, item);
        separator = ",";
      }
      out += ']';
      return;
    }
    case Json::value_t::object: {
      out += '{';
      const char* separator = "";
      for (const auto& [key, item] : value.items()) {
        out += separator;
        out += libraryText(Json(key));
        out += ':';
        write(out, item);
        separator = ",";
      }
      out += '}';
      return;
    }
    default:
      out += libraryText(value);
  }
}

}  // namespace

std::string dumpJson(const Json& value) {
  std::string out;
  write(out, value);
  return out;
}

std::optional<Json> parseJson(const std::string& text, std::string* error) {
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& e) {
    if (error) {
      // The library says "[json.exception.parse_error.101] parse error at line 1, column 5: syntax
      // error while parsing value - invalid string: missing closing quote; last read: '"Sam'": the
      // reason is kept, with the character it stopped at.
      const std::string what = e.what();
      const std::size_t dash = what.find(" - ");
      const std::size_t from = dash != std::string::npos ? dash + 3 : what.find("] ") + 2;
      const std::size_t to = what.find("; last read");
      *error = what.substr(from, to == std::string::npos ? std::string::npos : to - from) + " at character " +
               std::to_string(e.byte);
    }
    return std::nullopt;
  } catch (const Json::exception& e) {
    // A number out of range: "[json.exception.out_of_range.406] number overflow parsing '1e400'".
    if (error) {
      const std::string what = e.what();
      *error = what.substr(what.find("] ") + 2);
    }
    return std::nullopt;
  }
}

std::optional<std::int64_t> jsonInteger(const Json& value) {
  if (value.is_number_unsigned()) {
    const auto u = value.get<std::uint64_t>();
    if (u > std::uint64_t(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
    return std::int64_t(u);
  }
  if (value.is_number_integer()) return value.get<std::int64_t>();
  return std::nullopt;
}

}  // namespace lumora::script
