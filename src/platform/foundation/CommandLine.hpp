#pragma once

#include <charconv>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lumora {

// The command line of the game and of its tools, read one way. An option's value follows it
// ("--seed 5") or an equals sign ("--seed=5"); a value that is missing, empty or another option
// ("--data-dir --seed 5") is named as missing; a number outside its range is refused with the
// range; "--help" (or "-h") and "--version" are every program's. Each program declares its
// options in the order its help lists them.
class CommandLine {
 public:
  CommandLine(std::string program, std::string description);

  void flag(const std::string& name, const std::string& help, bool& target);
  // A value that is text: `what` names it in the error ("a folder", "a file").
  void text(const std::string& name, const std::string& valueName, const std::string& what,
            const std::string& help, std::optional<std::string>& target);
  template <class Number>
  void number(const std::string& name, const std::string& valueName, const std::string& help, Number lowest,
              Number highest, std::optional<Number>& target) {
    add(name, valueName, "a value", help, [=, &target](const std::string& value) -> std::string {
      Number parsed{};
      const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), parsed);
      if (ec != std::errc() || end != value.data() + value.size() || parsed < lowest || parsed > highest)
        return name + " takes a whole number from " + std::to_string(lowest) + " to " +
               std::to_string(highest) + ", not \"" + value + "\"";
      target = parsed;
      return {};
    });
  }
  // The one argument that is not an option ("-" included), such as a file to read.
  void operand(const std::string& valueName, const std::string& help, std::optional<std::string>& target);

  // Reads the arguments (without the program's name) into the targets. Returns what is wrong,
  // empty when nothing is; reading stops at the first fault.
  std::string read(const std::vector<std::string>& arguments);
  bool helpAsked() const { return help_; }
  bool versionAsked() const { return version_; }

  // "usage: PROGRAM [--a A] [--b] [FILE]", the description, then a line per option.
  std::string usage() const;

 private:
  struct Option {
    std::string name;
    std::string valueName;  // empty for a flag
    std::string what;       // what a missing value is called
    std::string help;
    std::function<std::string(const std::string&)> take;
  };
  void add(const std::string& name, const std::string& valueName, const std::string& what,
           const std::string& help, std::function<std::string(const std::string&)> take);

  std::string program_;
  std::string description_;
  std::vector<Option> options_;
  std::string operandName_;
  std::string operandHelp_;
  std::optional<std::string>* operand_ = nullptr;
  bool help_ = false;
  bool version_ = false;
};

// What every program prints (on standard error, then exits with 2) for a fault of its command
// line: its name and the fault, then its usage.
std::string commandLineFault(const std::string& program, const std::string& fault, const std::string& usage);

}  // namespace lumora
