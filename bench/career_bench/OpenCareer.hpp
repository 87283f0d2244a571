#pragma once
// A career opened on either store for one benchmark, kept across its repetitions.
#include <benchmark/benchmark.h>

#include <exception>
#include <filesystem>
#include <memory>
#include <string>

#include "career_bench/Baseline.hpp"
#include "sim/CareerSimulator.hpp"

namespace lumora::career_bench {

namespace fs = std::filesystem;

enum class Store { Ours, Baseline };

// "ours" or "baseline", "-synced" where the benchmark running now syncs each write.
std::string storeName(Store store);

struct OpenCareer {
  std::string name;
  fs::path folder;
  std::unique_ptr<CareerSimulator> sim;
  std::unique_ptr<WholeFileSave> wholeFile;  // the baseline's

  ~OpenCareer();
};

// The career open now, if any; reset at the bench's end.
std::unique_ptr<OpenCareer>& currentCareer();

// The player's turn, which no benchmark times; the baseline's file is brought up to date once.
void playerTurn(OpenCareer& career);

// A copy of the save of `years` years, opened on `store` for one benchmark (`use`), with one
// week played so that nothing is measured cold. Each benchmark gets its own copy.
OpenCareer& openCareer(Store store, int years, const std::string& use);

// Runs a benchmark's body; what it throws skips the benchmark with its message.
template <class Body>
void guarded(benchmark::State& state, Body&& body) {
  try {
    body();
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
  }
}

}  // namespace lumora::career_bench
