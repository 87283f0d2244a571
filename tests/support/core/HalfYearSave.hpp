#pragma once

#include <cstdint>
#include <filesystem>
#include <map>

#include "platform/foundation/Console.hpp"
#include "sim/CareerSimulator.hpp"
#include "support/core/TempDirectory.hpp"

namespace lumora::testing {

// A save of half a year played from `seed`, made once per run of the tests: copy it before
// damaging it.
inline const std::filesystem::path& halfYearSave(std::uint64_t seed) {
  struct Played {
    test::TempDirectory dir;
    std::filesystem::path save;
  };
  static std::map<std::uint64_t, Played> saves;
  auto [played, fresh] = saves.try_emplace(seed);
  if (fresh) {
    ConsoleCapture quiet;
    CareerSimulator sim(SimulatorOptions{seed, played->second.dir.path()});
    while (sim.weeksPlayed() < 26) sim.playWeek();
    played->second.save = played->second.dir / CareerSimulator::kSaveFileName;
  }
  return played->second.save;
}

}  // namespace lumora::testing
