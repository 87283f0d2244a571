#include "career_bench/PageBenchmarks.hpp"

#include <cstdint>
#include <string>
#include <vector>

#include "career/representation/Managers.hpp"
#include "career/representation/TalentAgents.hpp"
#include "career/reviews_awards/ReviewActions.hpp"
#include "career_bench/OpenCareer.hpp"
#include "career_bench/Saves.hpp"
#include "life/family/Legacy.hpp"
#include "money/AngelInvestments.hpp"
#include "money/NetWorth.hpp"
#include "money/ResidualReport.hpp"
#include "money/Statements.hpp"
#include "state/Game.hpp"
#include "studio/development/ScreenplayPortfolio.hpp"
#include "studio/finance/StudioFinancials.hpp"
#include "studio/finance/SyndicationList.hpp"

namespace lumora::career_bench {

// What the agent's and manager's letters and pages add up on each visit: the actor's credits of
// the agent's kind, the agent's leads and payouts, the manager's deals and investment payouts.
void benchRepresentationPages(benchmark::State& state) {
  guarded(state, [&] {
    OpenCareer& career = openCareer(Store::Ours, int(state.range(0)), "representation");
    const Game& game = career.sim->game();
    // The career's own representatives when it has them, else ones the lists credit.
    TalentAgent agent = game.allTalentAgents.empty() ? TalentAgent{} : game.allTalentAgents.front();
    for (const Audition& audition : game.allAuditionList)
      if (game.allTalentAgents.empty() && audition.sourceId > 0) agent.id = audition.sourceId;
    Manager manager = game.allManagers.empty() ? Manager{} : game.allManagers.front();
    for (const Endorsement& deal : game.allEndorsements)
      if (game.allManagers.empty() && deal.sourceId > 0) manager.id = deal.sourceId;
    for (auto _ : state) {
      benchmark::DoNotOptimize(agentKindCredits(game.allAuditionList, agent).size());
      benchmark::DoNotOptimize(agentTrackRecord(game, agent).earnings);
      benchmark::DoNotOptimize(managerTrackRecord(game, manager).earnings);
    }
    state.counters["auditions"] = double(game.allAuditionList.size());
  });
}

// The review site's actor page and the week's new-release page walk the whole film list of a
// long career each time they open.
void benchReviewPages(benchmark::State& state) {
  syncing() = false;
  guarded(state, [&] {
    OpenCareer& career = openCareer(Store::Ours, int(state.range(0)), "reviews");
    Game& game = career.sim->game();
    for (auto _ : state) {
      benchmark::DoNotOptimize(runAction(game, kActorReviewPageAction, "0"));
      benchmark::DoNotOptimize(runAction(game, kNewReleasePageAction));
    }
    state.counters["films"] = double(game.allFilmList.size());
  });
}

// The screenplay portfolio sorts the whole list each time it refreshes. A writer finishes one at
// most every 15 weeks, so a century holds under 400; a career that wrote fewer is topped up.
void benchScreenplayPortfolio(benchmark::State& state) {
  guarded(state, [&] {
    OpenCareer& career = openCareer(Store::Ours, int(state.range(0)), "screenplays");
    std::vector<Screenplay> screenplays = career.sim->game().allScreenplays;
    constexpr std::size_t kCenturyOfScreenplays = 400;
    for (std::int64_t id = std::int64_t(screenplays.size()) + 1; screenplays.size() < kCenturyOfScreenplays;
         ++id) {
      Screenplay s;
      s.id = id;
      s.title = "Screenplay " + std::to_string(id);
      screenplays.push_back(s);
    }
    for (auto _ : state) benchmark::DoNotOptimize(screenplaysNewestFirst(screenplays).front().id);
    state.counters["screenplays"] = double(screenplays.size());
  });
}

// The money screens' figures on a long career: the rich list's statistics, the balance sheet,
// the sales report in both modes, the angel investments with the best one among the films and
// their payouts, and the residual report sorting every weekly earning.
void benchMoneyScreens(benchmark::State& state) {
  syncing() = false;
  guarded(state, [&] {
    OpenCareer& career = openCareer(Store::Ours, int(state.range(0)), "money");
    const Game& game = career.sim->game();
    for (auto _ : state) {
      benchmark::DoNotOptimize(careerStatistics(game, "US").domesticTotal);
      benchmark::DoNotOptimize(balanceSheet(game).netWorth);
      benchmark::DoNotOptimize(salesReport(game, kSalesBoxOffice).rows.size());
      benchmark::DoNotOptimize(salesReport(game, kSalesSyndication).rows.size());
      benchmark::DoNotOptimize(angelInvestmentList(game).rows.size());
      benchmark::DoNotOptimize(residualReport(game).size());
    }
    state.counters["films"] = double(game.allFilmList.size());
    state.counters["box_office_rows"] = double(game.allBoxOfficeList.size());
    state.counters["weekly_earnings"] = double(game.allWeeklyEarnings.size());
    state.counters["equity_payouts"] = double(game.allEquityPayouts.size());
    quietConsole().clear();
  });
}

// The legacy of a long life, built at a take-over: the principal films' box office and the
// domestic rows, each looked up among the films.
void benchLegacyRecord(benchmark::State& state) {
  syncing() = false;
  guarded(state, [&] {
    OpenCareer& career = openCareer(Store::Ours, int(state.range(0)), "legacy");
    Game& game = career.sim->game();
    if (game.allChildList.empty()) game.allChildList.push_back(Child{});
    for (auto _ : state) benchmark::DoNotOptimize(buildLegacy(game, 0, 0).domesticBoxOfficeEarnings);
    state.counters["films"] = double(game.allFilmList.size());
    state.counters["box_office_rows"] = double(game.allBoxOfficeList.size());
  });
}

// The studio's money screens on a long career: the overview and a snapshot gather payouts, box
// office and sales by title once; the syndication list and a detail walk the films and deals.
void benchStudioFinanceScreens(benchmark::State& state) {
  syncing() = false;
  guarded(state, [&] {
    OpenCareer& career = openCareer(Store::Ours, int(state.range(0)), "studio finance");
    const Game& game = career.sim->game();
    for (auto _ : state) {
      const StudioFinancialOverview overview = studioFinancialOverview(game);
      benchmark::DoNotOptimize(overview.rows.size());
      if (!overview.titles.empty())
        benchmark::DoNotOptimize(
            studioFinancialSnapshot(game, overview.titles.front().filmId, 0).has_value());
      const std::vector<SyndicationRow> rows = syndicationRows(game, eligibleSyndicationFilms(game));
      benchmark::DoNotOptimize(rows.size());
      if (!rows.empty()) benchmark::DoNotOptimize(syndicationDetail(game, rows.front().filmId).has_value());
    }
    state.counters["films"] = double(game.allFilmList.size());
    state.counters["payouts"] = double(game.allEquityPayouts.size());
  });
}

}  // namespace lumora::career_bench
