#pragma once

#include <vector>

#include "actions/Action.hpp"
#include "studio/development/Renewal.hpp"

// The player actions of founding and running the studio, launching titles and renewing them
// (see actions/Action.hpp).

namespace lumora {

// Create: choice is "logo length text": the logo 1 to 4, the byte length of the typed name,
// then the name and the slogan as typed (both are trimmed here). Refuses with the cash, name or
// slogan alert. Takes no energy. Posts "mainNotification".
extern const ActionEntry kFoundStudioAction;
// The lost name's prompt on the studio home: choice is the name as typed (trimmed here). Only a
// running studio without a name may run it; an empty name is refused with the name alert.
// Posts "mainNotification".
extern const ActionEntry kNameStudioAction;
// An equipment button: choice is the kind, 1 to 5. Refuses with "💵 Not Enough 💵".
extern const ActionEntry kUpgradeStudioEquipmentAction;
// "Shut it Down": pays 30 % of the equipment and closes the studio.
extern const ActionEntry kCloseStudioAction;

// The chooser's load in screenplay mode: the player's screenplays and five for sale
// (value: ScreenplayOptions).
extern const ActionEntry kScreenplayOptionsAction;
// "Yes" on a screenplay: choice is its row. A screenplay the cash cannot cover is refused
// without an alert (an empty title). Value: the new title's filmId.
extern const ActionEntry kLaunchStudioTitleAction;
// The chooser's load in renewal mode (value: RenewalOptions).
extern const ActionEntry kRenewalOptionsAction;

// The renewal screen's load: the title `selectedRenewalFilmId` names (value: RenewalSource).
extern const ActionEntry kRenewalSourceAction;
// "RENEW": choice is "length text": the byte length of the title, then the title and the plot
// as typed. Refuses with the plot or title alert. Value: the new title's filmId.
extern const ActionEntry kRenewStudioTitleAction;
// The portfolio's row tap: choice is the studio title's filmId, which the title's screens act on.
extern const ActionEntry kOpenStudioTitleAction;
// The studio portfolio's load (value: its StudioPortfolio, the titles and their counts).
extern const ActionEntry kStudioPortfolioAction;

struct ScreenplayOptions {
  std::vector<Screenplay> options;
};
struct RenewalOptions {
  std::vector<Audition> titles;
};

// The founding choice for a logo and the two typed texts; the renewal choice likewise.
ActionChoice foundingChoice(std::size_t logo, const std::string& name, const std::string& slogan);
ActionChoice renewalChoice(const std::string& title, const std::string& plot);

const std::vector<const ActionEntry*>& studioActions();

}  // namespace lumora
