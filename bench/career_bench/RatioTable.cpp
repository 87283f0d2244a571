/*
 * RatioReporter passes each batch of runs to the console reporter unchanged and also records,
 * under its "function/args" name, the wall time and counters of each median aggregate or single
 * run. Finalize prints the usual footer, then pairs ours with the baseline for the same family and
 * argument, lists the slowest screens from screensReport, and prints a PASS or MISS line for each
 * target whose measures were recorded. A measure never recorded is skipped silently, so the table
 * shows only what ran.
 */
#include "career_bench/RatioTable.hpp"

#include <cstdio>

#include "career_bench/Saves.hpp"
#include "career_bench/Screens.hpp"

namespace lumora::career_bench {

// ---- the table ------------------------------------------------------------------------------

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  // The console's own report comes first; the table only adds to it.
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    if (run.error_occurred) continue;
    // With repetitions only the median aggregate is kept; a run with no repetitions has no
    // aggregates, so its iteration run stands in.
    const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
    if (run.aggregate_name != "median" && !single) continue;
    // Finalize looks keys up as family, store and years, e.g. "EndOfWeek/ours/100"; a later run
    // under the same key overwrites the earlier one.
    Measure& measure = measures_[run.run_name.function_name + "/" + run.run_name.args];
    // E.g. 1500 per iteration in kMicrosecond times 1e-3 gives 1.5 ms.
    measure.milliseconds = run.GetAdjustedRealTime() * millisecondsPer(run.time_unit);
    if (auto found = run.counters.find("resident_MB"); found != run.counters.end())
      measure.residentMB = found->second.value;
    if (auto found = run.counters.find("peak_MB"); found != run.counters.end())
      measure.peakMB = found->second.value;
    // Every counter is kept by name, for the targets that read launch and screen counters.
    for (const auto& [name, counter] : run.counters) measure.counters[name] = counter.value;
  }
}

void RatioReporter::Finalize() {
  ConsoleReporter::Finalize();
  std::ostream& out = GetOutputStream();
  out << "\nbaseline/ours (medians, wall time), neither store syncing\n";
  for (int years : kCareerYears) {
    const std::string arg = std::to_string(years);
    pair(out, "end of week, " + arg + (years == 1 ? " year" : " years"), "EndOfWeek", arg, false);
  }
  const std::string longest = std::to_string(kLongestCareer);
  pair(out, "opening the " + longest + "-year save", "OpenSave", longest, false);
  pair(out, "one submission, " + longest + "-year save", "Submission", longest, false);
  pair(out, "resident memory, " + longest + "-year save open", "MemoryAfterOpening", longest, true);
  out << "\nbaseline/ours (medians, wall time), both stores syncing each write\n";
  // The "-synced" variant gives keys such as "EndOfWeek/ours-synced/100", matching storeName while
  // syncing.
  pair(out, "end of week, " + longest + " years", "EndOfWeek", longest, false, "-synced");
  pair(out, "one submission, " + longest + "-year save", "Submission", longest, false, "-synced");

  if (const Measure* checkpoint = find("WeekCheckpoint/ours/" + longest))
    out << "\nours alone\n  the checkpoint after a week's end (once idle), " << longest
        << " years: " << format(checkpoint->milliseconds, " ms") << "\n";

  const ScreensReport& screens = screensReport();
  if (!screens.screenMs.empty()) {
    out << "\nthe ten slowest screens to open, " << longest << "-year save (median of 3, drawn)\n";
    // At most the first ten entries, in the order screensReport holds them.
    for (std::size_t i = 0; i < screens.screenMs.size() && i < 10; ++i)
      out << "  " << screens.screenMs[i].first << ": " << format(screens.screenMs[i].second, " ms") << "\n";
    if (!screens.notShown.empty()) {
      out << "  not shown over the home screen (" << screens.notShown.size() << "):";
      for (const std::string& name : screens.notShown) out << ' ' << name;
      out << "\n";
    }
  }

  out << "\ntargets (";
  // The same size lookup guards both the header and the rich-save target, so both appear only when
  // the longest save's size is known.
  if (auto size = careerSizes().find(kLongestCareer); size != careerSizes().end())
    out << "the " << longest << "-year save: " << size->second.records << " records in " << size->second.lists
        << " lists";
  out << ")\n";
  if (auto size = careerSizes().find(kLongestCareer); size != careerSizes().end())
    target(out,
           "seed " + std::to_string(benchSeed()) + "'s " + longest + "-year save is a rich one, " +
               std::to_string(kRichRecords) + " records in " + std::to_string(kRichLists) +
               " lists or more (LUMORA_BENCH_SEED picks another)",
           std::to_string(size->second.records) + " in " + std::to_string(size->second.lists),
           size->second.records >= kRichRecords && size->second.lists >= kRichLists);
  const Measure* week100 = find("EndOfWeek/ours/" + longest);
  const Measure* open100 = find("OpenSave/ours/" + longest);
  const Measure* screens100 = find("Screens/ours/" + longest);
  const Measure* sim100 = find("SimulatorMemory/ours/" + longest);
  // At the game's durability: a finished action survives the game being killed at once, and a
  // power cut once the week is over (ours checkpoints then; the whole file, written without a
  // sync at each tap, would be synced then too). The pair syncing every write is above.
  const Measure* submission100 = find("Submission/ours/" + longest);
  const Measure* baselineSubmission100 = find("Submission/baseline/" + longest);
  if (screens100) {
    // A missing counter reads as 0.
    const double slowest =
        screens100->counters.count("slowest_screen_ms") ? screens100->counters.at("slowest_screen_ms") : 0;
    target(out, "every screen opens within 10 ms (median), the slowest", format(slowest, " ms"),
           slowest <= 10.0);
    target(out, "the game's peak memory with every screen opened, under 100 MB",
           format(screens100->peakMB, " MB"), screens100->peakMB < 100.0);
  }
  // A new game (0), the 1-year save and the longest one.
  for (int years : {0, 1, kLongestCareer}) {
    const Measure* launch = find("FirstLaunch/ours/" + std::to_string(years));
    if (!launch) continue;
    const auto counter = [&](const char* name) {
      return launch->counters.count(name) ? launch->counters.at(name) : 0.0;
    };
    // The ratio comes from the benchmark's own counter, not from launch_ms over floor_ms here.
    const double ratio = counter("launch_ratio");
    const std::string save = years == 0 ? "a new game" : "the " + std::to_string(years) + "-year save";
    target(out,
           "a first launch to the home screen drawn within 1.5\u00d7 its floor, a minimal Qt Widgets "
           "program's first frame (" +
               save + "; median of " + std::to_string(int(counter("launch_pairs"))) +
               " pairs, each a fresh process)",
           format(counter("launch_ms"), " ms") + " against " + format(counter("floor_ms"), " ms") + ", " +
               format(ratio, "\u00d7"),
           ratio <= 1.5);
    // The launch's breakdown is printed whether or not the target passed.
    out << "        (of the launch: the process's start before the game's first line "
        << format(counter("launch_before_main_ms"), " ms") << ", the application "
        << format(counter("launch_application_ms"), " ms") << ", the save's load "
        << format(counter("launch_load_ms"), " ms") << ")\n";
  }
  if (open100)
    out << "        (the save's load alone, without the screens: " << format(open100->milliseconds, " ms")
        << ")\n";
  if (week100)
    target(out, "end of week, 100 years, median within 2 ms", format(week100->milliseconds, " ms"),
           week100->milliseconds <= 2.0);
  // E.g. baseline 60 ms, ours 1.5 ms: printed 40×, and it passes since 60 ≥ 45; the test
  // multiplies rather than divides.
  if (submission100 && baselineSubmission100)
    target(out, "one action's save at the same durability, at least 30\u00d7 faster than the whole file",
           format(baselineSubmission100->milliseconds / submission100->milliseconds, "\u00d7"),
           baselineSubmission100->milliseconds >= 30.0 * submission100->milliseconds);
  if (sim100)
    target(out, "lumora-sim's peak memory for 100 years, under 100 MB", format(sim100->peakMB, " MB"),
           sim100->peakMB < 100.0);
  // Skipped when no page count was read. E.g. 1000 pages with 200 free gives 1000 / 800 = 1.25×,
  // and 1000 pages of 4096 bytes prints as 3.91 MB.
  if (auto file = closedFiles().find(kLongestCareer); file != closedFiles().end() && file->second.pages > 0) {
    const double ratio = double(file->second.pages) / double(file->second.pages - file->second.free);
    target(out,
           "the closed 100-year save at most 1.5\u00d7 its live bytes (" +
               format(double(file->second.pages * file->second.pageSize) / (1024.0 * 1024.0), " MB") + ")",
           format(ratio, "\u00d7"), ratio <= 1.5);
  }
}

double RatioReporter::millisecondsPer(benchmark::TimeUnit unit) {
  switch (unit) {
    case benchmark::kNanosecond:
      return 1e-6;
    case benchmark::kMicrosecond:
      return 1e-3;
    case benchmark::kMillisecond:
      return 1.0;
    case benchmark::kSecond:
      return 1e3;
  }
  // Reached only for a unit outside the switch.
  return 1.0;
}

std::string RatioReporter::format(double value, const char* unit) {
  char text[64];
  // Precision falls with magnitude: 3.14159 gives "3.14", 42.67 gives "42.7", 123.4 gives "123".
  std::snprintf(text, sizeof text, value < 10 ? "%.2f%s" : value < 100 ? "%.1f%s" : "%.0f%s", value, unit);
  return text;
}

const RatioReporter::Measure* RatioReporter::find(const std::string& name) const {
  auto found = measures_.find(name);
  // Callers take a null result as "not measured" and skip their line.
  return found == measures_.end() ? nullptr : &found->second;
}

void RatioReporter::pair(std::ostream& out, const std::string& label, const std::string& family,
                         const std::string& arg, bool memory, const std::string& variant) const {
  const Measure* ours = find(family + "/ours" + variant + "/" + arg);
  const Measure* baseline = find(family + "/baseline" + variant + "/" + arg);
  // A pair with either side unrecorded prints nothing.
  if (!ours || !baseline) return;
  const double a = memory ? ours->residentMB : ours->milliseconds;
  const double b = memory ? baseline->residentMB : baseline->milliseconds;
  const char* unit = memory ? " MB" : " ms";
  out << "  " << label << ": ours " << format(a, unit) << ", baseline " << format(b, unit) << ", ratio "
      << format(b / a, "\u00d7") << "\n";
}

void RatioReporter::target(std::ostream& out, const std::string& label, const std::string& value, bool met) {
  out << "  " << (met ? "PASS" : "MISS") << "  " << label << ": " << value << "\n";
}

}  // namespace lumora::career_bench
