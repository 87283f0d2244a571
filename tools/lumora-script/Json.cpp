#include "Json.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>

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
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, d);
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

std::string Json::dump() const {
  std::string out;
  std::visit(Writer{out}, v_);
  return out;
}

}  // namespace lumora::script
