// The engaged player's moves on the studio: screenplays, founding and equipping it, its titles from
// launch to filming, the series' auctions and the yearly reports.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sim/CareerSimulator.hpp"
#include "sim/PolicyMoves.hpp"
#include "studio/development/LaunchStudioTitle.hpp"
#include "studio/development/ScreenplayActions.hpp"
#include "studio/development/ScreenplayDetail.hpp"
#include "studio/development/ScreenplaySale.hpp"
#include "studio/development/ScreenplayWriting.hpp"
#include "studio/development/StudioActions.hpp"
#include "studio/development/StudioHome.hpp"
#include "studio/finance/RaiseCapital.hpp"
#include "studio/finance/RaiseCapitalActions.hpp"
#include "studio/finance/StudioFinancialActions.hpp"
#include "studio/finance/StudioFinancials.hpp"
#include "studio/production/Budget.hpp"
#include "studio/production/BudgetActions.hpp"
#include "studio/production/CastList.hpp"
#include "studio/production/CastReplies.hpp"
#include "studio/production/Casting.hpp"
#include "studio/production/CastingActions.hpp"
#include "studio/production/ProductionDetail.hpp"

namespace lumora::policy {

namespace {

// The share of the cash a studio title's budget takes.
constexpr double kStudioBudgetShare = 0.6;

// What the title would spend beyond its cast and location budget, paid when its filming starts,
// once `more` is spent on its cast: the offers still waiting for an answer count as spent, since
// each star who takes one is paid it, whatever the budget then.
double overspendWith(const Game& game, std::int64_t filmId, double more) {
  const Budget* budget = findStudioBudget(game, filmId);
  const std::optional<CastBudgetLeft> castLeft = castBudgetLeft(game, filmId);
  if (!budget || !castLeft) return 0.0;
  return std::max(0.0, more - castLeft->money + budget->locationSpent - budget->location);
}

}  // namespace

double agreedOverspend(const Game& game) {
  double agreed = 0.0;
  for (const Audition& title : game.allAuditionList)
    if (title.isPrincipal == 2 && title.funnelStage == 1) agreed += overspendWith(game, title.filmId, 0.0);
  return agreed;
}

double cashNotAgreed(const Game& game) {
  return game.state.totalCashAvailable - agreedOverspend(game);
}

// A studio owner keeps one screenplay in the works, writing the next once the last is done.
void writeAScreenplay(CareerSimulator& sim) {
  const Game& game = sim.game();
  if (game.state.isStudioLaunched == 0 || !kWriteScreenplayAction.available(game, {})) return;
  if (std::ranges::any_of(game.allScreenplays,
                          [](const Screenplay& s) { return s.weeksLeftToComplete >= 0; }))
    return;
  const std::vector<std::string>& genres = screenplayGenres();
  ScreenplayDraft draft;
  draft.title = "Sim Screenplay " + asChoice(game.state.screenplayId + 1);
  draft.plot = "A story the simulated writer tells.";
  draft.genre = genres[std::size_t(sim.pick(std::int64_t(genres.size())))];
  draft.ageRating = ageRatingForSegment(int(sim.pick(5))).value_or("G");
  draft.typeOfMedia = sim.pick(2);
  sim.act(kWriteScreenplayAction, draftChoice(draft));
}

// Now and then, energy to spare goes into the screenplay being written.
void boostAScreenplay(CareerSimulator& sim) {
  const Game& game = sim.game();
  if (!sim.chance(30)) return;
  for (const Screenplay& s : game.allScreenplays) {
    const ScreenplayBoostState boost = screenplayBoostState(s);
    if (boost.offered && s.weeksLeftToComplete >= 1 &&
        game.state.totalEnergyAvailable >= boost.cost + kRehearsalReserve) {
      sim.act(kBoostScreenplayAction, asChoice(s.id));
      return;
    }
  }
}

// A finished screenplay goes up for sale at a price within the range the sale screen shows.
void listAScreenplay(CareerSimulator& sim) {
  const Game& game = sim.game();
  for (const Screenplay& s : game.allScreenplays) {
    const std::int64_t worth = screenplayWorth(game.state, s);
    if (!screenplayListable(s) || s.weeksLeftToComplete >= 0 || worth <= 0) continue;
    const std::int64_t price = worth / 2 + sim.pick(worth * 2 - worth / 2 + 1);
    sim.act(kListScreenplayAction, asChoice(s.id) + " " + asChoice(price));
    return;
  }
}

// A studio once the cash holds the founding cost and the studio's reserve, and the energy its
// week takes leaves a casting's; never by an actor about to retire.
void foundAStudio(CareerSimulator& sim) {
  const GameState& state = sim.game().state;
  if (state.isStudioLaunched != 0 || state.totalCashAvailable < kStudioFoundingCost + kStudioCushion ||
      freeOfLastingClaims(sim.game()) - kStudioWeeklyEnergyCost < kCastingEnergy || retiring(sim.game()))
    return;
  sim.act(kFoundStudioAction,
          foundingChoice(std::size_t(1 + sim.pick(4)), "Sim Pictures " + asChoice(sim.pick(100)),
                         "Stories worth the ticket"));
}

// The cheapest next level of equipment, now and then, from cash above the cushion.
void equipTheStudio(CareerSimulator& sim) {
  const GameState& state = sim.game().state;
  if (state.isStudioLaunched == 0 || !sim.chance(20)) return;
  std::size_t cheapest = equipmentKinds().size();
  for (std::size_t kind = 0; kind < equipmentKinds().size(); ++kind) {
    const EquipmentKind& equipment = equipmentKinds()[kind];
    if (state.*equipment.level >= kTopEquipmentLevel) continue;
    if (cheapest == equipmentKinds().size() || nextEquipmentLevelPrice(state, equipment) <
                                                   nextEquipmentLevelPrice(state, equipmentKinds()[cheapest]))
      cheapest = kind;
  }
  if (cheapest == equipmentKinds().size() ||
      cashNotAgreed(sim.game()) < nextEquipmentLevelPrice(state, equipmentKinds()[cheapest]) + kStudioCushion)
    return;
  sim.act(kUpgradeStudioEquipmentAction, asChoice(std::int64_t(cheapest + 1)));
}

// A new title every few months: the player's own screenplay when one is ready, else one for
// sale, while the cash beside what the titles in development agreed to pay covers its price and
// twice the smallest budget.
void launchStudioTitles(CareerSimulator& sim) {
  const GameState& state = sim.game().state;
  if (state.isStudioLaunched == 0 || !sim.chance(8)) return;
  const ScreenplayOptions options = sim.act(kScreenplayOptionsAction).valueOr(ScreenplayOptions{});
  for (std::size_t row = 0; row < options.options.size(); ++row) {
    const Screenplay& screenplay = options.options[row];
    const double price = isOwnScreenplay(state, screenplay) ? 0.0 : screenplay.sellingPrice;
    if (cashNotAgreed(sim.game()) >= price + 2.0 * kLowestStudioBudget) {
      sim.act(kLaunchStudioTitleAction, asChoice(std::int64_t(row)));
      return;
    }
  }
}

namespace {

// `text` without the `ending` a player's earlier renewals added to it, however many times.
std::string withoutEnding(std::string text, const std::string& ending) {
  while (text.size() > ending.size() && text.ends_with(ending)) text.resize(text.size() - ending.size());
  return text;
}

}  // namespace

std::string sequelName(const std::string& title, std::int64_t seasonNumber) {
  std::string first = withoutEnding(title, " Returns");
  // A numbered sequel's number goes too ("… 3" of a sequel before it).
  if (const std::size_t space = first.find_last_of(' ');
      seasonNumber >= 2 && space != std::string::npos && space + 1 < first.size() &&
      first.find_first_not_of("0123456789", space + 1) == std::string::npos)
    first.resize(space);
  const std::int64_t number = std::max<std::int64_t>(seasonNumber, 1) + 1;
  return number == 2 ? first + " Returns" : first + " " + std::to_string(number);
}

// Now and then the next season or a sequel of a released title (a sequel named by sequelName);
// its plot takes one line more than its first title's, never the line again and again.
void renewStudioTitles(CareerSimulator& sim) {
  Game& game = sim.game();
  if (game.state.isStudioLaunched == 0 || !sim.chance(10)) return;
  const RenewalOptions options = sim.act(kRenewalOptionsAction).valueOr(RenewalOptions{});
  for (const Audition& title : options.titles) {
    if (!isReleasedStudioTitle(title, game.state.weekNumberForTracking)) continue;
    // The chooser's row tap hands the title to the renewal screen; a title it refuses, the next.
    const bool opened = sim.act(kRenewalSourceAction, asChoice(title.filmId))
                            .ifValue<RenewalSource>([&](const RenewalSource& renewed) {
                              const std::string name = renewed.typeOfFilm == kFeatureFilm
                                                           ? sequelName(renewed.title, renewed.seasonNumber)
                                                           : renewed.title;
                              const std::string again = " And then it happens again.";
                              sim.act(kRenewStudioTitleAction,
                                      renewalChoice(name, withoutEnding(renewed.plot, again) + again));
                            });
    if (opened) return;
  }
}

// The studio's titles as the portfolio shows them: a planned title gets a budget the cash can
// carry (now and then with investors, and with a share moved from marketing to editing), a
// title in development its counter-offers answered, sometimes the player in its cast, and its
// filming once no star is left to hear from and the cash pays what it goes over its budget.
void produceStudioTitles(CareerSimulator& sim) {
  Game& game = sim.game();
  std::vector<std::pair<std::int64_t, std::int64_t>> titles;  // filmId, stage
  for (const Audition& title : game.allAuditionList)
    if (title.isPrincipal == 2 && (title.funnelStage == 0 || title.funnelStage == 1))
      titles.emplace_back(title.filmId, title.funnelStage);
  for (const auto& [filmId, stage] : titles) {
    sim.act(kOpenStudioTitleAction, asChoice(filmId));  // the portfolio row's tap
    if (stage == 0) {
      // The overspends other titles agreed to are paid when they film: the budget leaves them be.
      const double budget =
          std::floor(std::min(cashNotAgreed(game) * kStudioBudgetShare, kHighestStudioBudget - 1.0));
      if (budget < kLowestStudioBudget) continue;
      sim.act(kStudioBudgetScreenAction);
      sim.act(kEnterStudioBudgetAction, asChoice(static_cast<std::int64_t>(budget)));
      if (sim.chance(30) && game.state.totalEnergyAvailable >= kCapitalOfferEnergy) {
        sim.act(kRaiseCapitalScreenAction);
        sim.act(kMakeCapitalOfferAction, asChoice(1 + sim.pick(10)));
      }
      BudgetShares shares = kDefaultBudgetShares;
      if (sim.chance(50))
        for (int step = 0; step < 5; ++step) {
          lowerBudgetShare(shares, 1);
          raiseBudgetShare(shares, 2);
        }
      sim.act(kSaveStudioBudgetAction, budgetSharesChoice(shares));
      continue;
    }
    const std::vector<CastMember> before = castMembersForFilm(game, filmId);
    const bool acts = std::any_of(before.begin(), before.end(),
                                  [](const CastMember& m) { return m.castId == kPlayerCastId; });
    if (!acts && sim.chance(20)) sim.act(kActInStudioTitleAction, "1");
    // Read again: the player's own part goes in front and moves every offer down a row.
    const std::vector<CastMember> cast = castMembersForFilm(game, filmId);
    bool waiting = false;
    for (std::size_t row = 0; row < cast.size(); ++row) {
      const CastMember& member = cast[row];
      // A counter-offer is taken now and then, while the spare cash pays what more it would put
      // the title over its cast and location budget (paid when filming starts); the spare cash
      // already keeps back what every title in development agreed to pay beyond its own.
      const double more =
          overspendWith(game, filmId, member.revisedCashOffer) - overspendWith(game, filmId, 0.0);
      if (member.typeOfResponse == kCastCounterOffer && sim.chance(60) &&
          more <= std::max(0.0, spareCash(game)))
        sim.act(kAcceptRevisedOfferAction, asChoice(static_cast<std::int64_t>(row)));
      else if (member.typeOfResponse < kCastAccepted)
        waiting = true;
    }
    // Filming takes the overspend whatever the cash: it waits until the cash pays it.
    if ((!waiting || sim.chance(5)) &&
        overspendWith(game, filmId, 0.0) <= game.state.totalCashAvailable - kCashCushion)
      sim.act(kStartFilmingAction);
  }
}

// Each wrapped series is pitched before its release: the auction runs its steps as the screen's
// timer would, and the highest bid buys it.
void sellSeriesAtAuction(CareerSimulator& sim) {
  Game& game = sim.game();
  const std::int64_t now = game.state.weekNumberForTracking;
  std::vector<std::int64_t> unsold;
  for (const Audition& title : game.allAuditionList) {
    if (title.isPrincipal != 2 || title.typeOfFilm != kTelevisionSeries || title.funnelStage != 3 ||
        now > title.weekReleased)
      continue;
    if (!soldToNetwork(game, title.filmId)) unsold.push_back(title.filmId);
  }
  for (std::int64_t filmId : unsold) {
    sim.act(kOpenStudioTitleAction, asChoice(filmId));
    if (!sim.act(kNetworkBiddingAction).holds<NetworkAuction>()) continue;
    while (kNetworkBidAction.available(game, {})) sim.act(kNetworkBidAction);
    sim.act(kCompleteSaleAction);
  }
}

// Once a year a studio owner reads the studio's reports: the overview and one title's snapshot,
// the syndication list and one title's detail, each opened through its screen's load with the
// row tapped.
void readTheStudioReports(CareerSimulator& sim) {
  const Game& game = sim.game();
  if (game.state.weekNumber != 26 || game.state.isStudioLaunched == 0) return;
  const std::vector<Audition> titles =
      sim.act(kStudioFinancialsAction).valueOr(StudioFinancialOverview{}).titles;
  if (!titles.empty())
    sim.act(kFinancialSnapshotAction,
            asChoice(titles[std::size_t(sim.pick(std::int64_t(titles.size())))].filmId));
  const std::vector<Film> films = sim.act(kSyndicationListAction).valueOr<std::vector<Film>>({});
  if (!films.empty())
    sim.act(kSyndicationDetailAction,
            asChoice(films[std::size_t(sim.pick(std::int64_t(films.size())))].filmId));
}

}  // namespace lumora::policy
