/*
 * Reads, writes and checks game state by name for a script tool: scalar state fields, whole record
 * lists and selection variables. Names are matched through the X-macro tables
 * LUMORA_GAME_STATE_KEYS, LUMORA_RECORD_LISTS and LUMORA_SELECTION_FIELDS, by member name or by
 * store key. Four in-memory scalars with no key are handled after the tables. Values come in as
 * Json or PlistValue and are converted into a temporary before touching the game. Each setter
 * returns an empty string on success or a message, leaving the target unchanged on failure.
 */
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
// A byte is widened to int64 so it is written as a JSON integer.
Json toJson(std::uint8_t byte) {
  return Json(std::int64_t{byte});
}
template <class T>
Json toJson(const std::vector<T>& items) {
  Json out = Json::array();
  for (const T& item : items) out.push_back(toJson(item));
  return out;
}
// JSON object keys are strings, so the id 7 becomes the key "7".
Json toJson(const std::map<std::int64_t, std::string>& entries) {
  Json out = Json::object();
  for (const auto& [key, text] : entries) out[std::to_string(key)] = text;
  return out;
}

bool fromJson(const Json& json, std::int64_t& out) {
  if (const auto i = jsonInteger(json)) {
    out = *i;
    return true;
  }
  return false;
}
// Any JSON number is accepted, so an integer 3 is stored as 3.0.
bool fromJson(const Json& json, double& out) {
  if (!json.is_number()) return false;
  out = json.get<double>();
  return true;
}
// The range is checked before narrowing, so 256 or -1 is refused rather than wrapped.
bool fromJson(const Json& json, std::uint8_t& out) {
  const auto i = jsonInteger(json);
  if (!i || *i < 0 || *i > 255) return false;
  out = static_cast<std::uint8_t>(*i);
  return true;
}
bool fromJson(const Json& json, bool& out) {
  if (!json.is_boolean()) return false;
  out = json.get<bool>();
  return true;
}
bool fromJson(const Json& json, std::string& out) {
  if (!json.is_string()) return false;
  out = json.get<std::string>();
  return true;
}
// Elements go into a temporary; one bad element refuses the whole array and out is untouched,
// while an empty array yields an empty vector.
template <class T>
bool fromJson(const Json& json, std::vector<T>& out) {
  if (!json.is_array()) return false;
  std::vector<T> values(json.size());
  for (std::size_t i = 0; i < json.size(); ++i)
    if (!fromJson(json[i], values[i])) return false;
  out = std::move(values);
  return true;
}
// Each key is parsed as JSON and must be an integer, so "12" gives 12 and "x" refuses the object;
// if two keys give the same id, the later one in iteration order wins.
bool fromJson(const Json& json, std::map<std::int64_t, std::string>& out) {
  if (!json.is_object()) return false;
  std::map<std::int64_t, std::string> entries;
  for (const auto& [key, value] : json.items()) {
    const auto parsed = parseJson(key);
    const auto id = parsed ? jsonInteger(*parsed) : std::nullopt;
    if (!id || !value.is_string()) return false;
    entries[*id] = value.get<std::string>();
  }
  out = std::move(entries);
  return true;
}

// Overloads chosen by the static type of the field, giving the kind named in "<key> takes ..."
// messages.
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

// The name of a scalar the game keeps in memory only.
std::string inMemoryName(std::int64_t GameState::*member) {
  if (member == &GameState::fansGainedThisWeek) return "fansGainedThisWeek";
  if (member == &GameState::gameCenterScoresSubmitted) return "gameCenterScoresSubmitted";
  if (member == &GameState::weeklyAwardIsEmme) return "weeklyAwardIsEmme";
  return "eventEndorsementCompanyId";
}

// The value is converted into a default T first, and game.set runs only if that succeeds; the
// message uses the key as the caller wrote it.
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

// Each table entry expands to one name test; keyed entries also match their store key. The
// in-memory four are written straight into game.state without game.set.
std::string setScalar(Game& game, const std::string& key, const Json& value) {
#define LUMORA_SET_(kind, name, firstLaunch, readBack, restart, takeOver) \
  if (key == #name) return assign(game, &GameState::name, key, value);
#define LUMORA_SET_KEYED_(kind, name, storeKey, firstLaunch, readBack, restart, takeOver) \
  if (key == #name || key == storeKey) return assign(game, &GameState::name, key, value);
  LUMORA_GAME_STATE_KEYS(LUMORA_SET_, LUMORA_SET_KEYED_)
#undef LUMORA_SET_
#undef LUMORA_SET_KEYED_
  // The in-memory ones, which have no key: set in memory alone.
  for (auto member : {&GameState::fansGainedThisWeek, &GameState::gameCenterScoresSubmitted,
                      &GameState::weeklyAwardIsEmme, &GameState::eventEndorsementCompanyId}) {
    if (key != inMemoryName(member)) continue;
    if (!fromJson(value, game.state.*member)) return key + " takes a whole number";
    return {};
  }
  return "unknown game-state key \"" + key + "\"";
}

// Same lookup order as setScalar; nullopt for an unknown name is what expectScalar reports as
// unknown.
std::optional<Json> scalarValue(const Game& game, const std::string& key) {
  const GameState& s = game.state;
#define LUMORA_GET_(kind, name, firstLaunch, readBack, restart, takeOver) \
  if (key == #name) return toJson(s.name);
#define LUMORA_GET_KEYED_(kind, name, storeKey, firstLaunch, readBack, restart, takeOver) \
  if (key == #name || key == storeKey) return toJson(s.name);
  LUMORA_GAME_STATE_KEYS(LUMORA_GET_, LUMORA_GET_KEYED_)
#undef LUMORA_GET_
#undef LUMORA_GET_KEYED_
  // The in-memory ones, which have no key.
  for (auto member : {&GameState::fansGainedThisWeek, &GameState::gameCenterScoresSubmitted,
                      &GameState::weeklyAwardIsEmme, &GameState::eventEndorsementCompanyId})
    if (key == inMemoryName(member)) return toJson(s.*member);
  return std::nullopt;
}

std::string expectScalar(const Game& game, const std::string& key, const std::string& op, const Json& value) {
  const std::optional<Json> actual = scalarValue(game, key);
  if (!actual) return "unknown game-state key \"" + key + "\"";
  bool holds = false;
  // For numbers both sides are compared as doubles, so 3 equals 3.0; otherwise JSON equality
  // applies, so the string "3" does not equal 3.
  if (op == "==" || op == "!=") {
    // 3 and 3.0 are the same amount.
    const bool same = actual->is_number() && value.is_number() ? actual->get<double>() == value.get<double>()
                                                               : *actual == value;
    // For "!=" the check holds exactly when the values are not the same.
    holds = (op == "==") == same;
  } else {
    if (!actual->is_number() || !value.is_number())
      return op + " compares numbers, and " + key + " is not one";
    const double a = actual->get<double>(), b = value.get<double>();
    if (op == "<")
      holds = a < b;
    else if (op == "<=")
      holds = a <= b;
    else if (op == ">")
      holds = a > b;
    else if (op == ">=")
      holds = a >= b;
    else
      return "unknown comparison \"" + op + "\" (==, !=, <, <=, > or >=)";
  }
  // A failed check reads like "weekNumber is 2, not >= 3"; success returns an empty string.
  return holds ? "" : key + " is " + dumpJson(*actual) + ", not " + op + " " + dumpJson(value);
}

std::optional<PlistValue> recordList(const Game& game, const std::string& name) {
#define LUMORA_LIST_(Type, list, storeKey, hasLoader, restart, takeOver) \
  if (name == #list || name == storeKey) return encodeRecordListValue(game.list);
  LUMORA_RECORD_LISTS(LUMORA_LIST_)
#undef LUMORA_LIST_
  return std::nullopt;
}

// The list is decoded in full before anything changes; only then is it replaced and saved, so a
// refused list is neither assigned nor saved.
std::string setRecordList(Game& game, const std::string& name, const PlistValue& records) {
#define LUMORA_SET_LIST_(Type, list, storeKey, hasLoader, restart, takeOver)         \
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

namespace {

// One record from a dictionary of its fields (absent ones keep their defaults).
template <class R>
std::string decodeRecord(const PlistValue& value, R& out) {
  PlistArray one;
  one.push_back(value);
  std::vector<R> decoded;
  if (std::string why = decodeRecords(PlistValue(std::move(one)), decoded); !why.empty())
    return why.substr(why.find(' ', why.find(' ') + 1) + 1);  // without "record 0"
  out = std::move(decoded.front());
  return {};
}

// A value that is not a plist integer is refused, whatever fromPlist makes of it.
std::string assignSelection(const PlistValue& value, std::int64_t& out) {
  return record_codec::fromPlist(value, out) && value.asInteger() ? "" : "takes a whole number";
}
// A plist integer is accepted and widened, 3 becoming 3.0; anything else must be a real.
std::string assignSelection(const PlistValue& value, double& out) {
  if (const auto i = value.asInteger()) {
    out = double(*i);
    return {};
  }
  return value.asReal() && record_codec::fromPlist(value, out) ? "" : "takes a number";
}
std::string assignSelection(const PlistValue& value, bool& out) {
  return value.asBool() && record_codec::fromPlist(value, out) ? "" : "takes true or false";
}
std::string assignSelection(const PlistValue& value, std::vector<std::int64_t>& out) {
  return record_codec::fromPlist(value, out) ? "" : "takes an array of whole numbers";
}
std::string assignSelection(const PlistValue& value, std::vector<double>& out) {
  return record_codec::fromPlist(value, out) ? "" : "takes an array of numbers";
}
std::string assignSelection(const PlistValue& value, Suitor& out) {
  return decodeRecord(value, out);
}
template <class R>
std::string assignSelection(const PlistValue& value, std::vector<R>& out) {
  return decodeRecords(value, out);
}
// Only the keys "ids" and "prices" are allowed, each an array of whole numbers; a missing key
// leaves that list empty.
std::string assignSelection(const PlistValue& value, CastSelectionLists& out) {
  const PlistDictionary* fields = value.asDictionary();
  CastSelectionLists lists;
  if (!fields) return "takes {\"ids\": [...], \"prices\": [...]}";
  for (const auto& [key, item] : *fields) {
    std::vector<std::int64_t>* list = key == "ids" ? &lists.ids : key == "prices" ? &lists.prices : nullptr;
    if (!list || !record_codec::fromPlist(item, *list)) return "takes {\"ids\": [...], \"prices\": [...]}";
  }
  out = std::move(lists);
  return {};
}

// Every selection variable by name; what a load showed (`shown`) is the screens' own.
template <class Visit>
void visitSelection(Selection& s, Visit&& visit) {
#define LUMORA_SELECTION_(type, name, initial) visit(#name, s.name);
  LUMORA_SELECTION_FIELDS(LUMORA_SELECTION_)
#undef LUMORA_SELECTION_
}

}  // namespace

// The field is copied, the copy converted, and moved back only on success. A "takes ..." message
// is joined with a space, giving "name takes a number", while others get a colon, giving "name:
// has no field ...".
std::string setSelection(Game& game, const std::string& name, const PlistValue& value) {
  std::string why = "unknown selection variable \"" + name + "\"";
  visitSelection(game.selection, [&](const char* known, auto& field) {
    if (name != known) return;
    auto chosen = field;
    why = assignSelection(value, chosen);
    if (why.empty())
      field = std::move(chosen);
    else
      why = name + (why.rfind("takes", 0) == 0 ? " " : ": ") + why;
  });
  return why;
}

}  // namespace lumora::script
