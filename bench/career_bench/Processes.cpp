/*
 * Runs measurements in processes of their own. runChild forks and execs a program, reads its
 * standard output through a pipe and can time its first line. memoryAfterOpening uses it to rerun
 * this same program with kMemoryChildFlag; on that side, reportMemoryAfterOpening opens a save and
 * prints three byte counts on one line, which the parent parses. Measuring in a fresh process
 * keeps the parent's own allocations out of the figures.
 */
#include "career_bench/Processes.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "career_bench/Saves.hpp"
#include "state/Game.hpp"

namespace lumora::career_bench {

std::string runChild(const std::vector<std::string>& arguments, double* firstLineMs) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) throw std::runtime_error("pipe failed");
  // The clock starts before fork, so firstLineMs includes process creation and exec.
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    // Both pipe ends are closed after stdout is redirected, so the parent sees end of file once
    // the child exits.
    dup2(pipeEnds[1], STDOUT_FILENO);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // Reached only when execv fails; status 127 makes the parent throw at the status check, and
    // _exit skips the copied process's exit handlers and buffer flushes.
    _exit(127);
  }
  // Without closing its own write end the parent's read would never return 0.
  close(pipeEnds[1]);
  std::string output;
  char buffer[4096];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    output.append(buffer, std::size_t(n));
    // Only the first newline sets the time, and only when the caller passed *firstLineMs as 0; it
    // is taken when the chunk holding that newline arrives.
    if (firstLineMs && *firstLineMs == 0 && output.find('\n') != std::string::npos)
      *firstLineMs =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  close(pipeEnds[0]);
  int status = 0;
  // A child killed by a signal or exiting nonzero, including 127 from a failed exec, throws.
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error(arguments.front() + " failed (status " + std::to_string(status) + ")");
  return output;
}

fs::path besideThisProgram(const std::string& name) {
  return fs::read_symlink("/proc/self/exe").parent_path() / name;
}

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  // E.g. {3, 1, 2, 4} sorts to 1, 2, 3, 4; middle is 2, and an even count averages 2 and 3 to 2.5.
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double millisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// getrusage's peak would count the parent's before the exec.
double peakResidentBytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The line reads like "VmHWM:   12345 kB"; stod skips the spaces and stops at " kB", and kB
    // times 1024 gives bytes.
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) * 1024.0;
  }
  return 0;
}

// ---- memory ---------------------------------------------------------------------------------

namespace {

double residentBytes() {
  std::ifstream statm("/proc/self/statm");
  long long size = 0, resident = 0;
  // statm's second field is the resident page count, turned into bytes by the page size.
  statm >> size >> resident;
  return double(resident) * double(sysconf(_SC_PAGESIZE));
}

}  // namespace

int reportMemoryAfterOpening(Store store, const fs::path& path) {
  ConsoleCapture console;
  const double before = residentBytes();
  if (store == Store::Ours) {
    CareerSimulator sim(SimulatorOptions{benchSeed(), path});
    benchmark::DoNotOptimize(sim.game().allAuditionList.data());
    // Printed while the simulator is still open, in the order before, after, peak that
    // memoryAfterOpening reads back.
    std::cout << before << ' ' << residentBytes() << ' ' << peakResidentBytes() << std::endl;
  } else {
    const std::unique_ptr<WholeFileGame> game = openWholeFile(path);
    benchmark::DoNotOptimize(game->allAuditionList.data());
    std::cout << before << ' ' << residentBytes() << ' ' << peakResidentBytes() << std::endl;
  }
  return 0;
}

Memory memoryAfterOpening(Store store, const fs::path& path) {
  const std::string output =
      runChild({besideThisProgram("career_bench"), kMemoryChildFlag, storeName(store), path.string()});
  Memory memory;
  std::istringstream line(output);
  // Any of the three numbers missing from the output throws.
  if (!(line >> memory.residentBefore >> memory.residentAfter >> memory.peak))
    throw std::runtime_error("the process opening the save failed");
  return memory;
}

}  // namespace lumora::career_bench
