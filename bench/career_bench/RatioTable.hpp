#pragma once
// The table of baseline/ours ratios and the targets, printed after the benchmarks.
#include <benchmark/benchmark.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace lumora::career_bench {

// The console's report, then a table of each measure on both stores and the targets.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  using ConsoleReporter::ConsoleReporter;

  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  struct Measure {
    double milliseconds = 0;
    double residentMB = 0;
    double peakMB = 0;
    std::map<std::string, double> counters;
  };

  static double millisecondsPer(benchmark::TimeUnit unit);
  static std::string format(double value, const char* unit);
  const Measure* find(const std::string& name) const;
  void pair(std::ostream& out, const std::string& label, const std::string& family, const std::string& arg,
            bool memory, const std::string& variant = "") const;
  static void target(std::ostream& out, const std::string& label, const std::string& value, bool met);

  std::map<std::string, Measure> measures_;
};

}  // namespace lumora::career_bench
