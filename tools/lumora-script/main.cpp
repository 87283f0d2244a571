// lumora-script: runs a scenario (one command a line) on the real screens, offscreen, and
// prints one JSON object per output line.
#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "GameAccess.hpp"
#include "Json.hpp"
#include "Monkey.hpp"
#include "PlistJson.hpp"
#include "actions/ActionAudit.hpp"
#include "app/AppSession.hpp"
#include "catalogue/ActionCatalogue.hpp"
#include "platform/foundation/CommandLine.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/foundation/Formatting.hpp"
#include "platform/foundation/KeyValueStore.hpp"
#include "platform/uikit/Application.hpp"
#include "platform/uikit/Outlets.hpp"
#include "platform/uikit/ScreenDriver.hpp"
#include "platform/uikit/ViewController.hpp"
#include "sim/CareerSimulator.hpp"
#include "sim/ScreenSelections.hpp"

#ifndef LUMORA_VERSION
// The version --version prints when the build defines none.
#define LUMORA_VERSION "0"
#endif

namespace {

using lumora::script::dumpJson;
using lumora::script::Json;
using lumora::script::jsonInteger;
using lumora::script::jsonToPlist;
using lumora::script::parseJson;
using lumora::script::plistToJson;

// A bad line's message; main catches it, prints it with the line's number and exits with 1. It is
// not a std::exception, so toInt's catch does not swallow it.
struct ScriptError {
  std::string message;
};

// Splits on blanks: "tap  okButton" gives "tap" and "okButton".
std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// The text after the first `count` words, as written (for typed text and titles).
std::string restAfter(const std::string& line, int count) {
  // For "type nameField  Zoë O'Neil" and a count of 2, both words and the blanks after them are
  // skipped, leaving "Zoë O'Neil"; trailing blanks stay. With fewer than `count` words it returns
  // "".
  std::size_t pos = 0;
  for (int i = 0; i < count; ++i) {
    pos = line.find_first_not_of(" \t", pos);
    pos = line.find_first_of(" \t", pos);
    if (pos == std::string::npos) return {};
  }
  pos = line.find_first_not_of(" \t", pos);
  return pos == std::string::npos ? std::string() : line.substr(pos);
}

// The whole text must be used: "12" gives 12, "12x" and "99999999999" (out of range) become a
// ScriptError naming `what`.
int toInt(const std::string& text, const std::string& what) {
  try {
    std::size_t used = 0;
    const int value = std::stoi(text, &used);
    if (used == text.size()) return value;
  } catch (const std::exception&) {
  }
  throw ScriptError{what + " must be a whole number, not \"" + text + "\""};
}

// Holds one game session, made on first use, so seed, locale, set and career can run before it
// exists. Lines run in order through run; idle runs between them.
class Runner {
 public:
  explicit Runner(lumora::SessionOptions options) : options_(std::move(options)) {}

  void run(const std::string& line) {
    auto w = words(line);
    // A word in the line guarantees w[0] is non-empty. A comment is a line whose first word starts
    // with '#'.
    if (w.empty() || w[0][0] == '#') return;
    const std::string& cmd = w[0];
    // `n` counts the words after the command.
    auto need = [&](std::size_t n, const char* usage) {
      if (w.size() < n + 1) throw ScriptError{std::string("usage: ") + usage};
    };
    if (cmd == "seed") {
      need(1, "seed N");
      // Before the session exists, the seed waits for session() to put it in the options;
      // afterwards the running session is reseeded.
      seed_ = std::stoull(w[1]);
      if (session_) session_->reseed(*seed_);
      ok(cmd);
    } else if (cmd == "locale") {
      need(1, "locale NAME");
      lumora::setCurrentLocale(w[1]);
      ok(cmd);
    } else if (cmd == "launch") {
      auto& s = session();
      // A second launch only settles the screens.
      if (!s.launched()) s.launch();
      driver().settle();
      ok(cmd);
    } else if (cmd == "store") {
      need(1, "store KEY");
      auto value = session().store().valueForKey(w[1]);
      // A key the store lacks prints a null value.
      print(Json{{"cmd", "store"}, {"key", w[1]}, {"value", value ? plistToJson(*value) : Json()}});
    } else if (cmd == "set") {
      need(2, "set KEY VALUE");
      std::string why;
      // VALUE is the rest of the line as written, so JSON with spaces, such as a string or an
      // array, can be given.
      const auto value = parseJson(restAfter(line, 2), &why);
      if (!value) throw ScriptError{"VALUE must be JSON: " + why};
      // The write runs inside the window's runAction, as act runs catalogue actions; its result
      // comes back through `why`.
      session().window().runAction([&] { why = lumora::script::setScalar(game(), w[1], *value); });
      if (!why.empty()) throw ScriptError{why};
      ok(cmd);
    } else if (cmd == "set-list") {
      need(2, "set-list KEY JSON");
      std::string why;
      const auto json = parseJson(restAfter(line, 2), &why);
      if (!json) throw ScriptError{"JSON must be JSON: " + why};
      // Converting to the stored form first refuses a null or a bad date before the game is
      // touched.
      const auto records = jsonToPlist(*json, why);
      if (!records) throw ScriptError{why};
      session().window().runAction([&] { why = lumora::script::setRecordList(game(), w[1], *records); });
      if (!why.empty()) throw ScriptError{why};
      ok(cmd);
    } else if (cmd == "selection") {
      need(2, "selection NAME VALUE");
      std::string why;
      const auto value = parseJson(restAfter(line, 2), &why);
      if (!value) throw ScriptError{"VALUE must be JSON: " + why};
      const auto stored = jsonToPlist(*value, why);
      if (!stored) throw ScriptError{why};
      // Unlike set, this write is not wrapped in runAction.
      why = lumora::script::setSelection(game(), w[1], *stored);
      if (!why.empty()) throw ScriptError{why};
      ok(cmd);
    } else if (cmd == "select-content") {
      requireLaunch(cmd);
      if (w.size() > 1) {
        // Whether a player opens the screen on this save: the screenshots leave out one that none does.
        const lumora::ScreenRecord record = lumora::pointSelectionsAtContent(game(), w[1]);
        print(Json{{"cmd", cmd}, {"ok", true}, {"screen", w[1]}, {"opens", record.opens}});
      } else {
        lumora::pointSelectionsAtContent(game());
        ok(cmd);
      }
    } else if (cmd == "career") {
      need(1, "career YEARS");
      career(toInt(w[1], "YEARS"));
      ok(cmd);
    } else if (cmd == "expect") {
      need(3, "expect KEY OP VALUE");
      requireLaunch(cmd);
      std::string why;
      const auto value = parseJson(restAfter(line, 3), &why);
      if (!value) throw ScriptError{"VALUE must be JSON: " + why};
      check(lumora::script::expectScalar(game(), w[1], w[2], *value));
      ok(cmd);
    } else if (cmd == "expect-ran") {
      // The action name is the rest of the line, so it may hold spaces; it must be in the
      // catalogue, so a misspelt name fails instead of counting 0.
      need(2, "expect-ran TIMES ACTION");
      const int times = toInt(w[1], "TIMES");
      const std::string name = restAfter(line, 2);
      if (!lumora::findAction(name)) throw ScriptError{"no action \"" + name + "\" in the catalogue"};
      const auto ran = actionsRan_.find(name);
      // actionsRan_ counts only the runs whose outcome had a verdict.
      const std::int64_t count = ran == actionsRan_.end() ? 0 : ran->second;
      if (count < times)
        throw ScriptError{name + " ran " + std::to_string(count) + " times, not at least " +
                          std::to_string(times)};
      ok(cmd);
    } else if (cmd == "state") {
      need(1, "state KEY...");
      requireLaunch(cmd);
      Json values = Json::object();
      // One unknown key fails the whole line before anything is printed.
      for (std::size_t i = 1; i < w.size(); ++i) {
        auto value = lumora::script::scalarValue(game(), w[i]);
        if (!value) throw ScriptError{"unknown game-state key \"" + w[i] + "\""};
        values[w[i]] = std::move(*value);
      }
      print(Json{{"cmd", "state"}, {"values", values}});
    } else if (cmd == "list") {
      need(1, "list NAME");
      requireLaunch(cmd);
      auto list = lumora::script::recordList(game(), w[1]);
      if (!list) throw ScriptError{"unknown record list \"" + w[1] + "\""};
      print(Json{{"cmd", "list"}, {"name", w[1]}, {"value", plistToJson(*list)}});
    } else if (cmd == "show") {
      need(1, "show CLASS");
      check(driver().show(w[1]));
      ok(cmd);
    } else if (cmd == "screen") {
      screen();
    } else if (cmd == "screens") {
      Json names = Json::array();
      for (const auto& name : session().storyboard().screenNames()) names.emplace_back(name);
      print(Json{{"cmd", "screens"}, {"names", names}});
    } else if (cmd == "tap") {
      need(1, "tap OUTLET");
      check(driver().tap(w[1]));
      ok(cmd);
    } else if (cmd == "tap-row") {
      need(2, "tap-row OUTLET ROW [SECTION]");
      // SECTION defaults to 0.
      check(driver().tapRow(w[1], toInt(w[2], "ROW"), w.size() > 3 ? toInt(w[3], "SECTION") : 0));
      ok(cmd);
    } else if (cmd == "row") {
      need(2, "row OUTLET ROW [SECTION]");
      std::vector<std::string> texts;
      // readRow fills `texts` with what the row shows.
      check(driver().readRow(w[1], toInt(w[2], "ROW"), w.size() > 3 ? toInt(w[3], "SECTION") : 0, texts));
      Json shown = Json::array();
      for (const auto& text : texts) shown.emplace_back(text);
      print(Json{{"cmd", cmd}, {"texts", shown}});
    } else if (cmd == "tap-cell") {
      need(3, "tap-cell TABLE ROW OUTLET [SECTION]");
      check(driver().tapCell(w[1], toInt(w[2], "ROW"), w[3], w.size() > 4 ? toInt(w[4], "SECTION") : 0));
      ok(cmd);
    } else if (cmd == "type") {
      need(1, "type OUTLET TEXT");
      // need(1) lets TEXT be absent, in which case the empty text is typed.
      check(driver().type(w[1], restAfter(line, 2)));
      ok(cmd);
    } else if (cmd == "scroll") {
      need(2, "scroll OUTLET DY");
      check(driver().scroll(w[1], toInt(w[2], "DY")));
      ok(cmd);
    } else if (cmd == "select") {
      need(2, "select OUTLET INDEX");
      check(driver().select(w[1], toInt(w[2], "INDEX")));
      ok(cmd);
    } else if (cmd == "swipe") {
      need(1, "swipe left|right");
      using D = lumora::SwipeGestureRecognizer::Direction;
      if (w[1] != "left" && w[1] != "right")
        throw ScriptError{"swipe goes left or right, not \"" + w[1] + "\""};
      check(driver().swipe(w[1] == "left" ? D::Left : D::Right));
      ok(cmd);
    } else if (cmd == "tab") {
      need(1, "tab TITLE");
      // A tab's title is the rest of the line, so titles with spaces work.
      check(driver().selectTab(restAfter(line, 1)));
      ok(cmd);
    } else if (cmd == "dismiss") {
      check(driver().dismiss());
      ok(cmd);
    } else if (cmd == "alert") {
      const lumora::AlertController* alert = session().window().presentedAlert();
      if (!alert) {
        print(Json{{"cmd", "alert"}, {"alert", Json()}});
      } else {
        Json actions = Json::array();
        for (const auto& a : alert->actions) actions.emplace_back(a.title);
        print(Json{
            {"cmd", "alert"},
            {"alert", Json{{"title", alert->title}, {"message", alert->message}, {"actions", actions}}}});
      }
    } else if (cmd == "answer") {
      need(1, "answer TITLE");
      check(driver().answer(restAfter(line, 1)));
      ok(cmd);
    } else if (cmd == "advance") {
      need(1, "advance SECONDS");
      double seconds = 0;
      try {
        seconds = std::stod(w[1]);
      } catch (const std::exception&) {
        throw ScriptError{"SECONDS must be a number, not \"" + w[1] + "\""};
      }
      // Written as a negation so NaN ("nan" parses) is refused as well as negative values.
      if (!(seconds >= 0)) throw ScriptError{"SECONDS must not be negative"};
      // Only the session's manual clock moves; settling afterwards lets the screens catch up with
      // the new time.
      session().manualClock()->advance(seconds);
      driver().settle();
      ok(cmd);
    } else if (cmd == "screenshot") {
      need(1, "screenshot FILE.png");
      // The file name is the rest of the line, so it may hold spaces.
      if (!driver().screenshot().save(QString::fromStdString(restAfter(line, 1)), "PNG"))
        throw ScriptError{"cannot write the screenshot to " + restAfter(line, 1)};
      ok(cmd);
    } else if (cmd == "monkey") {
      need(1, "monkey STEPS [long]");
      requireLaunch(cmd);
      // The only word allowed after STEPS is "long".
      if (w.size() > 2 && w[2] != "long") throw ScriptError{"usage: monkey STEPS [long]"};
      monkey(toInt(w[1], "STEPS"), w.size() > 2);
    } else if (cmd == "act") {
      need(1, "act NAME[<TAB>CHOICE]");
      requireLaunch(cmd);
      act(restAfter(line, 1));
    } else if (cmd == "actions") {
      Json ran = Json::object();
      for (const auto& [name, count] : actionsRan_) ran[name] = count;
      print(Json{{"cmd", "actions"}, {"ran", ran}});
    } else if (cmd == "log") {
      Json lines = Json::array();
      for (const auto& l : console_.lines()) lines.emplace_back(l);
      print(Json{{"cmd", "log"}, {"lines", lines}});
    } else {
      throw ScriptError{"unknown command \"" + cmd + "\""};
    }
    // Failures queued during the command by the storyboard's handler or the action audit fail the
    // line, reporting the first and dropping the rest.
    if (!failures_.empty()) {
      std::string first = failures_.front();
      failures_.clear();
      throw ScriptError{first};
    }
  }

  // Between two lines the driver waits as the game waits on its player: the game's idle step
  // runs then (the checkpoint a week's end asked for).
  void idle() {
    // Before launch there is no idle step to run.
    if (session_ && session_->launched()) session_->idle();
  }

 private:
  // Makes the session on first use, with the seed given so far. URLs are not launched and the
  // photo picker shows no file dialog. The storyboard's failures and the audit's findings are
  // queued in failures_ for run to report after the line.
  lumora::AppSession& session() {
    if (!session_) {
      if (seed_) options_.seed = seed_;
      session_ = std::make_unique<lumora::AppSession>(options_);
      session_->services().urls.setLaunchesForReal(false);
      session_->services().photos.setUsesFileDialog(false);
      session_->storyboard().setFailureHandler([this](const std::string& m) { failures_.push_back(m); });
      session_->window().show();
      // The driver is made after the window is shown; driver() relies on this call having made it.
      driver_ = std::make_unique<lumora::ScreenDriver>(session_->window());
      // A write outside a catalogued action, or an action not catalogued, fails the line.
      audit_ = std::make_unique<lumora::ActionAudit>(*session_->game());
      lumora::observeActions(*session_->game(),
                             [this](const lumora::ActionEntry& entry, const lumora::ActionChoice&,
                                    const lumora::ActionOutcome& outcome) {
                               if (outcome.verdict) ++actionsRan_[entry.name];
                             });
      // Called with true as an input begins and false as it ends; the audit spans that input, and
      // its findings name the screen that was on top when it began.
      driver_->watchInputs([this](bool started) {
        lumora::ViewController* top = session_->window().topScreen();
        if (started) {
          auditedScreen_ = top ? top->className() : std::string("no screen");
          audit_->begin();
        } else if (const std::string found = lumora::findingsText(audit_->end()); !found.empty()) {
          failures_.push_back(auditedScreen_ + " " + found);
        }
      });
    }
    return *session_;
  }
  lumora::Game& game() { return *session().game(); }
  // session() makes driver_ on first use, so this is never null.
  lumora::ScreenDriver& driver() {
    session();
    return *driver_;
  }
  // The game's state is only the player's once the save is loaded.
  void requireLaunch(const std::string& cmd) {
    if (!session_ || !session_->launched())
      throw ScriptError{cmd + " reads the launched game: launch first (set and set-list may come before)"};
  }
  void check(const std::string& error) {
    if (!error.empty()) throw ScriptError{error};
  }
  void ok(const std::string& cmd) { print(Json{{"cmd", cmd}, {"ok", true}}); }
  // Each line is flushed at once so a reader sees every result even when a later line ends the
  // run.
  void print(const Json& json) { std::cout << dumpJson(json) << '\n' << std::flush; }

  void screen() {
    // Animations run to their end first, so the texts and states read are the settled ones.
    driver().settleAnimations();
    lumora::ViewController* top = session().window().topScreen();
    if (!top) throw ScriptError{"no screen is shown (launch or show first)"};
    Json outlets = Json::object();
    for (QWidget* widget : lumora::outletsOf(*top)) {
      const std::string kind = lumora::outletKind(widget);
      Json entry{{"kind", kind},
                 {"text", lumora::outletText(widget)},
                 {"hidden", lumora::outletHidden(widget, *top)},
                 {"enabled", widget->isEnabled()}};
      if (kind == "table" || kind == "collection") {
        // The rows in view; a long list also says how many it has, the rest a scroll away.
        Json rows = Json::array();
        for (const auto& row : lumora::outletRowsInView(widget)) rows.emplace_back(row);
        const int count = lumora::outletRowCount(widget);
        // With 12 rows in view of 300, rowCount 300 is added; when all rows are in view it is left
        // out.
        const bool all = std::int64_t(rows.size()) == count;
        entry["rows"] = rows;
        if (!all) entry["rowCount"] = std::int64_t(count);
      }
      outlets[widget->objectName().toStdString()] = entry;
    }
    print(Json{{"cmd", "screen"}, {"class", top->className()}, {"outlets", outlets}});
  }

  // Runs an action of the catalogue as the screens would, its choice written as the
  // simulator's log writes it, then lets the screens answer its posts.
  void act(const std::string& rest) {
    // The name ends at the first tab (trailing spaces removed); without a tab, the choice decodes
    // from the empty text.
    const std::size_t tab = rest.find('\t');
    std::string name = rest.substr(0, tab);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    const lumora::ActionEntry* entry = lumora::findAction(name);
    if (!entry) throw ScriptError{"no action \"" + name + "\" in the catalogue"};
    const auto choice = lumora::fromLogField(tab == std::string::npos ? std::string() : rest.substr(tab + 1));
    if (!choice) throw ScriptError{"CHOICE has an escape other than \\\\, \\n, \\r or \\t"};
    lumora::ActionOutcome outcome;
    session().window().runAction([&] { outcome = lumora::runAction(game(), *entry, *choice, nullptr); });
    driver().settle();
    // A refused action reports ran false, with the refusal's title when it has one.
    Json out{{"cmd", "act"}, {"ran", bool(outcome.verdict)}};
    if (!outcome.verdict && !outcome.verdict.title.empty()) out["title"] = outcome.verdict.title;
    print(out);
  }

  // Plays the simulated player's career for `years` into the save the game launches on, seeded by
  // seed: a long save without a hand-made file.
  void career(int years) {
    // The simulator plays 52 weeks a year, e.g. 156 weeks for 3; the product is taken in 64 bits.
    // Without a seed it uses 1.
    if (years < 1) throw ScriptError{"YEARS must be at least 1"};
    if (session_ && session_->launched()) throw ScriptError{"career plays before launch"};
    lumora::CareerSimulator sim(lumora::SimulatorOptions{.seed = seed_.value_or(1)});
    while (sim.weeksPlayed() < std::int64_t{years} * 52) sim.playWeek();
    // Copying into the store creates the session if needed, so the launch that follows opens this
    // save.
    lumora::copyStore(sim.store(), session().store());
  }

  // Random taps on the screens, the game's invariants checked after each (the full ones every
  // so often and at the end); a failure names the step, the screen and the tap.
  void monkey(int steps, bool longCareer) {
    if (steps < 0) throw ScriptError{"STEPS must not be negative"};
    // The count of set-aside values at the start is handed to every full check.
    const std::size_t asideAtOpen = session().store().setAsideValues().size();
    lumora::script::MonkeyHooks hooks;
    // Each step is one second of game time, then the idle step.
    hooks.passTime = [this] {
      session().manualClock()->advance(1.0);
      idle();
    };
    hooks.check = [&](bool full) {
      // Failures queued by the audit or the storyboard are raised before the invariants are
      // checked, as the step's failure.
      if (!failures_.empty()) {
        const std::string first = failures_.front();
        failures_.clear();
        throw lumora::InvariantBroken(first);
      }
      if (full)
        lumora::checkFullInvariants(game(), session().store(), asideAtOpen);
      else
        lumora::checkScalarInvariants(game());
    };
    lumora::script::MonkeyReport report;
    try {
      // Without a seed the monkey draws from seed 1.
      report = lumora::script::runMonkey(
          session().window(), driver(), seed_.value_or(1), steps, hooks,
          longCareer ? lumora::script::kLongCareerLeftAlone : std::set<std::string>{});
    } catch (const lumora::script::MonkeyFailure& failure) {
      throw ScriptError{failure.what()};
    }
    // What it tapped goes to the error output, for a person: a tally any change to a screen moves,
    // which a scenario checks with expect and expect-ran instead.
    std::string taps;
    for (const auto& [kind, count] : report.taps) taps += " " + kind + " " + std::to_string(count);
    std::fprintf(stderr, "lumora-script: monkey: %d steps on %zu screens; taps:%s\n", report.steps,
                 report.screens.size(), taps.c_str());
    // Only the step count goes to standard output, so a scenario's output stays fixed when screens
    // change.
    print(Json{{"cmd", "monkey"}, {"steps", report.steps}});
  }

  lumora::SessionOptions options_;
  // Unset until a seed line; the session keeps its default seed, and career and monkey use 1.
  std::optional<std::uint64_t> seed_;
  // Collects the console lines that the log command prints.
  lumora::ConsoleCapture console_;
  std::unique_ptr<lumora::AppSession> session_;
  std::unique_ptr<lumora::ScreenDriver> driver_;
  std::unique_ptr<lumora::ActionAudit> audit_;
  std::map<std::string, std::int64_t> actionsRan_;  // every action the session ran, by name
  // The top screen's class when the current input began, prefixed to the audit's findings.
  std::string auditedScreen_;
  // Filled by the storyboard's failure handler and by the audit; emptied when a line or a monkey
  // check reports them.
  std::vector<std::string> failures_;
};

// The driver's command line, as its help lists it.
struct ScriptCommandLine {
  ScriptCommandLine()
      : line("lumora-script",
             "Runs a scenario (a file, or standard input) on the game's screens offscreen, with a\n"
             "fresh in-memory save unless --data-dir is given. One command a line, # comments:\n"
             "  seed N | locale NAME | launch | set KEY VALUE | set-list KEY JSON | selection NAME VALUE\n"
             "  select-content [CLASS] |"
             "  state KEY... | store KEY | list NAME | screens | show CLASS | screen | tap OUTLET\n"
             "  tap-row OUTLET ROW [SECTION] | row OUTLET ROW [SECTION] | tap-cell TABLE ROW OUTLET "
             "[SECTION]\n"
             "  type OUTLET TEXT | select OUTLET INDEX | scroll OUTLET DY\n"
             "  swipe left|right | tab TITLE | dismiss | alert | answer TITLE | advance SECONDS\n"
             "  screenshot FILE.png | log | monkey STEPS [long] | actions | act NAME[<TAB>CHOICE]\n"
             "  career YEARS | expect KEY OP VALUE | expect-ran TIMES ACTION\n"
             "set-list takes the records in the shape list prints (a field left out keeps its default);\n"
             "selection sets selectedFilmId, selectedCastId and every other selection variable (JSON);\n"
             "set takes every key of the game state, the in-memory ones too; state and list answer only\n"
             "after launch. screen lists a table's rows in view (with rowCount when some are out of\n"
             "view); row scrolls one into view and reads it. screen and screenshot first run every\n"
             "animation to its end on the game clock (advance moves that clock). monkey taps at random,\n"
             "seeded by seed (1 without one), among what the screen offers, a second apart, and stops at\n"
             "the first broken invariant of the game; long never restarts the life. Its taps are tallied\n"
             "on the error output. actions counts every action that ran since the start.\n"
             "career plays the simulated player YEARS years (seeded by seed) into the save, before launch.\n"
             "expect checks a game-state value (OP: == != < <= > >=), expect-ran that an action ran\n"
             "at least TIMES times since the start; either stops the scenario when it fails.\n"
             "select-content points every selection at records the save holds (after launch), and\n"
             "with CLASS those that screen reads at a record the game would open it on (opens is\n"
             "false where the save holds none: no player opens that screen on it).\n"
             "act runs a catalogue action by name, its choice escaped as lumora-sim --log writes it.\n"
             "A write outside a catalogued action, or an action not catalogued, fails the line.\n"
             "Prints one JSON object per line; stops with a non-zero exit at the first bad line.") {
    // An absent operand or "-" means standard input.
    line.operand("SCENARIO", "the scenario's file; standard input when none or \"-\"", scenario);
    line.text("--data-dir", "DIR", "a folder", "keep the save on disk in DIR instead of in memory",
              dataDirectory);
  }
  lumora::CommandLine line;
  std::optional<std::string> scenario;
  std::optional<std::string> dataDirectory;
};

}  // namespace

int main(int argc, char** argv) {
  lumora::SessionOptions options;
  // Every scenario runs on the manual clock that advance and the monkey move.
  options.manualClock = true;
  ScriptCommandLine command;
  if (const std::string fault = command.line.read(std::vector<std::string>(argv + 1, argv + argc));
      !fault.empty()) {
    std::fputs(lumora::commandLineFault("lumora-script", fault, command.line.usage()).c_str(), stderr);
    // A bad command line exits with 2, as does an unreadable scenario; a bad scenario line exits
    // with 1.
    return 2;
  }
  if (command.line.helpAsked()) {
    std::fputs(command.line.usage().c_str(), stdout);
    return 0;
  }
  if (command.line.versionAsked()) {
    std::printf("lumora-script %s\n", LUMORA_VERSION);
    return 0;
  }
  if (command.dataDirectory) options.dataDirectory = std::filesystem::path(*command.dataDirectory);
  const std::string scenarioPath = command.scenario.value_or("");
  std::ifstream file;
  if (!scenarioPath.empty() && scenarioPath != "-") {
    file.open(scenarioPath);
    if (!file) {
      std::fprintf(stderr, "lumora-script: cannot read the scenario %s\n", scenarioPath.c_str());
      return 2;
    }
  }
  std::istream& in = file.is_open() ? static_cast<std::istream&>(file) : std::cin;

  // Offscreen unless the environment already picks a platform.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  lumora::Application app(argc, argv);
  // Set after the application is made, so numbers parse and print with a dot whatever the
  // environment's locale.
  std::setlocale(LC_NUMERIC, "C");
  lumora::setCurrentLocale("en_US");

  Runner runner(options);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    // A carriage return is dropped so files with CRLF endings read the same.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    try {
      runner.run(line);
      // The idle step runs only after a line that succeeded.
      runner.idle();
    } catch (const ScriptError& error) {
      // The first bad line ends the run, after the line's number, its text and the reason.
      std::fprintf(stderr, "lumora-script: line %d: %s: %s\n", number, line.c_str(), error.message.c_str());
      return 1;
    } catch (const lumora::StoreError& error) {
      std::fprintf(stderr, "lumora-script: line %d: %s\n", number, error.what());
      return 1;
    }
  }
  return 0;
}
