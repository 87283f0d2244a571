/*
 * Serves the studio's casting screen. It filters a title's offers and filming places and measures
 * how much of the cast and location money is committed. It also formats the offer, location and
 * counter-offer texts, and changes stored offers when the player joins the cast or accepts a
 * counter-offer. The screen addresses offers by their position among the selected title's records
 * in game.allCastMembers. updatePlayerCastEntry inserts at the front, so it shifts the rows that
 * acceptRevisedOffer counts.
 */
#include "studio/production/Casting.hpp"

#include <algorithm>
#include <cmath>

#include "money/MoneyText.hpp"
#include "platform/foundation/Numbers.hpp"
#include "state/TalentScore.hpp"
#include "studio/production/Budget.hpp"
#include "studio/production/CastReplies.hpp"
#include "studio/production/LocationCatalogue.hpp"
#include "text/NumberText.hpp"
#include "theme/Theme.hpp"

namespace lumora {
namespace {

// Copies each record whose filmId matches, keeping list order.
template <class R>
std::vector<R> castingRecordsOfFilm(const std::vector<R>& list, std::int64_t filmId) {
  std::vector<R> found;
  for (const R& record : list)
    if (record.filmId == filmId) found.push_back(record);
  return found;
}

std::string castingWholeText(double value) {
  return std::to_string(toInt64Saturating(value));
}

}  // namespace

std::vector<CastMember> castMembersForFilm(const Game& game, std::int64_t filmId) {
  return castingRecordsOfFilm(game.allCastMembers, filmId);
}

std::vector<StudioLocation> locationsForFilm(const Game& game, std::int64_t filmId) {
  return castingRecordsOfFilm(game.allStudioLocations, filmId);
}

double castingAllocation(const Budget& budget) {
  const double allowed = budget.cast + budget.location;
  if (allowed == 0.0) return 0.0;
  // Cast 4,000,000 and location 1,000,000, with 3,000,000 and 1,000,000 spent, give 0.8;
  // overspending goes past 1.
  const double share = (budget.castSpent + budget.locationSpent) / allowed;
  return finiteOrZero(share);
}

StyledText castingAllocationText(double allocation, const Ink figureColor) {
  StyledText text;
  // An allocation of 0.8 shows as "80%".
  text.append(std::to_string(roundToInt64Saturating(allocation * 100.0)) + "%", Face::DemiBold,
              TextSize::Headline, figureColor);
  text.append("\nALLOCATION", Face::DemiBold, TextSize::Caption, palette::standardGrey);
  return text;
}

Ink castingRatingColor(double rating) {
  if (rating < 25) return palette::pinkPaletteUI;
  // The bands are open at 25 and 80 but closed at 49, so a rating of 49.5 falls to yellow.
  if (rating <= 49) return palette::purplePaletteUI;
  if (rating < 80) return palette::paleYellowPaletteUI;
  return palette::greenPaletteUI;
}

bool updatePlayerCastEntry(Game& game, bool acts) {
  const std::int64_t filmId = game.selection.selectedStudioFilmId;
  auto& list = game.allCastMembers;
  const auto own = std::find_if(list.begin(), list.end(), [&](const CastMember& m) {
    return m.filmId == filmId && m.castId == kPlayerCastId;
  });
  const bool isIn = own != list.end();
  // Nothing is changed or saved when the player is already where acts asks.
  if (acts == isIn) return false;
  if (acts) {
    CastMember player;
    player.filmId = filmId;
    player.castId = kPlayerCastId;
    player.name = game.state.myName;
    // The player's own talent score stands as the rating; the part is accepted at once and counts
    // as a lead.
    player.rating = static_cast<double>(overallTalentScore(game.state));
    player.isLead = 1;
    player.typeOfResponse = kCastAccepted;
    player.weeksRemaining = game.random.randomBelow(6) + 1;
    player.chanceOfAccepting = 100.0;
    // The insert at the front moves every row of this title down by one on the casting screen.
    list.insert(list.begin(), player);
  } else {
    list.erase(own);
  }
  game.save(game.allCastMembers);
  return true;
}

StyledText castOfferRowText(const CastMember& m) {
  StyledText text;
  text.append(castingWholeText(m.rating), Face::DemiBold, TextSize::Callout, castingRatingColor(m.rating));
  text.append(" " + m.name, Face::DemiBold, TextSize::Callout);
  text.append(m.isLead != 0 ? "  LEAD" : "  SUPPORT", Face::DemiBold, TextSize::Footnote,
              palette::standardGrey);
  text.append("\n" + fullMoneyText(m.cashOffer), Face::DemiBold, TextSize::Footnote, palette::pinkPaletteUI);
  if (m.royaltyPercentage > 0) {
    text.append(" + ", Face::DemiBold, TextSize::Footnote, palette::standardGrey);
    text.append(castingWholeText(m.royaltyPercentage) + "%", Face::DemiBold, TextSize::Footnote,
                palette::paleYellowPaletteUI);
  }
  return text;
}

std::string castResponseWord(std::int64_t typeOfResponse) {
  switch (typeOfResponse) {
    case kCastWaiting:
      return "waiting";
    case kCastCounterOffer:
      return "revised";
    case kCastAccepted:
      return "accepted";
    case kCastDeclined:
      return "declined";
    default:
      return {};
  }
}

StyledText castLocationRowText(Game& game, const StudioLocation& location) {
  const FilmLocation* place = findFilmLocation(game, location.locationId);
  std::string country = place ? place->country : std::string();
  std::transform(country.begin(), country.end(), country.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  StyledText text;
  text.append((place ? place->city : std::string()) + ",", Face::DemiBold, TextSize::Title3);
  text.append(" " + country + "\n", Face::DemiBold, TextSize::Footnote, palette::purplePaletteUI);
  text.append(place ? place->description : std::string(), Face::DemiBold, TextSize::Footnote,
              palette::standardGrey);
  return text;
}

std::optional<RevisedOfferAlert> revisedOfferAlert(const CastMember& m) {
  if (m.typeOfResponse != kCastCounterOffer) return std::nullopt;
  const std::string original = fullMoneyText(m.cashOffer);
  const std::string revised = fullMoneyText(m.revisedCashOffer);
  // No original cash to compare with: the increase reads 0 rather than an undefined figure.
  const double increase = m.cashOffer != 0.0 ? (m.revisedCashOffer - m.cashOffer) / m.cashOffer * 100.0 : 0.0;
  const std::int64_t royaltyRise = toInt64Saturating(m.revisedRoyaltyPercentage - m.royaltyPercentage);
  // Royalty 2 revised to 4 adds " and a +2% royalty."; a rise below one point just ends the
  // sentence with a full stop.
  const std::string ending = royaltyRise < 1 ? "." : " and a +" + std::to_string(royaltyRise) + "% royalty.";
  return RevisedOfferAlert{
      "✉️ Revised Offer ✉️",
      "\n" + m.name + " decided to negotiate and sent a revised offer.\n\nORIGINAL\n" + original + ", " +
          castingWholeText(m.royaltyPercentage) + "%\n\nREVISED\n" + revised + ", " +
          castingWholeText(m.revisedRoyaltyPercentage) + "%\n\nThis represents a cash increase of " +
          std::to_string(roundToInt64Saturating(increase)) + "%" + ending +
          "\n\nIf you are over budget when you start filming, cash will be deducted automatically. Do you "
          "wish to accept?"};
}

bool acceptRevisedOffer(Game& game, std::size_t row) {
  const std::int64_t filmId = game.selection.selectedStudioFilmId;
  // The tapped record itself: one star may hold two offers on one title, each with its own terms.
  CastMember* offer = nullptr;
  std::size_t rowsBefore = 0;
  for (CastMember& m : game.allCastMembers)
    if (m.filmId == filmId && rowsBefore++ == row) {
      offer = &m;
      break;
    }
  if (!offer || offer->typeOfResponse != kCastCounterOffer) return false;
  offer->cashOffer = offer->revisedCashOffer;
  offer->royaltyPercentage = offer->revisedRoyaltyPercentage;
  offer->typeOfResponse = kCastAccepted;
  // The counter-offer path of runCastReplies charged nothing, so only the revised cash is added to
  // castSpent. Both lists are saved even when no Budget is found.
  if (Budget* budget = findStudioBudget(game, filmId)) budget->castSpent += offer->cashOffer;
  game.save(game.allBudgets);
  game.save(game.allCastMembers);
  return true;
}

StartFilmingQuestion startFilmingQuestion(const Game& game) {
  const std::int64_t filmId = game.selection.selectedStudioFilmId;
  const bool awaiting = std::any_of(
      game.allCastMembers.begin(), game.allCastMembers.end(),
      [&](const CastMember& m) { return m.filmId == filmId && m.typeOfResponse < kCastAccepted; });
  if (awaiting)
    return {"✉️ Awaiting Cast ✉️",
            "\nYou are still waiting to hear back from principal cast members which may take a few weeks. "
            "Are you "
            "sure you want to start filming?\n\nOnce you start filming, you can't make any cast or location "
            "changes."};
  return {"🎥 Start Filming? 🎥",
          "\nOnce you start filming, you can't make any cast or location changes.\n\nIf your budget does not "
          "allow for exotic locations or popular stars, open auditions will be held automatically."};
}

}  // namespace lumora
