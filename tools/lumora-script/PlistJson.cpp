#include "PlistJson.hpp"

#include <QByteArray>
#include <QDateTime>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace lumora::script {

namespace {

// Seconds between the property-list reference date (2001-01-01) and the Unix epoch.
constexpr double kReferenceDateOffset = 978307200.0;

Json dataToJson(const lumora::PlistData& data) {
  // A record list is stored as an encoded array: show its records, not its bytes.
  if (auto decoded = lumora::decodeBinaryPlist(data); decoded && decoded->isArray()) return plistToJson(*decoded);
  const QByteArray bytes(reinterpret_cast<const char*>(data.data()), qsizetype(data.size()));
  return Json{{"data", bytes.toBase64().toStdString()}};
}

}  // namespace

Json plistToJson(const lumora::PlistValue& value) {
  if (auto i = value.asInteger()) return Json(*i);
  if (auto d = value.asReal()) return Json(*d);
  if (auto b = value.asBool()) return Json(*b);
  if (auto s = value.asString()) return Json(*s);
  if (auto data = value.asData()) return dataToJson(*data);
  if (auto date = value.asDate()) {
    const auto ms = qint64((date->secondsSinceReferenceDate + kReferenceDateOffset) * 1000.0);
    return Json(Json{
        {"date", QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(Qt::ISODateWithMs).toStdString()}});
  }
  if (auto array = value.asArray()) {
    Json out = Json::array();
    for (const auto& item : *array) out.push_back(plistToJson(item));
    return out;
  }
  if (auto dict = value.asDictionary()) {
    Json out = Json::object();
    for (const auto& [key, item] : *dict) out[key] = plistToJson(item);
    return out;
  }
  return Json();
}

// The inverse of plistToJson, for the shape `list` prints: {"date": ISO text} is a date and
// {"data": base64} is data. Nullopt and the reason in `why` for what has no stored form.
std::optional<lumora::PlistValue> jsonToPlist(const Json& json, std::string& why) {
  if (const auto i = jsonInteger(json)) return lumora::PlistValue(*i);
  if (json.is_number()) return lumora::PlistValue(json.get<double>());
  if (json.is_boolean()) return lumora::PlistValue(json.get<bool>());
  if (json.is_string()) return lumora::PlistValue(json.get<std::string>());
  if (json.is_array()) {
    lumora::PlistArray out;
    for (const Json& item : json) {
      auto value = jsonToPlist(item, why);
      if (!value) return std::nullopt;
      out.push_back(std::move(*value));
    }
    return lumora::PlistValue(std::move(out));
  }
  if (json.is_object()) {
    // A lone "date" or "data" member of text.
    auto only = [&json](const char* name) -> const std::string* {
      if (json.size() != 1 || !json.contains(name) || !json.at(name).is_string()) return nullptr;
      return json.at(name).get_ptr<const std::string*>();
    };
    if (const std::string* date = only("date")) {
      const QDateTime when = QDateTime::fromString(QString::fromStdString(*date), Qt::ISODateWithMs);
      if (!when.isValid()) {
        why = "\"" + *date + "\" is not an ISO date";
        return std::nullopt;
      }
      return lumora::PlistValue(
          lumora::PlistDate{double(when.toMSecsSinceEpoch()) / 1000.0 - kReferenceDateOffset});
    }
    if (const std::string* data = only("data")) {
      const QByteArray bytes = QByteArray::fromBase64(QByteArray::fromStdString(*data));
      return lumora::PlistValue(lumora::PlistData(bytes.begin(), bytes.end()));
    }
    lumora::PlistDictionary out;
    for (const auto& [key, item] : json.items()) {
      auto value = jsonToPlist(item, why);
      if (!value) return std::nullopt;
      out[key] = std::move(*value);
    }
    return lumora::PlistValue(std::move(out));
  }
  why = "null has no stored form";
  return std::nullopt;
}

}  // namespace lumora::script
