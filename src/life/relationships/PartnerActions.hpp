#pragma once

#include <vector>

#include "actions/Action.hpp"

// The partner's player actions (see actions/Action.hpp). Each needs a partner; a refusal for
// energy or cash carries the game's alert. Values are PartnerAlert unless marked.

namespace lumora {

// The hub opening: its currency formatter back to whole amounts.
extern const ActionEntry kPartnerHubAction;
// The event button (value: RelationshipEvent): the ring shop, the prenup question, a baby
// attempt or an adoption start.
extern const ActionEntry kRelationshipEventAction;
// The prenup question's answer: choice "prenup" signs one, "combine" joins the partner's assets.
extern const ActionEntry kMarryAction;
// A ring of the shop, choice 1 to 7: the proposal.
extern const ActionEntry kBuyRingAction;
extern const ActionEntry kAskForMoneyAction;
extern const ActionEntry kComplimentAction;
extern const ActionEntry kQualityTimeAction;
extern const ActionEntry kReadPoetryAction;
// The confirmed break-up or divorce.
extern const ActionEntry kBreakUpAction;

const std::vector<const ActionEntry*>& partnerActions();

}  // namespace lumora
