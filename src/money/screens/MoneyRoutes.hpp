/*
 * Declares the function that registers the money screens, along with the named routes the hub and
 * the angel-investment list use to leave. Each Route pairs a source and a destination screen type
 * with a segue name and a presentation style. Screens perform these constants, and
 * registerMoneyRoutes registers the same constants, so a name is never typed twice. Every route
 * here is presented as a sheet.
 */
#pragma once

#include "platform/uikit/Storyboard.hpp"

namespace lumora {

// Route names these types only as template arguments, so forward declarations are enough here.
// MoneyRoutes.cpp includes the full headers where registerScreen needs them.
class AchievementsViewController;
class AngelInvestmentDetailViewController;
class AngelInvestmentListViewController;
class BalanceSheetViewController;
class BankabilityViewController;
class EnergyTransparencyViewController;
class FarbesDetailViewController;
class FinancialViewController;
class MovieSalesViewController;
class MyVaultViewController;
class RecentResidualDetailViewController;
class RoyaltyDetailViewController;
class SignedEndorsementViewController;

// The money screens and the segues that leave the money hub.
void registerMoneyRoutes(Storyboard& storyboard);

// The segues that leave these screens: registered here, performed by the screen they leave.
inline constexpr Route<FinancialViewController, MyVaultViewController> kGoToVault{"goToVault",
                                                                                  PresentationStyle::Sheet};
// The string is the segue's name, and the style is how the destination appears over the hub.
inline constexpr Route<FinancialViewController, BalanceSheetViewController> kGoToBalanceSheet{
    "goToBalanceSheet", PresentationStyle::Sheet};
inline constexpr Route<FinancialViewController, FarbesDetailViewController> kGoToFarbes{
    "goToFarbes", PresentationStyle::Sheet};
inline constexpr Route<FinancialViewController, EnergyTransparencyViewController> kGoToEnergyBreakdown{
    "goToEnergyBreakdown", PresentationStyle::Sheet};
inline constexpr Route<FinancialViewController, MovieSalesViewController> kGoToMovieSales{
    "goToMovieSales", PresentationStyle::Sheet};
inline constexpr Route<FinancialViewController, BankabilityViewController> kGoToBankability{
    "goToBankability", PresentationStyle::Sheet};
inline constexpr Route<FinancialViewController, RecentResidualDetailViewController> kGoToRecentResiduals{
    "goToRecentResiduals", PresentationStyle::Sheet};
inline constexpr Route<FinancialViewController, RoyaltyDetailViewController> kGoToRecentRoyalties{
    "goToRecentRoyalties", PresentationStyle::Sheet};
inline constexpr Route<FinancialViewController, AngelInvestmentListViewController> kGoToAngelInvestmentList{
    "goToAngelInvestmentList", PresentationStyle::Sheet};
// This route's source is the angel-investment list, not the hub, so only that screen can perform
// it.
inline constexpr Route<AngelInvestmentListViewController, AngelInvestmentDetailViewController>
    kGoToAngelInvestmentDetails{"goToAngelInvestmentDetails", PresentationStyle::Sheet};
inline constexpr Route<FinancialViewController, AchievementsViewController> kGoToAchievements{
    "goToAchievements", PresentationStyle::Sheet};
// Endorsement tiles perform this only after signedEndorsementsVerdict allows it.
inline constexpr Route<FinancialViewController, SignedEndorsementViewController> kGoToSignedEndorsements{
    "goToSignedEndorsements", PresentationStyle::Sheet};

}  // namespace lumora
