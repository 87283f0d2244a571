#pragma once

#include <cstdint>
#include <string>

#include "state/Game.hpp"

// The rules every ending of the partner relationship shares: closing the partner's record, the
// divorce share of the couple's wealth and its short text, and the settlements of energy and
// cash when the partner is the one who leaves. Callers add their own texts and save the match
// list themselves.

namespace lumora {

// The current partner: the first match, in list order, who is dating, engaged or married (state
// 1 or more); null without one.
Matches* currentPartner(Game& game);
const Matches* currentPartner(const Game& game);

// Closes the current partner's record (state -1, this week as its end, `line` as its break-up
// line) and returns their energy bonus; without a partner nothing changes and the result is 0.
std::int64_t endPartnership(Game& game, const std::string& line);

// Half of the couple's wealth (cash, property at today's index, vehicles less 2.5 % a year with
// no floor), never below 0: a divorce takes what was built, it does not pay the actor's debts.
double divorceShare(const Game& game);

// The share as short currency text: whole below 1,000, then thousands to trillions with at most
// one fraction digit and "K", "M", "B" or "T"; a value between two bands takes the lower one.
// Empty below 0 and from 1,000 trillion on.
std::string divorceShareText(double share);

// The partner ends a dating or engaged relationship: the bonus and 1 more off the weekly energy
// maximum (no lower bound), 1 more of ex drama, the next request for money back to 5.
void partnerWalksOut(Game& game, std::int64_t bonus);

// The partner ends a marriage: the bonus and 2 more off the weekly energy maximum, the share
// taken from cash unless a prenup was signed (cash may go below 0), 2 more of ex drama, the
// request for money back to 5 and the prenup spent.
void partnerFilesForDivorce(Game& game, std::int64_t bonus, double share);

}  // namespace lumora
