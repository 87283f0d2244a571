#include "GameAccess.hpp"

#include <limits>
#include <set>

#include "state/Game.hpp"
#include "state/RecordCodec.hpp"

namespace lumora::script {

namespace {

Json toJson(std::int64_t v) {
  return Json(v);
}
Json toJson(double v) {
  return Json(v);
}
Json toJson(bool v) {
  return Json(v);
}
Json toJson(const std::string& v) {
  return Json(v);
}
Json toJson(std::uint8_t byte) {
  return Json(std::int64_t{byte});
}
template <class T>
Json toJson(const std::vector<T>& items) {
  Json::Array out;
  for (const T& item : items) out.push_back(toJson(item));
  return Json(out);
}
Json toJson(const std::map<std::int64_t, std::string>& entries) {
  Json::Object out;
  for (const auto& [key, text] : entries) out.emplace_back(std::to_string(key), Json(text));
  return Json(out);
}

bool fromJson(const Json& json, std::int64_t& out) {
  if (const auto* i = json.asInteger()) {
    out = *i;
    return true;
  }
  return false;
}
bool fromJson(const Json& json, double& out) {
  if (const auto* d = json.asReal())
    out = *d;
  else if (const auto* i = json.asInteger())
    out = double(*i);
  else
    return false;
  return true;
}
bool fromJson(const Json& json, std::uint8_t& out) {
  const auto* i = json.asInteger();
  if (!i || *i < 0 || *i > 255) return false;
  out = static_cast<std::uint8_t>(*i);
  return true;
}
bool fromJson(const Json& json, bool& out) {
  if (const auto* b = json.asBool()) {
    out = *b;
    return true;
  }
  return false;
}
bool fromJson(const Json& json, std::string& out) {
  if (const auto* s = json.asString()) {
    out = *s;
    return true;
  }
  return false;
}
template <class T>
bool fromJson(const Json& json, std::vector<T>& out) {
  const auto* items = json.asArray();
  if (!items) return false;
  std::vector<T> values(items->size());
  for (std::size_t i = 0; i < items->size(); ++i)
    if (!fromJson((*items)[i], values[i])) return false;
  out = std::move(values);
  return true;
}
bool fromJson(const Json& json, std::map<std::int64_t, std::string>& out) {
  const auto* members = json.asObject();
  if (!members) return false;
  std::map<std::int64_t, std::string> entries;
  for (const auto& [key, value] : *members) {
    const auto parsed = Json::parse(key);
    const auto* id = parsed ? parsed->asInteger() : nullptr;
    const auto* text = value.asString();
    if (!id || !text) return false;
    entries[*id] = *text;
  }
  out = std::move(entries);
  return true;
}

const char* kindName(const std::int64_t&) {
  return "a whole number";
}
const char* kindName(const double&) {
  return "a number";
}
const char* kindName(const bool&) {
  return "true or false";
}
const char* kindName(const std::string&) {
  return "a string";
}
const char* kindName(const std::vector<std::string>&) {
  return "an array of strings";
}
const char* kindName(const std::vector<std::int64_t>&) {
  return "an array of whole numbers";
}
const char* kindName(const PlistData&) {
  return "an array of bytes (0 to 255)";
}
const char* kindName(const std::map<std::int64_t, std::string>&) {
  return "an object of strings by whole-number keys";
}

template <class T>
std::string assign(Game& game, T GameState::*field, const std::string& key, const Json& json) {
  T value{};
  if (!fromJson(json, value)) return key + " takes " + kindName(value);
  game.set(field, std::move(value));
  return {};
}

// The records of `records`, each from its fields (absent ones keep their defaults).
template <class R>
std::string decodeRecords(const PlistValue& records, std::vector<R>& out) {
  const PlistArray* array = records.asArray();
  if (!array) return "a record list is a JSON array of objects";
  std::vector<R> list;
  list.reserve(array->size());
  for (std::size_t i = 0; i < array->size(); ++i) {
    const std::string which = "record " + std::to_string(i);
    const PlistDictionary* fields = (*array)[i].asDictionary();
    if (!fields) return which + " is not an object";
    R record{};
    std::set<std::string> known;
    std::string why;
    R::visitFields([&](const char* name, auto member) {
      known.insert(name);
      const auto found = fields->find(name);
      if (why.empty() && found != fields->end() && !record_codec::fromPlist(found->second, record.*member))
        why = which + ": \"" + name + "\" holds a value of the wrong kind";
    });
    for (const auto& [key, value] : *fields)
      if (why.empty() && known.count(key) == 0) why = which + " has no field \"" + key + "\"";
    if (!why.empty()) return why;
    list.push_back(std::move(record));
  }
  out = std::move(list);
  return {};
}

}  // namespace

std::string setScalar(Game& game, const std::string& key, const Json& value) {
#define LUMORA_SET_(kind, name, firstLaunch, readBack, restart) \
  if (key == #name) return assign(game, &GameState::name, key, value);
#define LUMORA_SET_KEYED_(kind, name, storeKey, firstLaunch, readBack, restart) \
  if (key == #name || key == storeKey) return assign(game, &GameState::name, key, value);
  LUMORA_GAME_STATE_KEYS(LUMORA_SET_, LUMORA_SET_KEYED_)
#undef LUMORA_SET_
#undef LUMORA_SET_KEYED_
  return "unknown game-state key \"" + key + "\"";
}

std::optional<Json> scalarValue(const Game& game, const std::string& key) {
  const GameState& s = game.state;
#define LUMORA_GET_(kind, name, firstLaunch, readBack, restart) \
  if (key == #name) return toJson(s.name);
#define LUMORA_GET_KEYED_(kind, name, storeKey, firstLaunch, readBack, restart) \
  if (key == #name || key == storeKey) return toJson(s.name);
  LUMORA_GAME_STATE_KEYS(LUMORA_GET_, LUMORA_GET_KEYED_)
#undef LUMORA_GET_
#undef LUMORA_GET_KEYED_
  // The in-memory ones, which have no key.
  if (key == "fansGainedThisWeek") return toJson(s.fansGainedThisWeek);
  if (key == "gameCenterScoresSubmitted") return toJson(s.gameCenterScoresSubmitted);
  if (key == "weeklyAwardIsEmme") return toJson(s.weeklyAwardIsEmme);
  if (key == "eventEndorsementCompanyId") return toJson(s.eventEndorsementCompanyId);
  return std::nullopt;
}

std::optional<PlistValue> recordList(const Game& game, const std::string& name) {
#define LUMORA_LIST_(Type, list, storeKey, hasLoader) \
  if (name == #list || name == storeKey) return encodeRecordListValue(game.list);
  LUMORA_RECORD_LISTS(LUMORA_LIST_)
#undef LUMORA_LIST_
  return std::nullopt;
}

std::string setRecordList(Game& game, const std::string& name, const PlistValue& records) {
#define LUMORA_SET_LIST_(Type, list, storeKey, hasLoader)                            \
  if (name == #list || name == storeKey) {                                           \
    std::vector<Type> decoded;                                                       \
    if (std::string why = decodeRecords(records, decoded); !why.empty()) return why; \
    game.list = std::move(decoded);                                                  \
    game.save(game.list);                                                            \
    return {};                                                                       \
  }
  LUMORA_RECORD_LISTS(LUMORA_SET_LIST_)
#undef LUMORA_SET_LIST_
  return "unknown record list \"" + name + "\"";
}

std::string setSelection(Game& game, const std::string& name, const Json& value) {
  Selection& s = game.selection;
  std::int64_t Selection::*field = nullptr;
  for (const auto& [known, member] : std::initializer_list<std::pair<const char*, std::int64_t Selection::*>>{
           {"selectedFilmId", &Selection::selectedFilmId},
           {"showSelectedFilmAwardsOnly", &Selection::showSelectedFilmAwardsOnly},
           {"selectedStudioFilmId", &Selection::selectedStudioFilmId},
           {"selectedAuditionId", &Selection::selectedAuditionId},
           {"selectedAuditionIndex", &Selection::selectedAuditionIndex},
           {"promotionFilmId", &Selection::promotionFilmId},
           {"selectedCastingCategory", &Selection::selectedCastingCategory},
           {"selectedChildIndex", &Selection::selectedChildIndex},
           {"selectedTalentAgentId", &Selection::selectedTalentAgentId},
           {"selectedManagerId", &Selection::selectedManagerId},
           {"selectedEndorsementId", &Selection::selectedEndorsementId},
           {"selectedScreenplayId", &Selection::selectedScreenplayId},
           {"selectedMatchRow", &Selection::selectedMatchRow},
           {"selectedLifestyleCategory", &Selection::selectedLifestyleCategory},
           {"selectedCastId", &Selection::selectedCastId},
           {"selectedReviewFilmId", &Selection::selectedReviewFilmId},
       }) {
    if (name == known) field = member;
  }
  if (!field) return "unknown selection variable \"" + name + "\"";
  const std::int64_t* number = value.asInteger();
  if (!number) return name + " takes a whole number";
  s.*field = *number;
  return {};
}

}  // namespace lumora::script
