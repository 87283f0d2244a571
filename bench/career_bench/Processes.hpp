#pragma once
// What the career bench runs in processes of their own (another program, or itself with a flag),
// and the memory of an open save, measured in such a process.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "career_bench/OpenCareer.hpp"

namespace lumora::career_bench {

namespace fs = std::filesystem;

// Runs a program (`arguments`, its path first) and gives its standard output; with `firstLineMs`,
// also the milliseconds from starting it to its first line of output.
std::string runChild(const std::vector<std::string>& arguments, double* firstLineMs = nullptr);

// A program built beside this one.
fs::path besideThisProgram(const std::string& name);

double median(std::vector<double> values);
double millisecondsSince(std::chrono::steady_clock::time_point start);

// The process's own peak (VmHWM), in bytes.
double peakResidentBytes();

// ---- memory ---------------------------------------------------------------------------------

constexpr const char* kMemoryChildFlag = "--report-memory-after-opening";

struct Memory {
  double residentBefore = 0;  // bytes
  double residentAfter = 0;
  double peak = 0;
};

// In the child process (kMemoryChildFlag): opens a save as the game does and prints what the
// process holds.
int reportMemoryAfterOpening(Store store, const fs::path& path);

// The memory of opening the save at `path` on `store`, in a fresh process, so that nothing this
// one made is counted.
Memory memoryAfterOpening(Store store, const fs::path& path);

}  // namespace lumora::career_bench
