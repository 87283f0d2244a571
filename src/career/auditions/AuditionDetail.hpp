#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Formatting.hpp"
#include "state/Game.hpp"

// The audition detail: one role of the portfolio with its terms, the rating that matters at its
// stage, and the one action the stage allows (rehearse the audition, rehearse the performance,
// promote the finished title), the renewal negotiation of a later season, and the residuals paid.

namespace lumora {

inline constexpr std::int64_t kMaxBoostCountOffered = 8;  // counts 0 to 8 still offer a boost
inline constexpr double kBoostRatingRise = 1.5;           // what each rehearsal adds, at both stages
inline constexpr double kRehearseBoostShown = 1.0;        // the amounts printed on the button
inline constexpr double kPerformanceBoostShown = 0.5;
inline constexpr std::int64_t kPromotionEnergyCost = 25;
inline constexpr std::int64_t kNegotiationLeadWeeks = 11;
// The talk show that a promotion opens.
inline constexpr const char* kFilmPromotionSegue = "goToFilmPromotion";

// The records with the selected filmId (the screen shows the first) and the list index of the
// first of them.
struct AuditionDetailRecord {
  std::vector<Audition> myAuditionDetail;
  std::int64_t getAuditionIndex = 0;
  bool found() const { return !myAuditionDetail.empty(); }
  const Audition& shown() const { return myAuditionDetail.front(); }
};

// Finds the record of `selection.selectedAuditionId` and makes it the talk show's title
// (`promotionFilmId`).
AuditionDetailRecord findAuditionDetail(Game& game);

// Energy price of the next rehearsal after `boostCount` of them: 4, 6, 7, 9, 10, 12, 13, 15, 16.
std::int64_t rehearsalBoostCostFor(std::int64_t boostCount);

// ---- the action button and the rating bar --------------------------------------------------

enum class BoostAction { None, RehearseAudition, RehearsePerformance, Promote };
enum class BarVisibility { Untouched, Shown, Hidden };

struct BoostButtonModel {
  BoostAction action = BoostAction::None;  // None: the button is hidden
  std::string ratingTitle;                 // rehearsalTitleLabel
  bool ratingTitleHidden = false;
  BarVisibility bar = BarVisibility::Untouched;
  std::int64_t cost = 0;    // energy: the rehearsal price, or 25 to promote
  std::string buttonTitle;  // "16   +1.0", "Promote 25"
};
BoostButtonModel boostButtonFor(const Audition& audition, std::int64_t now);

// The bar's rating: rehearsal at stage 1, performance at 2, the live hype of the stored record
// at 3 (the talk show raises it while this screen is open). Nothing at other stages.
std::optional<double> ratingBarValue(const Game& game, const Audition& shown);

// The renewal negotiation is offered for a later season not yet negotiated, 11 weeks or more
// before its shoot.
bool negotiationOffered(const Audition& audition, std::int64_t now);

enum class BoostResult { Rehearsed, PromotionStarted, Refused };

// The action button: a rehearsal at stage 1 or 2 (energy paid, count + 1, rating + 1.5, list
// and energy stored), or at stage 3 the promotion's 25 energy (then the talk show takes over).
// Refused, changing nothing, for too little energy, a promoted title, a talk show not built
// or any other stage.
BoostResult rehearsalBoost(Game& game, AuditionDetailRecord& record);

// ---- texts -----------------------------------------------------------------------------------

enum class DetailTint { None, Mint, Gold, Pink };
struct TintedText {
  std::string text;
  DetailTint tint = DetailTint::None;
  friend bool operator==(const TintedText&, const TintedText&) = default;
};

// "$5,000 Session, 1.53% Residual, $2,500 Buyout, 2.50% Royalty" in pieces.
std::vector<TintedText> payLinePieces(const Audition& audition, const NumberFormatter& currency);
// "UNION • $500K BUDGET"; for a wrapped title "UNION •  $500K BUDGET | " and "PAID" in pink.
std::vector<TintedText> payTitlePieces(const Audition& audition);
// "SEASON 2 DESCRIPTION (3/10 EPISODES)" for a series, else "DESCRIPTION".
std::string descriptionTitleText(const Audition& audition);

// ---- residual payments -----------------------------------------------------------------------

// The payments of `filmId` with residuals above 0, in list order.
std::vector<WeeklyEarnings> residualEarningsForFilm(const std::vector<WeeklyEarnings>& payments,
                                                    std::int64_t filmId);
// By week of payment, largest first; equal weeks keep their order.
void sortWeeklyEarningsNewestFirst(std::vector<WeeklyEarnings>& payments);
// The residual rows of the shown title, newest first; none when the title pays no residual.
std::vector<WeeklyEarnings> residualPaymentsFor(const Game& game, const Audition& shown);

// "3rd Payment" for the row `row` of `count` payments (the newest carries the highest number).
std::string residualPaymentTitle(std::size_t count, std::size_t row);
// "Last week", "5 week(s) ago", or the year of a payment more than 52 weeks back.
std::string residualPaymentWhen(const WeeklyEarnings& payment, std::int64_t now);

}  // namespace lumora
