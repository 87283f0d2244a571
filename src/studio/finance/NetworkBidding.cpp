/*
 * Runs a network auction for a studio title in memory and settles it into the game.
 * startNetworkAuction picks a bidding band from the title's whole performance rating, then draws
 * the opening fraction of the budget and the interested networks. bidTick is called repeatedly;
 * each call draws one network that raises the bid unless it already holds it, until the step count
 * passes the band's maxNumberOfBids. countUpPrice moves a shown price toward latestBid, and
 * completeSale pays the studio its stake of the newest bid and records the sale. The
 * NetworkAuction value carries all state between these calls.
 */
#include "studio/finance/NetworkBidding.hpp"

#include <algorithm>
#include <array>

#include "platform/foundation/TextTransforms.hpp"
#include "studio/finance/FinanceContent.hpp"
#include "text/NumberText.hpp"

namespace lumora {

namespace {

// clang-format off
constexpr std::array<BiddingBand, 10> kBands{{
    {0, 25, 0.60, 0.65, 1, 1, 4, 0.02, 1},
    {26, 40, 0.60, 0.70, 1, 2, 6, 0.03, 2},
    {41, 55, 0.65, 0.70, 1, 3, 8, 0.04, 2},
    {56, 70, 0.65, 0.75, 2, 2, 10, 0.05, 3},
    {71, 75, 0.70, 0.80, 2, 3, 12, 0.06, 3},
    {76, 81, 0.80, 0.90, 3, 2, 12, 0.06, 4},
    {82, 87, 0.90, 1.00, 3, 3, 14, 0.07, 4},
    {88, 93, 0.95, 1.05, 4, 3, 15, 0.08, 5},
    {94, 97, 1.00, 1.10, 5, 2, 16, 0.09, 5},
    {98, 150, 1.10, 1.20, 5, 2, 17, 0.10, 5},
}};
// clang-format on

// With this many interested networks every network takes part.
constexpr std::int64_t kAllNetworks = 6;

// Only an audition with this filmId and isPrincipal 2 counts, and the first one in list order
// wins.
const Audition* studioTitle(const Game& game, std::int64_t filmId) {
  for (const Audition& audition : game.allAuditionList)
    if (audition.filmId == filmId && audition.isPrincipal == 2) return &audition;
  return nullptr;
}

}  // namespace

const std::vector<Network>& biddingNetworks() {
  // The list is built once from both columns. If their lengths differ, the longer column's extra
  // rows are dropped.
  static const std::vector<Network> networks = [] {
    std::vector<Network> all;
    const TextTable& names = mediaNames();
    const TextTable& images = mediaImageNames();
    for (std::size_t i = 0; i < std::min(names.size(), images.size()); ++i)
      all.push_back({names[i], trimmingWhitespaceAndNewlines(images[i])});
    return all;
  }();
  return networks;
}

const BiddingBand& biddingBandFor(std::int64_t rating) {
  // Bands are scanned in order, and the first whose highestRating is at least the rating wins, so
  // lowestRating is never read. For example, 72 passes 25, 40, 55 and 70 and lands in the 71 to 75
  // band. A negative rating takes the first band, and anything above 150 takes the last.
  for (const BiddingBand& band : kBands)
    if (rating <= band.highestRating) return band;
  return kBands.back();
}

const std::string& interestSentence(std::int64_t n) {
  static const std::array<std::string, 5> sentences{
      "Networks have recognized the content but aren't actively seeking to acquire it.",
      "Networks have expressed a budding curiosity and are looking into the content further.",
      "Networks are actively exploring the potential of the content with an intent to possibly acquire.",
      "Networks are very keen, seeing the content as highly promising and are making strides to secure it.",
      "Networks consider the content indispensable and are prioritizing its acquisition above other options.",
  };
  // n is clamped to 1 through 5 before the zero-based lookup, so 0 gives the first sentence and 9
  // the last.
  return sentences[static_cast<std::size_t>(std::clamp<std::int64_t>(n, 1, 5) - 1)];
}

std::optional<NetworkAuction> startNetworkAuction(const Game& game, RandomSource& random) {
  const Audition* title = studioTitle(game, game.selection.selectedStudioFilmId);
  if (!title) return std::nullopt;
  NetworkAuction auction;
  auction.filmId = title->filmId;
  auction.title = title->title;
  auction.directorName = title->directorName;
  auction.seasonNumber = title->seasonNumber;
  auction.budget = title->budget;
  auction.rating = toInt64Saturating(title->performanceRating);
  auction.ownershipPercentage = title->equityPercentage / 100.0;

  const BiddingBand& band = biddingBandFor(auction.rating);
  auction.biddingPercentageOfBudget = random.randomDouble(band.openingLow, band.openingHigh);
  auction.maxNumberOfBids = band.maxNumberOfBids;
  auction.raiseStep = band.raiseStep;
  auction.sentence = band.sentence;
  // The draw adds 0 up to spread minus 1 networks, and a spread of 1 skips the draw. For example,
  // the 41 to 55 band gives 1 plus 0 to 2, so one to three networks.
  const std::int64_t interested =
      band.fewestNetworks + (band.networkSpread > 1 ? random.randomBelow(band.networkSpread) : 0);

  const std::vector<Network>& networks = biddingNetworks();
  // With exactly kAllNetworks interested, the whole list is taken in table order without a
  // shuffle.
  if (interested == kAllNetworks) {
    auction.interestedParties = networks;
  } else {
    std::vector<Network> shuffled = networks;
    // This is a Fisher–Yates shuffle from the back: position i-1 swaps with a drawn index below i.
    // The list is then cut to the interested count.
    for (std::size_t i = shuffled.size(); i > 1; --i)
      std::swap(shuffled[i - 1], shuffled[static_cast<std::size_t>(random.randomBelow(std::int64_t(i)))]);
    shuffled.resize(std::min(shuffled.size(), static_cast<std::size_t>(interested)));
    auction.interestedParties = std::move(shuffled);
  }
  // A 2,000,000 budget at a fraction of 0.63 opens at 1,260,000.
  auction.latestBid = auction.budget * auction.biddingPercentageOfBudget;
  return auction;
}

BidStep bidTick(NetworkAuction& auction, RandomSource& random) {
  if (auction.ended) return BidStep::Ended;
  // The counter rises before the check, so with maxNumberOfBids 4, calls 1 to 4 draw and call 5
  // ends the auction. A pass still uses up a step.
  auction.bidStepCount += 1;
  if (auction.bidStepCount > auction.maxNumberOfBids) {
    auction.ended = true;
    return BidStep::Ended;
  }
  const Network* drawn = random.randomElement(auction.interestedParties);
  // A null draw counts as a pass.
  if (!drawn || drawn->name == auction.lastBidderName) return BidStep::Passed;
  // The fraction grows by a random 0.01 up to raiseStep, for example 0.63 plus 0.04 gives 0.67,
  // and latestBid is recomputed from the budget.
  auction.biddingPercentageOfBudget += random.randomDouble(0.01, auction.raiseStep);
  auction.lastBidderName = drawn->name;
  auction.latestBid = auction.budget * auction.biddingPercentageOfBudget;
  // New bids go to the front, keeping bidders newest first. A network is added to
  // distinctBidderNames only on its first bid.
  auction.bidders.insert(auction.bidders.begin(), Bidder{drawn->name, drawn->image, auction.latestBid});
  if (std::find(auction.distinctBidderNames.begin(), auction.distinctBidderNames.end(), drawn->name) ==
      auction.distinctBidderNames.end())
    auction.distinctBidderNames.push_back(drawn->name);
  auction.totalBidders = static_cast<std::int64_t>(auction.distinctBidderNames.size());
  return BidStep::Bid;
}

std::string biddingInterestText(const NetworkAuction& auction) {
  return std::to_string(auction.totalBidders) + " BIDDERS, " + std::to_string(auction.bidders.size()) +
         " BIDS";
}

std::string biddingDescription(const NetworkAuction& auction) {
  return auction.directorName + " • Season " + std::to_string(auction.seasonNumber) + " • " +
         compactCurrencyText(toInt64Saturating(auction.budget)) + " Budget\n" +
         interestSentence(auction.sentence);
}

double bidCountUpStep(double difference) {
  // The step grows with the gap's order of magnitude, for example a gap of 250 steps by 10.09.
  if (difference >= 0 && difference <= 0.99) return 0.01;
  if (difference >= 1 && difference <= 99.99) return 1.09;
  if (difference >= 100 && difference <= 999.99) return 10.09;
  if (difference >= 1'000 && difference <= 9'999.99) return 100.09;
  if (difference >= 10'000 && difference <= 99'999.99) return 1000.09;
  if (difference >= 100'000 && difference <= 999'999.99) return 10000.09;
  if (difference >= 1'000'000 && difference <= 999'999'999.99) return 100000.09;
  return 1000000.09;
}

double countUpPrice(double shown, double latestBid) {
  // A shown price at or past the bid returns unchanged. Otherwise one step is added and the result
  // is clamped to latestBid. For example, shown 1,000 against a bid of 1,250 leaves a gap of 250
  // and gives 1,010.09.
  if (!(shown < latestBid)) return shown;
  const double next = shown + bidCountUpStep(latestBid - shown);
  return next >= latestBid ? latestBid : next;
}

bool completeSale(Game& game, const NetworkAuction& auction) {
  if (auction.bidders.empty()) return false;
  // The front bidder is the newest and so the highest bid. The studio gets amount times
  // ownershipPercentage, for example 1,500,000 at 0.4 adds 600,000, while the sale records the
  // whole bid.
  const Bidder& winner = auction.bidders.front();
  game.state.totalCashAvailable += winner.amount * auction.ownershipPercentage;
  ContentSale sale;
  sale.filmId = auction.filmId;
  sale.network = winner.name;
  sale.networkImage = winner.image;
  sale.purchasePrice = winner.amount;
  sale.bids = static_cast<std::int64_t>(auction.bidders.size());
  sale.bidders = auction.totalBidders;
  game.allContentSales.push_back(sale);
  game.save(game.allContentSales);
  game.save(&GameState::totalCashAvailable);
  return true;
}

}  // namespace lumora
