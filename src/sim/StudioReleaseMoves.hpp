#pragma once

// The engaged player's habits with the studio's titles between casting and release.

namespace lumora {

class CareerSimulator;

// Offers parts of each title in development to the best stars the cast budget covers.
void offerStudioParts(CareerSimulator& sim);
// Picks the most exotic places the location budget of each title in development covers.
void chooseFilmingLocations(CareerSimulator& sim);
// Spends spare energy on rehearsals and filming bonuses of the titles being made.
void buyFilmingBonuses(CareerSimulator& sim);
// Markets each wrapped film, and each series once it is sold, before its release.
void marketWrappedTitles(CareerSimulator& sim);

}  // namespace lumora
