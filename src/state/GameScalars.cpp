#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/foundation/Console.hpp"
#include "platform/foundation/KeyedArchive.hpp"
#include "platform/foundation/Numbers.hpp"
#include "state/Game.hpp"
#include "state/RecordCodec.hpp"
#include "state/ScalarRanges.hpp"

// The game's scalar values: each written under its key with the setter of its kind, and read
// back at launch (or by the screen that shows it), a value of another kind set aside.

namespace lumora {

// ---- scalars ----------------------------------------------------------------------------------

const Game::ScalarSlot& Game::scalarSlot(const void* address) const {
  auto found = scalarIndex_.find(address);
  if (found == scalarIndex_.end()) {
    throw std::logic_error("Game: this GameState member has no key; it lives in memory only");
  }
  return scalarSlots_[found->second];
}

static PlistArray textArray(const std::vector<std::string>& texts) {
  return PlistArray(texts.begin(), texts.end());
}

void Game::writeScalar(const ScalarSlot& slot) {
  const std::string key = slot.key->key;
  switch (slot.key->kind) {
    case ScalarKind::Integer:
      store.setInteger(*static_cast<const scalar_kinds::Integer*>(slot.address), key);
      break;
    case ScalarKind::Real:
      store.setDouble(*static_cast<const scalar_kinds::Real*>(slot.address), key);
      break;
    case ScalarKind::Boolean:
      store.setBool(*static_cast<const scalar_kinds::Boolean*>(slot.address), key);
      break;
    case ScalarKind::Text:
      store.setString(*static_cast<const scalar_kinds::Text*>(slot.address), key);
      break;
    case ScalarKind::TextList:
      store.setObject(textArray(*static_cast<const scalar_kinds::TextList*>(slot.address)), key);
      break;
    case ScalarKind::IntegerList: {
      const auto& values = *static_cast<const scalar_kinds::IntegerList*>(slot.address);
      store.setObject(PlistArray(values.begin(), values.end()), key);
      break;
    }
    case ScalarKind::IntegerTextDictionary:
      store.setData(archiveIntegerTextDictionary(
                        *static_cast<const scalar_kinds::IntegerTextDictionary*>(slot.address)),
                    key);
      break;
    case ScalarKind::ArchivedData:
      store.setData(archiveData(*static_cast<const scalar_kinds::ArchivedData*>(slot.address)), key);
      break;
  }
  noteWrite(key);
}

namespace {

// The kinds a stored scalar may be read back as: numbers convert among themselves as the
// defaults store does; anything else is a value of another kind.
bool readInteger(const PlistValue& value, std::int64_t& out) {
  if (const bool* b = value.asBool()) {
    out = *b ? 1 : 0;
    return true;
  }
  return record_codec::fromPlist(value, out);
}

bool readReal(const PlistValue& value, double& out) {
  if (const bool* b = value.asBool()) {
    out = *b ? 1.0 : 0.0;
    return true;
  }
  return record_codec::fromPlist(value, out);
}

bool readBoolean(const PlistValue& value, bool& out) {
  if (const std::int64_t* i = value.asInteger()) {
    out = *i != 0;
    return true;
  }
  return record_codec::fromPlist(value, out);
}

}  // namespace

bool Game::loadScalar(const ScalarSlot& slot) {
  const std::string key = slot.key->key;
  std::optional<PlistValue> value = store.valueForKey(key);
  if (!value) return false;
  bool ok = false;
  void* address = slot.address;
  switch (slot.key->kind) {
    case ScalarKind::Integer: {
      auto& integer = *static_cast<scalar_kinds::Integer*>(address);
      ok = readInteger(*value, integer);
      if (ok) holdInRange(*slot.key, integer);
      break;
    }
    case ScalarKind::Real: {
      // Not a number, or infinite: nothing play can store, and it would spread into cash.
      double real = 0.0;
      ok = readReal(*value, real) && isFinite(real);
      if (ok) *static_cast<scalar_kinds::Real*>(address) = real;
      break;
    }
    case ScalarKind::Boolean:
      ok = readBoolean(*value, *static_cast<scalar_kinds::Boolean*>(address));
      break;
    case ScalarKind::Text:
      ok = record_codec::fromPlist(*value, *static_cast<scalar_kinds::Text*>(address));
      break;
    case ScalarKind::TextList:
      ok = record_codec::fromPlist(*value, *static_cast<scalar_kinds::TextList*>(address));
      break;
    case ScalarKind::IntegerList:
      ok = record_codec::fromPlist(*value, *static_cast<scalar_kinds::IntegerList*>(address));
      break;
    case ScalarKind::IntegerTextDictionary:
      if (const PlistData* data = value->asData()) {
        if (auto dictionary = unarchiveIntegerTextDictionary(*data)) {
          *static_cast<scalar_kinds::IntegerTextDictionary*>(address) = std::move(*dictionary);
          ok = true;
        }
      }
      break;
    case ScalarKind::ArchivedData:
      if (const PlistData* data = value->asData()) {
        if (auto bytes = unarchiveData(*data)) {
          *static_cast<scalar_kinds::ArchivedData*>(address) = std::move(*bytes);
          ok = true;
        }
      }
      break;
  }
  if (!ok) {
    const char* reason =
        slot.key->kind == ScalarKind::Real && value->asReal() ? "not a number" : "a value of another kind";
    // Found by its screen, after the launch's report: kept in the report until the player is told.
    if (slot.key->readBack == ReadBack::AtLaunch) {
      setAsideUnreadable(key, reason);
    } else {
      store.setAsideUntilTold(key, reason, nullptr);
      consolePrint("Could not read the saved \"" + key + "\" (" + reason +
                   "); a copy was kept aside and the game goes on without it.");
    }
  }
  return ok;
}

// A whole number past the range play keeps it in is set aside, mended (ScalarRange) and said; one
// read by its screen is mended by the store, until the player is told. One kept in step with
// others is left for the save's agreement, once every value is read (SaveAgreement.hpp).
void Game::holdInRange(const ScalarKey& scalar, std::int64_t& value) {
  const std::optional<ScalarRange> range = scalarRange(scalar.integer);
  if (!range || range->mend == Mend::Together || (value >= range->low && value <= range->high)) return;
  const std::int64_t stored = value;
  static const GameState firstLaunch{};
  const bool restarts = range->mend == Mend::FirstLaunch;
  value = restarts ? firstLaunch.*scalar.integer : std::clamp(value, range->low, range->high);
  const std::string key = scalar.key;
  const std::string reason = std::to_string(stored) + " is past what play can reach; it is now " +
                             std::to_string(value) +
                             (restarts ? ", where a new life starts" : ", the nearest play can reach");
  if (scalar.readBack == ReadBack::AtLaunch) {
    if (std::optional<PlistData> bytes = store.rawBytesForKey(key)) store.setAside(key, *bytes, reason);
    store.setInteger(value, key);
  } else {
    const PlistValue mended(value);
    store.setAsideUntilTold(key, reason, &mended);
  }
  consolePrint("The saved \"" + key + "\": " + reason + ".");
}

// A byte of a key's name damaged hides its value: a stored key that no one reads, one byte away
// from exactly one of the game's keys that is missing, is that key.
void Game::recoverMisnamedKeys() {
  std::unordered_set<std::string> known = {"myActivityFeed"};
  for (const ScalarSlot& slot : scalarSlots_) known.insert(slot.key->key);
  for (const ListSlot& slot : listSlots_) known.insert(slot.key);
  std::vector<std::string> missing;
  for (const std::string& key : known) {
    // A list is looked up by its elements: reading it as one value would build the whole list.
    if (!store.elementCount(key) && !store.hasKey(key)) missing.push_back(key);
  }
  if (missing.empty()) return;
  for (const std::string& stored : store.allKeys()) {
    if (known.count(stored) != 0) continue;
    std::vector<std::string>::iterator match = missing.end();
    int matches = 0;
    for (auto it = missing.begin(); it != missing.end(); ++it) {
      if (it->size() != stored.size()) continue;
      std::size_t apart = 0;
      for (std::size_t i = 0; i < stored.size() && apart < 2; ++i) apart += (*it)[i] != stored[i];
      if (apart == 1) {
        match = it;
        ++matches;
      }
    }
    if (matches != 1) continue;
    const std::string key = *match;
    missing.erase(match);
    if (const std::vector<PlistData>* elements = store.elements(stored)) {
      const std::vector<PlistData> copy = *elements;
      store.resizeElements(key, copy.size());
      for (std::size_t i = 0; i < copy.size(); ++i) store.setElement(key, i, copy[i]);
    } else if (const PlistValue* value = store.find(stored)) {
      store.setObject(*value, key);
    }
    store.removeObjectForKey(stored);
    store.noteMended("\"" + key + "\" was found under a damaged name and kept");
    consolePrint("The saved \"" + key + "\" was found under a damaged name and kept.");
  }
}

void Game::loadPlayerState() {
  recoverMisnamedKeys();
  for (const ScalarSlot& slot : scalarSlots_) {
    if (slot.key->readBack == ReadBack::AtLaunch) loadScalar(slot);
  }
}

}  // namespace lumora
