#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/foundation/Formatting.hpp"
#include "state/TitleRecords.hpp"

// A released film's money, territory by territory.

namespace lumora {

// The film's rows in list order ("Domestic" first).
std::vector<BoxOffice> filmBoxOfficeRows(const std::vector<BoxOffice>& rows, std::int64_t filmId);

// "Box Office: The Last Human (2026)".
std::string boxOfficeHeaderText(const Film& film);
// "$2,500,000 (estimated)".
std::string estimatedBudgetText(double budget, const NumberFormatter& currency);
// "$1,200,000 (United Kingdom)".
std::string territoryAmountText(double amount, const std::string& countryName,
                                const NumberFormatter& currency);

}  // namespace lumora
