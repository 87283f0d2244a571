#include "state/LifeResets.hpp"

#include "platform/foundation/Numbers.hpp"

namespace lumora {

namespace {

using S = GameState;

template <class... R>
void emptyAndSave(Game& game, std::vector<R>&... lists) {
  (lists.clear(), ...);
  (game.save(lists), ...);
}

// The weekly lists start over with the basic-needs line a fresh install has.
void resetWeeklyLists(Game& game) {
  game.allWeeklyLineItems.assign(1, basicNeedsLineItem(game.state.yearNumber));
  game.allWeeklyExperienceList.clear();
  game.save(game.allWeeklyLineItems);
  game.save(game.allWeeklyExperienceList);
}

void clearWeeklyUpkeep(GameState& s) {
  s.weeklyEnergyCost = 0;
  s.weeklyJobContractRemaining = 0;
  s.annualCheckupTotal = 0;
  s.weeklyJobIncome = 0.0;
  s.weeklyExpenses = 0.0;
}

void clearRepresentation(GameState& s, std::int64_t memberSince) {
  s.managerCommission = 0.0;
  s.managerPromotionBoost = 0.0;
  s.netWorthSinceLastChecked = 0.0;
  s.followerCount = 0;
  s.chirpId = 0;
  s.agentResidualBonus = 0.0;
  s.agentRoyaltyBonus = 0.0;
  s.agentCommission = 0.0;
  s.agentFanBonus = 1.0;
  s.memberSince = memberSince;
  s.showreelScore = 5;
  s.existingFootageScore = 0.0;
  s.headshotScore = 0.0;
}

void saveRepresentation(Game& game) {
  game.save(&S::managerCommission, &S::managerPromotionBoost, &S::netWorthSinceLastChecked, &S::followerCount,
            &S::chirpId, &S::agentResidualBonus, &S::agentRoyaltyBonus, &S::agentCommission,
            &S::agentFanBonus, &S::memberSince, &S::showreelScore, &S::existingFootageScore,
            &S::headshotScore);
}

// A restart resets all ten traits; an heir keeps traits 1 to 5 (the take-over sets them) but
// still writes trait 5 and its cost.
void profileAndFilmHistory(Game& game, std::size_t firstTraitReset, std::size_t firstTraitWritten) {
  GameState& s = game.state;
  game.allMovieAwards.clear();
  game.allWeeklyEarnings.clear();
  game.allSyndication.clear();
  game.allFilmList.clear();
  game.allBoxOfficeList.clear();
  game.allRatings.clear();
  s.awardId = 0;
  s.numberOfInterestedTalentAgents = 0;
  s.numberOfInterestedManagers = 0;
  for (std::size_t i = firstTraitReset; i < kTalentTraits.size(); ++i) {
    s.*kTalentTraits[i] = 1;
    s.*kTalentTraitCosts[i] = (i == 4 || i == 9) ? 4 : 2;
  }
  s.isSAG = 0;
  s.workDuesPaidSAG = 0.0;
  s.philanthropyBonus = 0.0;
  s.aboutDescription.clear();
  s.birthYear = "2005";
  s.myActivityFeed.clear();
  s.filmId = 0;
  s.auditionSelection = 0;
  s.isMale = true;
  s.securityBonus = 0;
  s.saveFameLevel = 0;
  s.writtenReview = 0;
  s.securityConcernEnergyLoss = 0;

  game.save(&S::securityConcernEnergyLoss, &S::writtenReview, &S::awardId, &S::numberOfInterestedTalentAgents,
            &S::numberOfInterestedManagers);
  for (std::size_t i = firstTraitWritten; i < kTalentTraits.size(); ++i) {
    game.save(kTalentTraits[i], kTalentTraitCosts[i]);
  }
  // This week's lines are stored too, so an old life's lines never reach the new life's summary.
  game.save(&S::isSAG, &S::workDuesPaidSAG, &S::philanthropyBonus, &S::aboutDescription, &S::birthYear,
            &S::myActivityFeed, &S::filmId, &S::auditionSelection, &S::isMale, &S::securityBonus,
            &S::saveFameLevel);
  game.save(game.allMovieAwards);
  game.save(game.allWeeklyEarnings);
  game.save(game.allSyndication);
  game.save(game.allFilmList);
  game.save(game.allBoxOfficeList);
  game.save(game.allRatings);
}

void emptyStudioLists(Game& game) {
  emptyAndSave(game, game.allScreenplays, game.allBudgets, game.allCastMembers, game.allStudioLocations);
}

void saveStudioIdentity(Game& game) {
  game.save(&S::myStudioName, &S::myStudioSlogan, &S::myStudioLogo, &S::openStudioEnergyCost,
            &S::isStudioLaunched, &S::screenplayId);
}

// A break-up sets the cost of asking the partner for money back to 5; a new life starts there too.
void clearFamily(GameState& s) {
  s.askForMoneyEnergyCost = 5;
  s.childEnergyCost = 0;
  s.childAbandonmentEnergyLoss = 0;
  s.signPrenup = 0;
  s.ageAtTakeover = 0;
  s.energyLossExDrama = 0;
}

void saveFamily(Game& game) {
  game.save(&S::askForMoneyEnergyCost, &S::childAbandonmentEnergyLoss, &S::childEnergyCost, &S::signPrenup,
            &S::energyLossExDrama, &S::ageAtTakeover);
}

void emptyEndorsements(Game& game) {
  GameState& s = game.state;
  emptyAndSave(game, game.allEndorsements, game.allRoyaltyPayouts);
  s.endorsementWeeklyEnergyCost = 0;
  s.hasAgentRoyalty = 0;
  game.save(&S::endorsementWeeklyEnergyCost, &S::hasAgentRoyalty);
}

}  // namespace

// ---- restart ----------------------------------------------------------------------------------

std::int64_t newLifeEnergy(const GameState& state) {
  return state.permanentEnergyUpgrade >= 1 ? addSaturating(100, state.permanentEnergyUpgrade)
                                           : std::int64_t{100};
}

void resetLifeBasics(Game& game) {
  GameState& s = game.state;
  const double vault = s.myVault;
  const std::int64_t energy = newLifeEnergy(s);
  s.ageCount = 18;
  s.myName.clear();
  s.totalCashAvailable = vault + 0.0;
  s.totalFans = 0;
  s.weekNumber = 1;
  s.weekNumberForTracking = 1;
  s.yearNumber = 2025;
  s.totalEnergyAvailable = energy;
  s.totalEnergyMax = energy;  // reaches the store through the home screen's redraw
  clearWeeklyUpkeep(s);
  s.experiencePoints = 0.0;
  s.enterPlayerDetails = 0;  // written by resetCareerScores
  s.myVault = 0.0;

  resetWeeklyLists(game);
  game.save(&S::myName, &S::ageCount, &S::totalCashAvailable, &S::totalFans, &S::weekNumber,
            &S::weekNumberForTracking, &S::yearNumber, &S::totalEnergyAvailable, &S::weeklyEnergyCost,
            &S::weeklyJobIncome, &S::weeklyExpenses, &S::weeklyJobContractRemaining, &S::experiencePoints,
            &S::annualCheckupTotal, &S::myVault);
}

void resetCareerScores(Game& game) {
  clearRepresentation(game.state, 2023);
  game.state.realEstateIndex = 1.0;
  saveRepresentation(game);
  game.save(&S::realEstateIndex, &S::enterPlayerDetails);
}

void resetProfileAndFilmHistory(Game& game) {
  profileAndFilmHistory(game, 0, 0);
}

void resetStudio(Game& game) {
  GameState& s = game.state;
  s.myStudioName.clear();
  s.myStudioSlogan.clear();
  s.myStudioLogo.clear();
  s.openStudioEnergyCost = 0;
  s.isStudioLaunched = 0;
  s.screenplayId = 0;
  s.studioCamera = 1;
  s.studioCostume = 1;
  s.studioLighting = 1;
  s.studioSoundStage = 1;
  s.studioSpecialEffects = 1;
  emptyStudioLists(game);
  saveStudioIdentity(game);
  game.save(&S::studioCamera, &S::studioCostume, &S::studioLighting, &S::studioSoundStage,
            &S::studioSpecialEffects);
}

void resetRecordLists(Game& game) {
  game.state.imbdQuotes.clear();
  emptyAndSave(game, game.allManagers, game.allTransportationOwnedList, game.allChirpList,
               game.allTalentAgents, game.allActingClassList, game.allPropertyList, game.allEquityPayouts,
               game.allAuditionList, game.allSecurityEvents, game.allContentSales, game.allMatchesList,
               game.allChildList);
  game.save(&S::imbdQuotes);
}

void resetFamilyAndEndorsements(Game& game) {
  clearFamily(game.state);
  emptyEndorsements(game);
  saveFamily(game);
}

void startNewLife(Game& game) {
  ActionScope action(game.store);
  resetLifeBasics(game);
  resetCareerScores(game);
  resetProfileAndFilmHistory(game);
  resetStudio(game);
  resetRecordLists(game);
  resetFamilyAndEndorsements(game);
}

void restartGame(Game& game, const void* sender) {
  startNewLife(game);
  game.notifications.post("mainNotification", sender);
}

// ---- take-over --------------------------------------------------------------------------------

void heirResetLifeBasics(Game& game) {
  GameState& s = game.state;
  clearWeeklyUpkeep(s);
  s.experiencePoints = 0.3 * s.experiencePoints;
  resetWeeklyLists(game);
  game.save(&S::myName, &S::totalCashAvailable, &S::weeklyEnergyCost, &S::weeklyJobIncome, &S::weeklyExpenses,
            &S::weeklyJobContractRemaining, &S::experiencePoints, &S::annualCheckupTotal);
}

void heirResetCareerScores(Game& game) {
  clearRepresentation(game.state, 2024);
  clearFamily(game.state);
  game.save(&S::endorsementWeeklyEnergyCost, &S::hasAgentRoyalty);
  saveFamily(game);
  saveRepresentation(game);
  game.save(&S::enterPlayerDetails);
}

void heirResetProfileAndFilmHistory(Game& game) {
  profileAndFilmHistory(game, 5, 4);
}

void heirResetStudio(Game& game) {
  emptyStudioLists(game);
  saveStudioIdentity(game);
}

void heirResetRecordLists(Game& game) {
  resetRecordLists(game);
}

void heirResetEndorsements(Game& game) {
  emptyEndorsements(game);
}

void runHeirResets(Game& game) {
  ActionScope action(game.store);
  heirResetLifeBasics(game);
  heirResetCareerScores(game);
  heirResetProfileAndFilmHistory(game);
  heirResetStudio(game);
  heirResetRecordLists(game);
  heirResetEndorsements(game);
}

}  // namespace lumora
