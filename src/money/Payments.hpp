#pragma once

#include <cstdint>
#include <string>

#include "state/Game.hpp"

namespace lumora {

// Union dues are 3 % of each payment until this much has been paid in dues.
inline constexpr double kUnionDuesCap = 750'000.0;

// The column of the earnings row that a payment's net amount goes in.
enum class PaymentColumn { Session, Residuals, Royalty };

// One payment to the player for a title, before dues and commission.
struct TitlePayment {
  std::int64_t filmId = 0;
  std::string title;
  std::int64_t filmType = 0;
  std::int64_t sourceId = 0;  // above 0: the agent found the part and takes a commission
  double gross = 0.0;
  PaymentColumn column = PaymentColumn::Session;
  double buyout = 0.0;  // paid whole beside a session fee
};

// The one way a title pays the player: a union member pays 3 % of the gross in dues while the
// dues paid stay under the cap (the total grows by them), an agent who found the part takes
// their commission, and the net is booked as this week's earnings row (added to
// allWeeklyEarnings; the caller stores the list). The cash moves when pay day adds up the
// week's rows. Returns the row.
const WeeklyEarnings& payForTitle(Game& game, const TitlePayment& payment);

}  // namespace lumora
