#pragma once

// The territories are one table of the game's content (Country, boxOfficeCountries()).
#include "state/content/GameContent.hpp"
