#include "Json.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string_view>

namespace lumora::script {

namespace {
void writeString(std::string& out, const std::string& s) {
  out += '"';
  for (unsigned char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char buffer[8];
          std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
          out += buffer;
        } else {
          out += char(c);
        }
    }
  }
  out += '"';
}

struct Writer {
  std::string& out;
  void operator()(std::monostate) const { out += "null"; }
  void operator()(bool b) const { out += b ? "true" : "false"; }
  void operator()(std::int64_t i) const { out += std::to_string(i); }
  void operator()(double d) const {
    if (!std::isfinite(d)) {
      out += "null";
      return;
    }
    char buffer[64];
    // Whole amounts read as such (1000000, not 1e+06); others in the shortest exact form.
    const bool whole = d == std::trunc(d) && std::fabs(d) < 1e15;
    auto [end, ec] = whole ? std::to_chars(buffer, buffer + sizeof buffer, d, std::chars_format::fixed)
                           : std::to_chars(buffer, buffer + sizeof buffer, d);
    out.append(buffer, ec == std::errc() ? end : buffer);
  }
  void operator()(const std::string& s) const { writeString(out, s); }
  void operator()(const Json::Array& a) const {
    out += '[';
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (i) out += ',';
      out += a[i].dump();
    }
    out += ']';
  }
  void operator()(const Json::Object& o) const {
    out += '{';
    for (std::size_t i = 0; i < o.size(); ++i) {
      if (i) out += ',';
      writeString(out, o[i].first);
      out += ':';
      out += o[i].second.dump();
    }
    out += '}';
  }
};
}  // namespace

namespace {
// A strict recursive-descent reader: RFC 8259 values, integers kept exact when they fit.
class Reader {
 public:
  explicit Reader(const std::string& text) : s_(text) {}

  std::optional<Json> document(std::string* error) {
    try {
      Json value = read(0);
      blanks();
      if (at_ != s_.size()) fail("unexpected text after the value");
      return value;
    } catch (const std::runtime_error& e) {
      if (error) *error = e.what();
      return std::nullopt;
    }
  }

 private:
  [[noreturn]] void fail(const std::string& why) const {
    throw std::runtime_error(why + " at character " + std::to_string(at_ + 1));
  }
  void blanks() {
    while (at_ < s_.size() && (s_[at_] == ' ' || s_[at_] == '\t' || s_[at_] == '\n' || s_[at_] == '\r')) ++at_;
  }
  bool take(char c) {
    blanks();
    if (at_ < s_.size() && s_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  bool word(const char* w) {
    const std::string_view v(w);
    if (s_.compare(at_, v.size(), v) != 0) return false;
    at_ += v.size();
    return true;
  }

  Json read(int depth) {
    if (depth > 64) fail("too deeply nested");
    blanks();
    if (at_ >= s_.size()) fail("a value is missing");
    const char c = s_[at_];
    if (c == '{') return object(depth);
    if (c == '[') return array(depth);
    if (c == '"') return Json(string());
    if (word("true")) return Json(true);
    if (word("false")) return Json(false);
    if (word("null")) return Json();
    if (c == '-' || (c >= '0' && c <= '9')) return number();
    fail("not a JSON value");
  }

  Json object(int depth) {
    ++at_;
    Json::Object members;
    if (take('}')) return Json(members);
    do {
      blanks();
      if (at_ >= s_.size() || s_[at_] != '"') fail("an object key must be a string");
      std::string key = string();
      if (!take(':')) fail("\":\" expected");
      members.emplace_back(std::move(key), read(depth + 1));
    } while (take(','));
    if (!take('}')) fail("\"}\" expected");
    return Json(members);
  }

  Json array(int depth) {
    ++at_;
    Json::Array items;
    if (take(']')) return Json(items);
    do items.push_back(read(depth + 1));
    while (take(','));
    if (!take(']')) fail("\"]\" expected");
    return Json(items);
  }

  static void appendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
      out += char(cp);
    } else if (cp < 0x800) {
      out += char(0xC0 | (cp >> 6));
      out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += char(0xE0 | (cp >> 12));
      out += char(0x80 | ((cp >> 6) & 0x3F));
      out += char(0x80 | (cp & 0x3F));
    } else {
      out += char(0xF0 | (cp >> 18));
      out += char(0x80 | ((cp >> 12) & 0x3F));
      out += char(0x80 | ((cp >> 6) & 0x3F));
      out += char(0x80 | (cp & 0x3F));
    }
  }

  std::uint32_t hex4() {
    if (at_ + 4 > s_.size()) fail("a \\u escape needs four hex digits");
    std::uint32_t value = 0;
    auto [end, ec] = std::from_chars(s_.data() + at_, s_.data() + at_ + 4, value, 16);
    if (ec != std::errc() || end != s_.data() + at_ + 4) fail("a \\u escape needs four hex digits");
    at_ += 4;
    return value;
  }

  std::string string() {
    ++at_;
    std::string out;
    while (true) {
      if (at_ >= s_.size()) fail("unterminated string");
      const char c = s_[at_++];
      if (c == '"') return out;
      if (static_cast<unsigned char>(c) < 0x20) fail("a control character in a string");
      if (c != '\\') {
        out += c;
        continue;
      }
      if (at_ >= s_.size()) fail("unterminated string");
      switch (s_[at_++]) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          std::uint32_t cp = hex4();
          if (cp >= 0xD800 && cp <= 0xDBFF) {
            if (!word("\\u")) fail("a lone surrogate");
            const std::uint32_t low = hex4();
            if (low < 0xDC00 || low > 0xDFFF) fail("a lone surrogate");
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
          } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            fail("a lone surrogate");
          }
          appendUtf8(out, cp);
          break;
        }
        default: fail("an unknown escape");
      }
    }
  }

  Json number() {
    const std::size_t start = at_;
    if (s_[at_] == '-') ++at_;
    auto digits = [&] {
      const std::size_t from = at_;
      while (at_ < s_.size() && s_[at_] >= '0' && s_[at_] <= '9') ++at_;
      if (at_ == from) fail("a digit expected");
    };
    if (at_ < s_.size() && s_[at_] == '0') ++at_;
    else digits();
    bool integral = true;
    if (at_ < s_.size() && s_[at_] == '.') {
      ++at_;
      digits();
      integral = false;
    }
    if (at_ < s_.size() && (s_[at_] == 'e' || s_[at_] == 'E')) {
      ++at_;
      if (at_ < s_.size() && (s_[at_] == '+' || s_[at_] == '-')) ++at_;
      digits();
      integral = false;
    }
    const char* first = s_.data() + start;
    const char* last = s_.data() + at_;
    if (integral) {
      std::int64_t i = 0;
      if (auto [end, ec] = std::from_chars(first, last, i); ec == std::errc() && end == last) return Json(i);
    }
    double d = 0;
    auto [end, ec] = std::from_chars(first, last, d);
    if (ec != std::errc() || end != last || !std::isfinite(d)) fail("a number out of range");
    return Json(d);
  }

  const std::string& s_;
  std::size_t at_ = 0;
};
}  // namespace

std::optional<Json> Json::parse(const std::string& text, std::string* error) { return Reader(text).document(error); }

std::string Json::dump() const {
  std::string out;
  std::visit(Writer{out}, v_);
  return out;
}

}  // namespace lumora::script
