#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/Game.hpp"
#include "state/LifeResets.hpp"

namespace lumora {

// The three parts of the energy breakdown, in the order shown.
enum class EnergySection { WeeklyCosts, MaxEnergyLoss, MaxEnergyGain };

// One row: its label ("Acting Lessons ") and its figure ("-5", "+4"), no line break.
struct EnergyRow {
  EnergySection section = EnergySection::WeeklyCosts;
  std::string label;
  std::string figure;
};

// "ENERGY COSTS (WEEKLY)\n", "\nMAX ENERGY LOSS\n", "\nMAX ENERGY GAIN\n".
const std::string& energySectionHeading(EnergySection section);

// What takes energy every week and what has moved the weekly maximum, section by section;
// a row whose amount is nothing is left out (the ageing row always shows).
std::vector<EnergyRow> energyBreakdownRows(const Game& game);

// The whole breakdown as plain text: each heading, then its rows, each row's figure ending
// its line.
std::string energyBreakdownText(const std::vector<EnergyRow>& rows);

}  // namespace lumora
