#pragma once

#include "money/RoyaltyReport.hpp"

namespace lumora {

// Every payment with residuals above 0, newest first. A row is titled by the payment's own title
// ("Commercial" for a commercial) and shows a season only from the second on.
PaymentReport residualReport(const Game& game);

}  // namespace lumora
