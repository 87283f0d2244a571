#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/RandomSource.hpp"
#include "state/Game.hpp"

// The live auction that sells a studio series to a streaming network: the bidding band that the
// title's performance picks, the auction's steps, the count-up of the shown price and the sale.
// The screen runs the steps on its timers; the simulator runs the same steps in a loop.

namespace lumora {

struct Network {
  std::string name;
  std::string image;  // an asset key, trimmed
};
// The seven networks, in table order.
const std::vector<Network>& biddingNetworks();

// How keen the networks are on a title of a range of ratings.
struct BiddingBand {
  std::int64_t lowestRating = 0;
  std::int64_t highestRating = 0;
  double openingLow = 0.0;  // the opening bid as a fraction of the budget, drawn in this range
  double openingHigh = 0.0;
  std::int64_t fewestNetworks = 1;  // fewestNetworks + randomBelow(networkSpread) take part
  std::int64_t networkSpread = 1;
  std::int64_t maxNumberOfBids = 0;
  double raiseStep = 0.0;  // a bid raises the fraction by up to this much
  std::int64_t sentence = 1;
};
// The band of a whole rating; a rating below the first band takes the first, one above the last
// takes the last.
const BiddingBand& biddingBandFor(std::int64_t rating);
// The interest sentence n (1 to 5).
const std::string& interestSentence(std::int64_t n);

struct Bidder {
  std::string name;
  std::string image;
  double amount = 0.0;
};

struct NetworkAuction {
  // The title's copy.
  std::int64_t filmId = 0;
  std::string title;
  std::string directorName;
  std::int64_t seasonNumber = 0;
  double budget = 0.0;
  std::int64_t rating = 0;           // the whole part of the performance rating
  double ownershipPercentage = 0.0;  // the studio's stake as a fraction
  // The band's terms.
  double biddingPercentageOfBudget = 0.0;
  double latestBid = 0.0;
  std::int64_t maxNumberOfBids = 0;
  double raiseStep = 0.0;
  std::int64_t sentence = 1;
  std::vector<Network> interestedParties;
  // The bidding so far.
  std::vector<Bidder> bidders;  // newest (highest) first
  std::int64_t bidStepCount = 0;
  std::string lastBidderName;
  std::vector<std::string> distinctBidderNames;
  std::int64_t totalBidders = 0;
  bool ended = false;
};

// Opens the auction of the studio title selectedStudioFilmId (the first with that filmId and
// isPrincipal 2); none without such a title. Draws the opening fraction, then the networks.
std::optional<NetworkAuction> startNetworkAuction(const Game& game, RandomSource& random);

enum class BidStep {
  Bid,     // a network raised the bid
  Passed,  // the drawn network holds the latest bid already
  Ended,   // the auction closed at this step (or had closed before)
};
// One step of the auction: a network is drawn and bids unless it made the latest bid; the step
// after the last one closes the auction.
BidStep bidTick(NetworkAuction& auction, RandomSource& random);

// "3 BIDDERS, 7 BIDS".
std::string biddingInterestText(const NetworkAuction& auction);
// The director, the season, the budget and the band's sentence, on two lines.
std::string biddingDescription(const NetworkAuction& auction);

// How far one firing of the count-up moves a price that is `difference` short of the bid.
double bidCountUpStep(double difference);
// The shown price after one firing of the count-up; it never passes the bid.
double countUpPrice(double shown, double latestBid);

// The sale: the studio's share of the highest bid in cash and a ContentSale of the whole bid;
// false (nothing changes) when nobody bid.
bool completeSale(Game& game, const NetworkAuction& auction);

}  // namespace lumora
