/*
 * Two helpers: firstCharacter returns the first user-perceived character of UTF-8 text using an
 * ICU character break iterator, and lifestyleRecordsBroken checks the weekly line items against
 * the owned vehicles, the owned properties and the security bonus. The check returns a description
 * of the first rule that fails, or nothing when every rule holds.
 */
#include "life/lifestyle/Lifestyle.hpp"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

#include "platform/foundation/IcuText.hpp"

namespace lumora {

std::optional<std::string> firstCharacter(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const icu::UnicodeString unicode =
      icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), int32_t(text.size())));
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::BreakIterator> breaks(
      icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
  // If the break iterator cannot be made, only the first code point is taken, so "e" followed by a
  // combining accent would yield just "e".
  if (U_FAILURE(status) || !breaks) return toUtf8(unicode.tempSubString(0, unicode.moveIndex32(0, 1)));
  breaks->setText(unicode);
  // following(0) gives the end of the first grapheme cluster, so a character built from several
  // code points, such as a flag of two regional indicators, is returned whole.
  const int32_t end = breaks->following(0);
  return toUtf8(unicode.tempSubString(0, end == icu::BreakIterator::DONE ? unicode.length() : end));
}

std::optional<std::string> lifestyleRecordsBroken(const Game& game) {
  const auto lines = [&](std::int64_t category, std::int64_t typeOfExpense) {
    return std::count_if(
        game.allWeeklyLineItems.begin(), game.allWeeklyLineItems.end(),
        [&](const auto& line) { return line.category == category && line.typeOfExpense == typeOfExpense; });
  };
  // Each tier may have no line of category 0, or one, but never two.
  for (const std::int64_t tier : {kLifestyleFoodCategory, kLifestyleHealthCategory})
    if (lines(0, tier) > 1) return "more than one line of lifestyle tier " + std::to_string(tier);
  // Every owned vehicle needs exactly one insurance line, and every owned property below needs
  // exactly one tax line.
  for (const Transportation& vehicle : game.allTransportationOwnedList)
    if (lines(kInsuranceLineCategory, vehicle.id) != 1)
      return "vehicle " + std::to_string(vehicle.id) + " has not one insurance line";
  for (const Property& property : game.allPropertyList)
    if (lines(kPropertyTaxLineCategory, property.propertyId) != 1)
      return "property " + std::to_string(property.propertyId) + " has not one tax line";
  // A home's or a vehicle's line goes with its sale: a line of one not owned would charge for it.
  for (const WeeklyLineItem& line : game.allWeeklyLineItems) {
    if (line.category == kPropertyTaxLineCategory &&
        std::none_of(game.allPropertyList.begin(), game.allPropertyList.end(),
                     [&](const Property& p) { return p.propertyId == line.typeOfExpense; }))
      return "a tax line for property " + std::to_string(line.typeOfExpense) + ", which is not owned";
    if (line.category == kInsuranceLineCategory &&
        std::none_of(game.allTransportationOwnedList.begin(), game.allTransportationOwnedList.end(),
                     [&](const Transportation& v) { return v.id == line.typeOfExpense; }))
      return "an insurance line for vehicle " + std::to_string(line.typeOfExpense) + ", which is not owned";
  }
  const auto securityLines =
      std::count_if(game.allWeeklyLineItems.begin(), game.allWeeklyLineItems.end(),
                    [](const WeeklyLineItem& line) { return line.category == kSecurityLineCategory; });
  // One security line is required exactly when the bonus is positive, and none otherwise.
  if (securityLines != (game.state.securityBonus > 0 ? 1 : 0))
    return std::to_string(securityLines) + " security lines with a bonus of " +
           std::to_string(game.state.securityBonus);
  const auto primaries = std::count_if(game.allPropertyList.begin(), game.allPropertyList.end(),
                                       [](const Property& p) { return p.isPrimary != 0; });
  // Having no primary is allowed, as after selling the primary home; only more than one is
  // reported.
  if (primaries > 1) return "more than one primary residence";
  return std::nullopt;
}

}  // namespace lumora
