/*
 * Shows the leaderboard sheet and answers score queries from the save. makeSheet builds a view
 * controller that keeps a reference back to this Leaderboards, so the Leaderboards must outlive
 * the sheet. When the view loads, it lists every known board, the requested one first, with the
 * local best read through bestScore from the key that storeKey gives. reportScore only records the
 * report in memory and answers at once.
 */
#include "platform/services/Leaderboards.hpp"

#include <QVBoxLayout>

#include "platform/foundation/KeyValueStore.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/ViewController.hpp"
#include "theme/Theme.hpp"

namespace lumora {

namespace {
class LeaderboardViewController : public ViewController {
 public:
  LeaderboardViewController(Leaderboards& boards, std::string first, Leaderboards::ScoreText scoreText,
                            std::function<void(ViewController&)> didFinish)
      : boards_(boards),
        first_(std::move(first)),
        scoreText_(std::move(scoreText)),
        didFinish_(std::move(didFinish)) {}

  void loadView() override {
    setBackgroundColor(toQColor(palette::groupedBackground));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 24, 20, 24);
    layout->setSpacing(10);
    auto* title = outlet(new Label("🏆 Leaderboards 🏆", this), "titleLabel");
    title->setFont(uiFont(boldFontName(), TextSize::LargeTitle));
    title->setAlignment(Qt::AlignHCenter);
    layout->addWidget(title);
    auto boards = Leaderboards::knownBoards();
    // This works on a copy, since `auto` drops the reference, so the shared static list keeps its
    // order. The board whose id equals first_ moves to the front and the rest keep their order:
    // first_ "BESTRETURNMULTIPLE" gives Best Return Multiple, Highest Net Worth, Most Bankable
    // Star. An unknown id leaves the list as it is.
    std::stable_partition(boards.begin(), boards.end(), [&](const auto& b) { return b.first == first_; });
    int index = 0;
    for (const auto& [id, name] : boards) {
      const auto best = boards_.bestScore(id);
      // Rows 0 and 1 get their own outlet names and any later row is named scoreLabel3, which
      // gives one name per row for three boards.
      auto* row = outlet(new Label(this), index == 0   ? "scoreLabel1"
                                          : index == 1 ? "scoreLabel2"
                                                       : "scoreLabel3");
      row->setNumberOfLines(0);
      // With no stored best the row says "no score yet"; otherwise the caller's scoreText_ formats
      // the number for that board.
      row->setText(name + "\n" + boards_.localPlayerName() + ": " +
                   (best ? scoreText_(id, *best) : "no score yet"));
      row->setFont(uiFont(index == 0 ? kDemiBold : kMedium, TextSize::Headline));
      row->setMinimumHeight(56);
      layout->addWidget(row);
      ++index;
    }
    layout->addStretch(1);
    auto* done = outlet(new Button("Done", this), "doneButton");
    done->setMinimumHeight(44);
    // With no didFinish_ the sheet dismisses itself; with one, closing is left to that callback.
    done->onTap([this] {
      if (didFinish_)
        didFinish_(*this);
      else
        dismiss();
    });
    layout->addWidget(done);
  }

 private:
  Leaderboards& boards_;
  std::string first_;
  Leaderboards::ScoreText scoreText_;
  std::function<void(ViewController&)> didFinish_;
};
}  // namespace

const std::vector<std::pair<std::string, std::string>>& Leaderboards::knownBoards() {
  static const std::vector<std::pair<std::string, std::string>> kBoards{
      {"HIGHESTNET", "Highest Net Worth"},
      {"MOSTBANKABLE", "Most Bankable Star"},
      {"BESTRETURNMULTIPLE", "Best Return Multiple"},
  };
  return kBoards;
}

void Leaderboards::reportScore(const std::string& leaderboardId, std::int64_t value,
                               const std::function<void(const std::string&)>& completion) {
  // Nothing is written to the store here, and the completion runs synchronously with an empty
  // error.
  reports_.emplace_back(leaderboardId, value);
  if (completion) completion("");
}

std::optional<std::int64_t> Leaderboards::bestScore(const std::string& leaderboardId) const {
  auto value = store_.valueForKey(storeKey(leaderboardId));
  // A missing key and a stored value with no integer reading both count as no score.
  if (!value || !value->asInteger()) return std::nullopt;
  return *value->asInteger();
}

std::unique_ptr<ViewController> Leaderboards::makeSheet(const std::string& leaderboardId, ScoreText scoreText,
                                                        std::function<void(ViewController&)> didFinish) {
  auto sheet = std::make_unique<LeaderboardViewController>(*this, leaderboardId, std::move(scoreText),
                                                           std::move(didFinish));
  sheet->setClassName("GKGameCenterViewController");
  return sheet;
}

}  // namespace lumora
