/*
 * Turns a program's arguments into values for the caller's variables. Each declaration becomes an
 * Option whose take function parses a value and stores it in the caller's variable. read walks the
 * arguments once, matching "--name" or "--name=value" against the options and stopping at the
 * first fault, which it returns as text. usage builds the help from the same list, so options
 * appear in the order they were declared. The take functions hold references to their targets, so
 * those variables must still exist whenever read runs.
 */
#include "platform/foundation/CommandLine.hpp"

#include <utility>

namespace lumora {

namespace {

// The column where help text starts; a name too long to fit before it gets one space instead.
constexpr std::size_t kHelpColumn = 18;
// The widest a usage line may grow before its parts wrap onto a new indented line.
constexpr std::size_t kUsageWidth = 100;

// "-" names standard input, not an option.
bool isOption(const std::string& argument) {
  return argument.size() > 1 && argument[0] == '-';
}

// An option's value is the next argument unless that is another option; "-3" is a value.
bool takesAsValue(const std::string& argument) {
  // Example: in "--data-dir -h", "-h" is taken as the folder, while in "--data-dir --seed" nothing
  // is taken.
  return argument.rfind("--", 0) != 0;
}

}  // namespace

CommandLine::CommandLine(std::string program, std::string description)
    : program_(std::move(program)), description_(std::move(description)) {}

void CommandLine::add(const std::string& name, const std::string& valueName, const std::string& what,
                      const std::string& help, std::function<std::string(const std::string&)> take) {
  options_.push_back(Option{name, valueName, what, help, std::move(take)});
}

void CommandLine::flag(const std::string& name, const std::string& help, bool& target) {
  // A flag ignores its value and only sets its target; it never returns a fault.
  add(name, "", "", help, [&target](const std::string&) {
    target = true;
    return std::string();
  });
}

void CommandLine::text(const std::string& name, const std::string& valueName, const std::string& what,
                       const std::string& help, std::optional<std::string>& target) {
  add(name, valueName, what, help, [&target](const std::string& value) {
    target = value;
    return std::string();
  });
}

void CommandLine::operand(const std::string& valueName, const std::string& help,
                          std::optional<std::string>& target) {
  // A second call replaces the first: only one operand is ever read.
  operandName_ = valueName;
  operandHelp_ = help;
  operand_ = &target;
}

std::string CommandLine::read(const std::vector<std::string>& arguments) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // Help and version are noted and reading goes on, so a fault later on the line is still
    // reported.
    if (argument == "--help" || argument == "-h") {
      help_ = true;
      continue;
    }
    if (argument == "--version") {
      version_ = true;
      continue;
    }
    if (!isOption(argument)) {
      if (!operand_) return "unexpected argument \"" + argument + "\"";
      // A second non-option argument is refused, even when it is "-" or repeats the first.
      if (operand_->has_value())
        return "only one " + operandName_ + " is read, not also \"" + argument + "\"";
      *operand_ = argument;
      continue;
    }
    // The name is everything before the first '='. For example, "--seed=5" gives the name "--seed"
    // and the value "5", and "--seed" alone leaves `equals` at npos.
    const std::size_t equals = argument.find('=');
    const std::string name = argument.substr(0, equals);
    const Option* option = nullptr;
    for (const Option& candidate : options_)
      if (candidate.name == name) option = &candidate;
    if (!option) return "unknown option \"" + argument + "\"";
    if (option->valueName.empty()) {
      if (equals != std::string::npos) return name + " takes no value";
      option->take({});
      continue;
    }
    std::string value;
    // "--seed=" gives an empty value, and so does a missing or option-like next argument. Both
    // reach the "needs" fault below with the option's `what`.
    if (equals != std::string::npos)
      value = argument.substr(equals + 1);
    else if (i + 1 < arguments.size() && takesAsValue(arguments[i + 1]))
      value = arguments[++i];
    if (value.empty()) return name + " needs " + option->what;
    // take returns a non-empty message when it refuses the value, for instance a number out of
    // range. That message becomes read's result.
    if (std::string fault = option->take(value); !fault.empty()) return fault;
  }
  return {};
}

std::string CommandLine::usage() const {
  std::vector<std::string> parts;
  for (const Option& option : options_)
    parts.push_back("[" + option.name + (option.valueName.empty() ? "" : " " + option.valueName) + "]");
  parts.push_back("[--version]");
  if (operand_) parts.push_back("[" + operandName_ + "]");
  const std::string head = "usage: " + program_;
  std::string text = head;
  std::size_t width = head.size();
  for (const std::string& part : parts) {
    // Parts wrap onto a new line indented to the width of "usage: PROGRAM", so the parts line up
    // under the first one.
    if (width + 1 + part.size() > kUsageWidth) {
      text += "\n" + std::string(head.size(), ' ');
      width = head.size();
    }
    text += " " + part;
    width += 1 + part.size();
  }
  text += "\n";
  if (!description_.empty()) text += description_ + "\n";
  auto line = [&text](const std::string& left, const std::string& help) {
    std::string entry = "  " + left;
    // For example, "  --seed N" is 10 characters, so it gets 8 spaces and its help starts at
    // column 18.
    entry += entry.size() < kHelpColumn ? std::string(kHelpColumn - entry.size(), ' ') : " ";
    // A help of several lines continues under its first.
    for (const char c : help) entry += c == '\n' ? "\n" + std::string(kHelpColumn, ' ') : std::string(1, c);
    text += entry + "\n";
  };
  // The operand is listed first, then the options in declaration order, then the two entries every
  // program has.
  if (operand_) line(operandName_, operandHelp_);
  for (const Option& option : options_)
    line(option.name + (option.valueName.empty() ? "" : " " + option.valueName), option.help);
  line("--help", "show this help");
  line("--version", "show the version");
  return text;
}

std::string commandLineFault(const std::string& program, const std::string& fault, const std::string& usage) {
  return program + ": " + fault + "\n" + usage;
}

}  // namespace lumora
