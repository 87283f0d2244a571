/*
 * Turns the cast list, production boost and marketing screens into action entries. Each entry
 * parses its text choice, looks up the star or title it names, and hands the work to the cast,
 * offer, production and marketing rules. A choice that does not parse, or names nothing known, is
 * answered by unknownChoice, while the rules' own refusals come back as their verdicts. The
 * marketing entry is available only through marketingOpen. castAndReleaseActions joins these
 * entries with the studio location actions in one list.
 */
#include "studio/production/CastActions.hpp"

#include <algorithm>
#include <sstream>

#include "studio/production/CastList.hpp"
#include "studio/production/CastOffer.hpp"
#include "studio/production/Marketing.hpp"
#include "studio/production/ProductionDetail.hpp"
#include "studio/production/StudioLocationActions.hpp"

namespace lumora {

namespace {

// The whole numbers of a choice, separated by blanks; none when any piece is not one.
std::optional<std::vector<std::int64_t>> choiceNumbers(const ActionChoice& choice) {
  // Splits on any run of whitespace, so "-2  3 1" still gives three numbers. An empty choice gives
  // an empty list, not nullopt.
  std::istringstream pieces(choice);
  std::vector<std::int64_t> numbers;
  std::string piece;
  while (pieces >> piece) {
    const auto number = choiceNumber(piece);
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers;
}

// Returns the first star with the id, or nullptr.
const Bankable* findStar(const Game& game, std::int64_t id) {
  const auto& stars = game.listOfBankableStars;
  const auto star = std::find_if(stars.begin(), stars.end(), [&](const Bankable& s) { return s.id == id; });
  return star == stars.end() ? nullptr : &*star;
}

// Returns the title the current studio selection points at, or nullptr.
const Audition* studioTitle(const Game& game) {
  const auto& titles = game.allAuditionList;
  const auto title = std::find_if(titles.begin(), titles.end(), [&](const Audition& a) {
    return a.filmId == game.selection.selectedStudioFilmId;
  });
  return title == titles.end() ? nullptr : &*title;
}

Verdict marketingOpen(const Game& game) {
  const Audition* title = studioTitle(game);
  // Open only when isPrincipal is 2, funnelStage is 3 and promoteHypeCount is still 0.
  if (!title || title->isPrincipal != 2 || title->funnelStage != 3 || title->promoteHypeCount != 0)
    return Verdict::no("📊 Marketing 📊", "\nOnly a wrapped studio title not yet marketed can be marketed.");
  return Verdict::yes();
}

}  // namespace

const ActionEntry kPickCastMemberAction{
    "Pick Cast Member", "the star's id, then \" rename\" in the editing mode", alwaysAvailable,
    [](Game& game, const ActionChoice& choice) -> ActionOutcome {
      const auto picked = choiceNumberAndText(choice);
      // When the parse fails, star stays null, so picked is never dereferenced in the test below.
      const Bankable* star = picked ? findStar(game, picked->first) : nullptr;
      // Accepts "12" or "12 rename"; any other trailing text is refused.
      if (!star || (!picked->second.empty() && picked->second != "rename"))
        return unknownChoice(kPickCastMemberAction, choice);
      const CastRowTap tap = pickCastRow(game.selection, *star, picked->second == "rename");
      // Only Limit becomes an alert; every other tap result goes back to the screen as the
      // outcome's value.
      if (tap == CastRowTap::Limit)
        return Verdict::no("🎭 Cast Limit 🎭", "\nYou can only offer up to 4 principal cast members");
      return ActionOutcome::with(tap);
    }};

const ActionEntry kDropCastMemberAction{"Drop Cast Member", "the star's id", alwaysAvailable,
                                        [](Game& game, const ActionChoice& choice) -> ActionOutcome {
                                          const auto id = choiceNumber(choice);
                                          const Bankable* star = id ? findStar(game, *id) : nullptr;
                                          if (!star) return unknownChoice(kDropCastMemberAction, choice);
                                          dropCastRow(game.selection, *star);
                                          return {};
                                        }};

const ActionEntry kClearCastPicksAction{"Clear Cast Picks", "", alwaysAvailable,
                                        [](Game& game, const ActionChoice&) -> ActionOutcome {
                                          clearCastSelections(game.selection);
                                          return {};
                                        }};

const ActionEntry kMakeCastOfferAction{
    "Make Cast Offer", "cash steps, royalty points and lead (0 or 1), e.g. \"-2 3 1\"", alwaysAvailable,
    [](Game& game, const ActionChoice& choice) -> ActionOutcome {
      // For example, "-2 3 1" means two cash steps down, three royalty points and a lead role.
      const auto numbers = choiceNumbers(choice);
      if (!numbers || numbers->size() != 3 || (*numbers)[2] < 0 || (*numbers)[2] > 1)
        return unknownChoice(kMakeCastOfferAction, choice);
      // Opened afresh on every action, so the steps count from the opening offer.
      CastOfferTerms terms = openCastOffer(game);
      const std::int64_t steps = (*numbers)[0];
      // Every step must succeed. If the terms refuse one, the whole choice fails rather than
      // making the offer with fewer steps.
      for (std::int64_t i = 0; i < std::abs(steps); ++i)
        if (!(steps > 0 ? raiseCastCash(terms) : lowerCastCash(terms)))
          return unknownChoice(kMakeCastOfferAction, choice);
      for (std::int64_t i = 0; i < (*numbers)[1]; ++i)
        if (!raiseCastRoyalty(terms)) return unknownChoice(kMakeCastOfferAction, choice);
      // A negative royalty count skips the loop above and is refused here.
      if ((*numbers)[1] < 0) return unknownChoice(kMakeCastOfferAction, choice);
      terms.isLead = (*numbers)[2];
      // Only a refusal from makeCastOffer is passed on; success returns an empty outcome.
      if (Verdict verdict = makeCastOffer(game, terms); !verdict) return verdict;
      return {};
    }};

const ActionEntry kCloseCastListAction{"Close Cast List",
                                       "",
                                       alwaysAvailable,
                                       [](Game& game, const ActionChoice&) -> ActionOutcome {
                                         // Closing the list commits the offers made while it was
                                         // open.
                                         commitPendingOffers(game);
                                         return {};
                                       },
                                       {"mainNotification"}};

const ActionEntry kProductionBoostAction{"Production Boost",
                                         "",
                                         alwaysAvailable,
                                         [](Game& game, const ActionChoice&) -> ActionOutcome {
                                           const ProductionBoostResult result = applyProductionBoost(game);
                                           // A refused boost returns a verdict with an empty title
                                           // and message; any other result is returned as the
                                           // outcome's value.
                                           if (result == ProductionBoostResult::Refused)
                                             return Verdict::no("", "");
                                           return ActionOutcome::with(result);
                                         },
                                         {"mainNotification", "movieStudioPortfolioNotification"}};

const ActionEntry kApplyMarketingPlanAction{
    "Apply Marketing Plan",
    "release type (0 to 3) and the four shares, e.g. \"3 25 12 8 5\"",
    marketingOpen,
    [](Game& game, const ActionChoice& choice) -> ActionOutcome {
      const auto numbers = choiceNumbers(choice);
      // The release type must index kReleaseOptions before any plan is looked up.
      if (!numbers || numbers->size() != 5 || (*numbers)[0] < 0 ||
          (*numbers)[0] >= static_cast<std::int64_t>(kReleaseOptions.size()))
        return unknownChoice(kApplyMarketingPlanAction, choice);
      MarketingPlan plan = marketingPlanFor((*numbers)[0]);
      // For example, "3 25 12 8 5" picks option 3 and then fills the plan's shares with 25, 12, 8
      // and 5. Each share must be 0 to 100; their sum is not checked here.
      for (std::size_t i = 0; i < plan.shares.size(); ++i) {
        const std::int64_t share = (*numbers)[i + 1];
        if (share < 0 || share > 100) return unknownChoice(kApplyMarketingPlanAction, choice);
        plan.shares[i] = share;
      }
      if (Verdict verdict = applyMarketingPlan(game, plan); !verdict) return verdict;
      return {};
    },
    {"mainNotification"}};

const std::vector<const ActionEntry*>& castAndReleaseActions() {
  // Built once on first call; the lambda appends the location actions, and later calls return the
  // same vector.
  static const std::vector<const ActionEntry*> entries = [] {
    std::vector<const ActionEntry*> all{
        &kPickCastMemberAction, &kDropCastMemberAction,  &kClearCastPicksAction,    &kMakeCastOfferAction,
        &kCloseCastListAction,  &kProductionBoostAction, &kApplyMarketingPlanAction};
    all.insert(all.end(), studioLocationActions().begin(), studioLocationActions().end());
    return all;
  }();
  return entries;
}

}  // namespace lumora
