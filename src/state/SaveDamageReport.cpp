#include "state/SaveDamageReport.hpp"

#include <algorithm>
#include <map>
#include <type_traits>
#include <vector>

namespace lumora {

namespace {

// The length of the valid UTF-8 sequence at the start of `s`, 0 when there is none.
std::size_t validSequence(std::string_view s) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length;
  unsigned char low = 0x80, high = 0xBF;  // the second byte's range
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (s.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
}

std::string quotedKey(const std::string& key) {
  return "\u201C" + escapedUtf8(key) + "\u201D";
}

// The game names its values in plain words: a name with bytes that are not (a damaged key) is
// said as such, never shown as its bytes.
constexpr const char* kDamagedName = "a value under a damaged name";
bool isDamagedName(const std::string& key) {
  return escapedUtf8(key) != key;
}
std::string keyText(const std::string& key) {
  return isDamagedName(key) ? kDamagedName : quotedKey(key);
}

// Whether `note` tells of the value `key` (a mending says the value's name first).
bool tellsOf(const std::string& note, const std::string& key) {
  return note.rfind(quotedKey(key), 0) == 0;
}

std::string counted(std::size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

std::string escapedUtf8(std::string_view text) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const std::size_t length = validSequence(text);
    // A control character (NUL, a line break, an escape) is shown as its code, never sent as is.
    const auto first = static_cast<unsigned char>(text.front());
    if (length == 0 || first < 0x20 || first == 0x7F) {
      const auto b = static_cast<unsigned char>(text.front());
      out += "\\x";
      out += kHex[b >> 4];
      out += kHex[b & 0xF];
      text.remove_prefix(1);
    } else {
      out.append(text.substr(0, length));
      text.remove_prefix(length);
    }
  }
  return out;
}

DamageTold damageTold(const SaveDamage& damage) {
  return {true,
          damage.recordsMissing,
          damage.mended.size(),
          damage.disagreed.size(),
          damage.setAside.size(),
          damage.failures.size()};
}

SaveDamage damageSince(const SaveDamage& damage, const DamageTold& told) {
  const auto after = [](const auto& all, std::size_t count) {
    return std::remove_cvref_t<decltype(all)>(
        all.begin() + static_cast<std::ptrdiff_t>(std::min(count, all.size())), all.end());
  };
  SaveDamage since = damage;
  if (told.opening) {
    // What opening the file found is told with the first message.
    since.damagedCopy.clear();
    since.problem.clear();
    since.rowsRecovered = 0;
    since.valuesLost.clear();
    since.logsSetAside.clear();
  }
  since.recordsMissing =
      damage.recordsMissing > told.recordsMissing ? damage.recordsMissing - told.recordsMissing : 0;
  since.mended = after(damage.mended, told.mended);
  since.disagreed = after(damage.disagreed, told.disagreed);
  since.setAside = after(damage.setAside, told.setAside);
  since.failures = after(damage.failures, told.failures);
  return since;
}

namespace {

// What stood at the place of the save's log and was no file of its own (a link, a folder, a
// pipe): nothing of the save was damaged, so it is said apart from damage. Another file's log is
// damage: it stood where the save's own log was.
bool isPlaced(const LogSetAside& log) {
  return log.kind != LogSetAside::Kind::AnotherFilesLog;
}

std::string logLine(const LogSetAside& log) {
  const std::string kept = quotedKey(log.keptAs.string()) + ".";
  const std::string place = quotedKey(log.place.filename().string());
  switch (log.kind) {
    case LogSetAside::Kind::AnotherFilesLog:
      return "\n\n\u2022 The log file " + place +
             " beside the save was not its own (another database's, or another copy's). It was not used and "
             "is "
             "kept as " +
             kept;
    case LogSetAside::Kind::Link:
      return "\n\n\u2022 The log file " + place + " beside the save was a link to " +
             quotedKey(log.linkedTo.string()) +
             ", not a log of its own. The link was not used and is kept as " + kept;
    case LogSetAside::Kind::Folder:
    case LogSetAside::Kind::NotAFile:
      break;
  }
  return "\n\n\u2022 The log file " + place + " beside the save was " +
         (log.kind == LogSetAside::Kind::Folder ? "a folder" : "a pipe or a device") +
         ", not a file. It was not used and is kept as " + kept;
}

}  // namespace

std::string saveDamageMessage(const SaveDamage& damage) {
  if (!damage.any()) return {};
  SaveDamage damaged = damage;
  damaged.disagreed.clear();
  std::erase_if(damaged.logsSetAside, isPlaced);
  std::string placed;
  for (const LogSetAside& log : damage.logsSetAside)
    if (isPlaced(log)) placed += logLine(log);
  if (!placed.empty())
    placed =
        "Something that was no log of your save stood where its log is kept. It was moved aside "
        "unused; nothing of the save was damaged, and the game goes on saving." +
        placed;
  if (!damaged.any() && damage.disagreed.empty()) return placed;
  std::string message =
      damaged.any() ? "Part of your save was damaged. Everything that could still be read was kept, and the "
                      "game goes on saving."
                    : "Parts of your save did not agree with each other. They were made to agree as play "
                      "has them, and the game goes on saving.";
  if (!damage.damagedCopy.empty()) {
    message += "\n\n\u2022 The save file itself was damaged (" + escapedUtf8(damage.problem) + "). " +
               counted(damage.rowsRecovered, "entry", "entries") +
               " that still read went on in a fresh save. The damaged file is kept as " +
               quotedKey(damage.damagedCopy.string()) + ".";
  }
  for (const LogSetAside& log : damaged.logsSetAside) message += logLine(log);
  // A value lost and then taken again from the rest of the save is said once, where its mending
  // says what it is now; those that start again are listed, the damaged names counted.
  std::vector<std::string> startAgain;
  std::size_t unnamed = 0;
  for (const std::string& key : damage.valuesLost) {
    const auto toldOf = [&](const std::string& note) { return tellsOf(note, key); };
    const bool mended = std::any_of(damage.mended.begin(), damage.mended.end(), toldOf) ||
                        std::any_of(damage.disagreed.begin(), damage.disagreed.end(), toldOf) ||
                        std::any_of(damage.setAside.begin(), damage.setAside.end(),
                                    [&](const SetAsideValue& v) { return v.key == key; });
    if (isDamagedName(key))
      ++unnamed;
    else if (!mended)
      startAgain.push_back(quotedKey(key));
  }
  if (unnamed > 0)
    startAgain.push_back(unnamed == 1 ? std::string(kDamagedName)
                                      : std::to_string(unnamed) + " values under damaged names");
  if (!startAgain.empty()) {
    message += "\n\n\u2022 These values could not be read and start again:";
    for (std::size_t i = 0; i < startAgain.size(); ++i)
      message += std::string(i == 0 ? " " : ", ") + startAgain[i];
    message += ".";
  }
  if (damage.recordsMissing > 0) {
    message += "\n\n\u2022 In all, " + counted(damage.recordsMissing, "record", "records") +
               " could not be read from the damaged file (by list below).";
  }
  // Set aside: one line a key, with how many records and the first reason.
  struct Aside {
    std::size_t count = 0;
    std::string reason;
  };
  std::map<std::string, Aside> byKey;
  std::vector<std::string> order;
  for (const SetAsideValue& v : damage.setAside) {
    Aside& aside = byKey[v.key];
    if (aside.count++ == 0) {
      aside.reason = v.reason;
      order.push_back(v.key);
    }
  }
  // A value set aside as it did not decode, then started again ("was lost; it is now 30"), is
  // said once: beside its copy, with what it is now.
  for (const auto* notes : {&damage.mended, &damage.disagreed})
    for (const std::string& note : *notes) {
      const auto aside = std::find_if(byKey.begin(), byKey.end(), [&](const auto& each) {
        return each.second.count == 1 && tellsOf(note, each.first);
      });
      const std::string lost = aside == byKey.end() ? "" : quotedKey(aside->first) + " was lost; ";
      if (!lost.empty() && note.rfind(lost, 0) == 0)
        aside->second.reason += "; " + note.substr(lost.size());
      else
        message += "\n\n\u2022 " + escapedUtf8(note) + ".";
    }
  if (!order.empty()) {
    message += "\n\nSet aside (a copy is kept inside the save):";
    for (const std::string& key : order) {
      const Aside& aside = byKey[key];
      const bool records = aside.reason.rfind("record ", 0) == 0;
      message += "\n\u2022 " + keyText(key) + ": " +
                 counted(aside.count, records ? "record" : "value", records ? "records" : "values") + " (" +
                 escapedUtf8(aside.reason) + (aside.count > 1 ? ", and others" : "") + ")";
    }
  }
  for (const std::string& failure : damage.failures) message += "\n\n\u2022 " + escapedUtf8(failure);
  if (!placed.empty()) message += "\n\n" + placed;
  return message;
}

}  // namespace lumora
