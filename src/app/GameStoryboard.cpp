#include "app/GameStoryboard.hpp"

#include "app/AppRoutes.hpp"
#include "app/MovieManagementViewController.hpp"
#include "app/SettingsViewController.hpp"
#include "career/auditions/screens/AuditionRoutes.hpp"
#include "career/database/screens/DatabaseRoutes.hpp"
#include "career/representation/screens/ActingRoutes.hpp"
#include "career/representation/screens/EndorsementRoutes.hpp"
#include "career/representation/screens/MyActingViewController.hpp"
#include "career/representation/screens/RepresentationRoutes.hpp"
#include "career/reviews_awards/screens/AwardsRoutes.hpp"
#include "career/reviews_awards/screens/ReviewRoutes.hpp"
#include "life/family/screens/FamilyRoutes.hpp"
#include "life/lifestyle/screens/LifestyleRoutes.hpp"
#include "life/lifestyle/screens/LifestyleViewController.hpp"
#include "life/relationships/screens/DatingRoutes.hpp"
#include "life/relationships/screens/PartnerRoutes.hpp"
#include "life/relationships/screens/SocialRoutes.hpp"
#include "money/screens/FinancialViewController.hpp"
#include "money/screens/MoneyRoutes.hpp"
#include "state/Game.hpp"
#include "studio/development/screens/ScreenplayRoutes.hpp"
#include "studio/development/screens/StudioRoutes.hpp"
#include "studio/finance/screens/StudioFinanceRoutes.hpp"
#include "studio/production/screens/CastingRoutes.hpp"
#include "studio/production/screens/ProductionRoutes.hpp"
#include "week/screens/HomeViewController.hpp"
#include "week/screens/WeekRoutes.hpp"

namespace lumora {

void registerGameScreens(Storyboard& storyboard) {
  registerAppRoutes(storyboard);
  registerWeekRoutes(storyboard);
  registerAuditionRoutes(storyboard);
  registerDatabaseRoutes(storyboard);
  registerSocialRoutes(storyboard);
  registerRepresentationRoutes(storyboard);
  registerMoneyRoutes(storyboard);
  registerEndorsementRoutes(storyboard);
  registerAwardsRoutes(storyboard);
  registerReviewRoutes(storyboard);
  registerActingRoutes(storyboard);
  registerDatingRoutes(storyboard);
  registerLifestyleRoutes(storyboard);
  registerPartnerRoutes(storyboard);
  registerCastingRoutes(storyboard);
  registerScreenplayRoutes(storyboard);
  registerFamilyRoutes(storyboard);
  registerStudioRoutes(storyboard);
  registerProductionRoutes(storyboard);
  registerStudioFinanceRoutes(storyboard);

  // The first screen is a tab bar; the whole save is loaded at launch, before any tab
  // (AppSession), so no tab depends on another having loaded first.
  storyboard.setInitialScreen(storyboardName<HomeViewController>());
  // The game's texts send the player to the career hub as "the first tab" and to acting as
  // "the second"; the week's home follows them, the rest of life after it, settings last. The
  // home loads at launch whichever tab opens: its redraws on the refresh signal roll the year
  // over and report the scores.
  storyboard.setInitialTabs({{storyboardName<MovieManagementViewController>(), "Career", "🎬"},
                             {storyboardName<MyActingViewController>(), "Acting", "🎭"},
                             {storyboardName<HomeViewController>(), "Home", "🏠", true},
                             {storyboardName<LifestyleViewController>(), "Lifestyle", "🌴"},
                             {storyboardName<FinancialViewController>(), "Money", "💰"},
                             {storyboardName<SettingsViewController>(), "Settings", "⚙️"}});
}

std::size_t initialTabIndex(const Game& game, const std::vector<TabItem>& tabs) {
  // A named actor opens on the week's home; a new actor is named first: the career hub opens
  // the form whenever it appears unnamed.
  const std::string opening = game.state.enterPlayerDetails != 0
                                  ? storyboardName<HomeViewController>()
                                  : storyboardName<MovieManagementViewController>();
  for (std::size_t i = 0; i < tabs.size(); ++i)
    if (tabs[i].className == opening) return i;
  return 0;
}

}  // namespace lumora
