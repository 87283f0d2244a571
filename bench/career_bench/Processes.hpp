#pragma once
// Part of career_bench, included by it alone: what is measured in processes of their own: memory, and the game on its screens.
#include "career_bench/OpenCareer.hpp"

namespace lumora::career_bench {

// ---- memory ---------------------------------------------------------------------------------

struct Memory {
  double residentBefore = 0;  // bytes
  double residentAfter = 0;
  double peak = 0;
};

double residentBytes() {
  std::ifstream statm("/proc/self/statm");
  long long size = 0, resident = 0;
  statm >> size >> resident;
  return double(resident) * double(sysconf(_SC_PAGESIZE));
}

// The process's own peak (VmHWM): getrusage's would count the parent's before the exec.
double peakResidentBytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) * 1024.0;
  }
  return 0;
}

// In the child process: opens a save as the game does and prints what the process holds.
int reportMemoryAfterOpening(Store store, const fs::path& path) {
  ConsoleCapture console;
  const double before = residentBytes();
  if (store == Store::Ours) {
    CareerSimulator sim(SimulatorOptions{benchSeed(), path});
    benchmark::DoNotOptimize(sim.game().allAuditionList.data());
    std::cout << before << ' ' << residentBytes() << ' ' << peakResidentBytes() << std::endl;
  } else {
    const std::unique_ptr<WholeFileGame> game = openWholeFile(path);
    benchmark::DoNotOptimize(game->allAuditionList.data());
    std::cout << before << ' ' << residentBytes() << ' ' << peakResidentBytes() << std::endl;
  }
  return 0;
}

// Runs a program (`arguments`, its path first) and gives its standard output; with `firstLineMs`,
// also the milliseconds from starting it to its first line of output.
std::string runChild(const std::vector<std::string>& arguments, double* firstLineMs = nullptr) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) throw std::runtime_error("pipe failed");
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    dup2(pipeEnds[1], STDOUT_FILENO);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(pipeEnds[1]);
  std::string output;
  char buffer[4096];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    output.append(buffer, std::size_t(n));
    if (firstLineMs && *firstLineMs == 0 && output.find('\n') != std::string::npos)
      *firstLineMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error(arguments.front() + " failed (status " + std::to_string(status) + ")");
  return output;
}

fs::path besideThisProgram(const std::string& name) {
  return fs::read_symlink("/proc/self/exe").parent_path() / name;
}

// A fresh process, so that nothing this one made is counted.
Memory memoryAfterOpening(Store store, const fs::path& path) {
  const std::string output =
      runChild({besideThisProgram("career_bench"), kMemoryChildFlag, storeName(store), path.string()});
  Memory memory;
  std::istringstream line(output);
  if (!(line >> memory.residentBefore >> memory.residentAfter >> memory.peak))
    throw std::runtime_error("the process opening the save failed");
  return memory;
}

// ---- the game on its screens, in a process of its own ----------------------------------------

constexpr const char* kScreensChildFlag = "--report-screens";

// What the screens' process measured: each registered screen's opening, median of three, and
// the process's peak once every screen has been open.
struct ScreensReport {
  std::vector<std::pair<std::string, double>> screenMs;  // slowest first
  std::vector<std::string> notShown;
  double peakBytes = 0;
};

ScreensReport& screensReport() {
  static ScreensReport report;
  return report;
}

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double millisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

#ifdef LUMORA_BENCH_SCREENS
// In the child: the game as the player starts it (offscreen), on the save in `folder`, launched
// once; then every registered screen is opened over the home screen, drawn and closed again,
// three times. (The launch is timed in processes of the game's own: see timeFirstLaunch.)
int reportScreens(const fs::path& folder, int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ConsoleCapture console;
  Application app(argc, argv);
  SessionOptions options;
  options.dataDirectory = folder;
  options.seed = benchSeed();
  auto session = std::make_unique<AppSession>(options);
  session->window().show();
  session->launch();
  console.clear();
  ScreenDriver driver(session->window());
  for (const std::string& name : session->storyboard().screenNames()) {
    std::vector<double> times;
    for (int round = 0; round < 3; ++round) {
      const auto start = std::chrono::steady_clock::now();
      if (!driver.show(name).empty()) break;
      driver.settleAnimations();
      benchmark::DoNotOptimize(session->window().grab());
      times.push_back(millisecondsSince(start));
      // Back to the home screen, an alert the screen raised included.
      while (driver.dismiss().empty()) {
      }
      console.clear();
    }
    if (times.empty()) {
      std::cout << "unshown " << name << std::endl;
    } else {
      std::cout << "screen " << name << ' ' << median(times) << std::endl;
    }
  }
  std::cout << "peak " << peakResidentBytes() << std::endl;
  return 0;
}
#endif

}  // namespace lumora::career_bench
