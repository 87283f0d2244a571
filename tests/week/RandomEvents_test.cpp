/*
 * Tests the weekly random events: how many event buttons the summary shows, what each draw puts on
 * a button, the donation, street mime and checkup amounts, and what handleWeeklyEvent does for
 * each event code. It covers the alerts, the screen changes named in segue, and refusals when
 * energy or cash is short. Every draw comes from scripted ints and reals. Loops drain any unused
 * ints after each case so the next case starts with an empty script. Codes 5 and 7 change meaning
 * when a manager is signed.
 */
#include "week/RandomEvents.hpp"

#include <gmock/gmock.h>

#include "state/content/GameContent.hpp"
#include "week/SummaryFormat.hpp"
#include "week/SummaryTestSupport.hpp"

namespace lumora::testing {
namespace {

class RandomEventsTest : public SummaryTest {
 protected:
  // A manager with isSigned set is what switches codes 5 and 7 to the manager's events. Its name
  // signs the pulled-deal alert.
  void signManager() {
    Manager manager;
    manager.id = 8;
    manager.name = "Rita Vance";
    manager.isSigned = 1;
    game.allManagers.push_back(manager);
  }
  void signAgent() {
    TalentAgent agent;
    agent.id = 9;
    agent.isSigned = 1;
    game.allTalentAgents.push_back(agent);
  }
  // Builds a button carrying only a code and an amount, which is all that handleWeeklyEvent is
  // given in these tests.
  WeeklyEventButton button(std::int64_t code, double amount = 0.0) {
    WeeklyEventButton b;
    b.code = code;
    b.amount = amount;
    return b;
  }
  int mainPosts = 0;
  // The token is a member, so the observer stays registered as long as the fixture. Each post of
  // mainNotification adds one.
  ObserverToken observer =
      t.notifications.addObserver(this, "mainNotification", [this](const Notification&) { ++mainPosts; });
};

TEST_F(RandomEventsTest, HowManyButtonsShow) {
  struct Case {
    std::int64_t draw;
    std::size_t shown;
  };
  // The first int is a draw from 0 to 100: 0 to 20 shows no buttons, 21 to 60 one, 61 to 90 two,
  // and 91 to 100 three. The ints after it feed each button, and buttons fill from the first slot.
  for (const Case& c : {Case{0, 0}, Case{20, 0}, Case{21, 1}, Case{60, 1}, Case{61, 2}, Case{90, 2},
                        Case{91, 3}, Case{100, 3}}) {
    random.ints({c.draw, 0, 1, 2});
    const WeeklyEvents events = pickWeeklyEvents(game);
    std::size_t shown = 0;
    for (const auto& b : events.buttons) shown += b.has_value() ? 1 : 0;
    EXPECT_EQ(shown, c.shown) << c.draw;
    for (std::size_t i = 0; i < c.shown; ++i) EXPECT_TRUE(events.buttons[i].has_value()) << c.draw;
    while (random.pendingInts() > 0) random.randomBelow(1);
  }
}

TEST_F(RandomEventsTest, TheButtonsOfEachDraw) {
  struct Case {
    std::int64_t draw;
    bool manager;
    std::int64_t code;
    const char* title;
    Color background;
    bool bolt;
  };
  // 5,000 in cash makes the charity amount $500 with a donation draw of 0. hasAgentRoyalty makes a
  // draw of 7 possible.
  state.totalCashAvailable = 5'000.0;
  state.hasAgentRoyalty = 1;
  const std::vector<Case> cases{
      {0, false, 1, "Meet and Greet 25", palette::paleYellowPaletteUI, true},
      {1, false, 2, "Street Mime 30", palette::greenPaletteUI, true},
      {2, false, 3, "Improv Night 15", palette::purplePaletteUI, true},
      {3, false, 4, "Annual Checkup $100", palette::pinkPaletteUI, false},
      {4, true, 5, "Bankroll a Film 25", palette::bluePaletteUI, true},
      {4, false, 5, "Charity Event $500", palette::pinkPaletteUI, false},
      {5, false, 6, "Charity Event $500", palette::pinkPaletteUI, false},
      {6, true, 7, "Endorsement 15", palette::greenPaletteUI, true},
      {6, false, 7, "Family Ask $500", palette::pinkPaletteUI, false},
      {7, false, 8, "Royalty Deal 25", palette::purplePaletteUI, true},
  };
  // The managers are cleared in each case, so only the cases marked manager have one signed.
  for (const Case& c : cases) {
    game.allManagers.clear();
    if (c.manager) signManager();
    WeeklyEvents events;
    // The second int is used by the charity cases for their donation amount.
    random.ints({c.draw, 0});
    const std::optional<WeeklyEventButton> b = configureEventButton(game, events);
    // The code is the draw plus one. Energy events show the bolt and cash events do not. The
    // checkup shows its $100 price, the lowest one.
    ASSERT_TRUE(b.has_value()) << c.title;
    EXPECT_EQ(b->code, c.code) << c.title;
    EXPECT_EQ(b->title, c.title);
    EXPECT_EQ(b->background, c.background) << c.title;
    EXPECT_EQ(b->showsBoltImage, c.bolt) << c.title;
    while (random.pendingInts() > 0) random.randomBelow(1);
  }
}

TEST_F(RandomEventsTest, TheRoyaltyDealIsDrawnOnlyWithAnAgentRoyalty) {
  // Without hasAgentRoyalty, a draw of 7 is clamped to 6, so the royalty deal never appears.
  random.ints({7});
  WeeklyEvents events;
  const std::optional<WeeklyEventButton> b = configureEventButton(game, events);
  ASSERT_TRUE(b.has_value());
  EXPECT_NE(b->code, kRoyaltyDealEvent) << "a draw of 7 is out of range 0..6 and is clamped";
}

TEST_F(RandomEventsTest, DonationAmountsFollowTheCash) {
  struct Case {
    double cash;
    std::int64_t draw;
    double amount;
  };
  // The amount follows both the cash and the draw: with 5,000, a draw of 0 gives 500 and a draw of
  // 10 gives 1,500. With 100 they give 50 and 15. Cash of 2e16 is expected to give the low amount
  // of 50.
  for (const Case& c :
       {Case{5'000.0, 0, 500.0}, Case{5'000.0, 10, 1'500.0}, Case{100.0, 0, 50.0}, Case{100.0, 10, 15.0},
        Case{-300.0, 10, 150.0}, Case{250'000.0, 3, 80'000.0}, Case{2e8, 0, 5e7}, Case{2e16, 0, 50.0}}) {
    state.totalCashAvailable = c.cash;
    random.ints({c.draw});
    EXPECT_DOUBLE_EQ(eventDonationAmount(game), c.amount) << c.cash << " " << c.draw;
  }
}

TEST_F(RandomEventsTest, StreetMimeEarningsByCraft) {
  struct Case {
    std::int64_t craft;
    double low;
    double high;
  };
  for (const Case& c : {Case{3, 10, 50}, Case{30, 20, 100}, Case{119, 40, 300}, Case{269, 300, 5000},
                        Case{302, 500, 10000}, Case{303, 50, 10000}}) {
    // The three traits add up to the craft: craft 3 is trait 2 at 1, plus 1 and 1.
    state.talentTrait2 = c.craft - 2;
    state.talentTrait3 = 1;
    state.talentTrait4 = 1;
    // The first real falls below the range and the second above it, so the first call gives the
    // bracket's low end and the second its high end.
    random.reals({-1.0, 1e9});  // clamped to the range's ends
    EXPECT_DOUBLE_EQ(streetMimeEarnings(game), c.low) << c.craft;
    EXPECT_DOUBLE_EQ(streetMimeEarnings(game), c.high) << c.craft;
  }
}

TEST_F(RandomEventsTest, TheCheckupIsNeverBelowAHundred) {
  EXPECT_EQ(annualCheckupPrice(state), 100);
  for (auto trait : kTalentTraits) state.*trait = 50;
  // 4,200 is 42 × 100, and nothing ever prices below 100.
  state.experiencePoints = 2'550.0;  // talent 42
  EXPECT_EQ(annualCheckupPrice(state), 4'200);
}

TEST_F(RandomEventsTest, EnergyEventsSucceed) {
  state.totalEnergyAvailable = 100;
  random.ints({4});
  // Meet and greet costs 25 energy (100 to 75). The scripted int feeds the fans won, here +5.
  WeeklyEventOutcome o = handleWeeklyEvent(game, button(kMeetAndGreetEvent));
  EXPECT_EQ(o.alertTitle, "🎭 Meet and Greet 🎭");
  EXPECT_EQ(o.alertMessage, "\nWhat a fun night, you had some admirers and gained +5 fans!");
  EXPECT_EQ(state.totalFans, 5);
  EXPECT_EQ(state.totalEnergyAvailable, 75);

  // The street mime credits the full 25.4, while the message rounds it to $25. It costs 30 energy
  // (75 to 45).
  random.reals({25.4});
  o = handleWeeklyEvent(game, button(kStreetMimeEvent));
  EXPECT_EQ(o.alertTitle, "✋ Street Mime ✋");
  EXPECT_EQ(o.alertMessage,
            "\nYou mimed silenty on a street corner and people watched in awe! You gained $25 💰");
  EXPECT_DOUBLE_EQ(state.totalCashAvailable, 25.4);
  EXPECT_EQ(state.totalEnergyAvailable, 45);

  // Improv night costs 15 energy (45 to 30) and adds an entry to the weekly experience list, which
  // is saved too.
  random.ints({1, 0});
  o = handleWeeklyEvent(game, button(kImprovNightEvent));
  EXPECT_EQ(o.alertTitle, "🎭 Improv Night! 🎭");
  EXPECT_EQ(o.alertMessage,
            "\nYou had an impromptu improv night with friends and played Yes, and....\n\nRULES\n" +
                improvGameDescriptions()[0] + "\n\nYou gained +2 experience");
  EXPECT_DOUBLE_EQ(state.experiencePoints, 2.0);
  ASSERT_EQ(game.allWeeklyExperienceList.size(), 1u);
  EXPECT_EQ(game.allWeeklyExperienceList[0].title, "Improv Night");
  EXPECT_TRUE(t.store->hasKey("saveAllWeeklyExperienceList"));
  EXPECT_EQ(state.totalEnergyAvailable, 30);

  EXPECT_EQ(t.store->integerForKey("totalEnergyAvailable"), 30);
  EXPECT_EQ(t.store->integerForKey("totalFans"), 5);
  EXPECT_DOUBLE_EQ(t.store->doubleForKey("experiencePoints"), 2.0);
  // Each of the three successes posts mainNotification once.
  EXPECT_EQ(mainPosts, 3);
}

TEST_F(RandomEventsTest, TooLittleEnergyOrCashChangesNothing) {
  struct Case {
    std::int64_t code;
    bool manager;
    std::int64_t energy;
    double cash;
    double amount;
    const char* title;
    const char* message;
  };
  // Each case sits one unit short: energy of 24, 29 and 14 against costs of 25, 30 and 15, or cash
  // of 99 against a price of 100. With a manager, code 5 needs 25 energy and code 7 needs 15.
  const std::vector<Case> cases{
      {1, false, 24, 0.0, 0.0, kNotEnoughEnergyTitle,
       "\nYou do not have the energy to meet strangers and pretend you like them."},
      {2, false, 29, 0.0, 0.0, kNotEnoughEnergyTitle,
       "\nYou do not have enough energy available to mime silently for hours."},
      {3, false, 14, 0.0, 0.0, kNotEnoughEnergyTitle,
       "\nYou do not have enough energy for a night of improv."},
      {4, false, 100, 99.0, 100.0, kNotEnoughCashTitle,
       "\nYou do not have enough cash available to evaluate your energy levels."},
      {5, true, 24, 0.0, 0.0, kNotEnoughEnergyTitle,
       "\nYou do not have enough energy to hear out a film pitch."},
      {5, false, 100, 99.0, 100.0, kNotEnoughCashTitle,
       "\nYou do not have enough cash to make this donation."},
      {6, false, 100, 99.0, 100.0, kNotEnoughCashTitle,
       "\nYou do not have enough cash to make this donation."},
      {7, true, 14, 0.0, 0.0, kNotEnoughEnergyTitle, "\nYou do not have enough energy to meet with a brand."},
      {7, false, 100, 99.0, 100.0, kNotEnoughCashTitle,
       "\nYou do not have enough cash to give to your family."},
  };
  for (const Case& c : cases) {
    game.allManagers.clear();
    if (c.manager) signManager();
    state.totalEnergyAvailable = c.energy;
    state.totalCashAvailable = c.cash;
    // The energy maximum is reset each case so the check below can show the checkup never ran.
    state.totalEnergyMax = 100;
    const WeeklyEventOutcome o = handleWeeklyEvent(game, button(c.code, c.amount));
    EXPECT_TRUE(o.showsAlert) << c.code;
    EXPECT_EQ(o.alertTitle, c.title) << c.code;
    EXPECT_EQ(o.alertMessage, c.message) << c.code;
    EXPECT_TRUE(o.segue.empty()) << c.code;
    EXPECT_EQ(state.totalEnergyAvailable, c.energy) << c.code;
    EXPECT_DOUBLE_EQ(state.totalCashAvailable, c.cash) << c.code;
    EXPECT_EQ(state.totalEnergyMax, 100);
    EXPECT_DOUBLE_EQ(state.philanthropyBonus, 0.0);
  }
}

TEST_F(RandomEventsTest, TheCheckupMovesTheEnergyMaximum) {
  struct Case {
    std::int64_t draw;
    std::int64_t max;
    const char* message;
  };
  // The energy maximum moves by the draw minus 2: 0 gives -2, 2 gives no change, and 4 gives +2.
  // annualCheckupTotal keeps the net change, and the 100 price is paid each time.
  for (const Case& c :
       {Case{0, 98, "\nYou have seen some decline in your energy levels. Your total energy decreased by -2"},
        Case{2, 100, "\nYour energy levels have neither decreased or increased."},
        Case{4, 102,
             "\nYou have seen an increase in your energy levels. Your total energy increased by 2"}}) {
    state.totalEnergyMax = 100;
    state.annualCheckupTotal = 0;
    state.totalCashAvailable = 1'000.0;
    random.ints({c.draw});
    const WeeklyEventOutcome o = handleWeeklyEvent(game, button(kAnnualCheckupEvent, 100.0));
    EXPECT_EQ(o.alertTitle, "⚡️ Health Checkup! ⚡️");
    EXPECT_EQ(o.alertMessage, c.message);
    EXPECT_EQ(state.totalEnergyMax, c.max);
    EXPECT_EQ(state.annualCheckupTotal, c.max - 100);
    EXPECT_DOUBLE_EQ(state.totalCashAvailable, 900.0);
    // Stored at once: a game closed before the year rolls over keeps it.
    EXPECT_EQ(t.store->integerForKey("totalEnergyMax"), c.max);
    EXPECT_EQ(t.store->integerForKey("annualCheckupTotal"), c.max - 100);
  }
}

TEST_F(RandomEventsTest, TheManagersEventsOpenTheirScreens) {
  signManager();
  state.totalEnergyAvailable = 40;
  // Bankrolling a film costs 25 energy (40 to 15) and opens the angel investing screen without an
  // alert.
  WeeklyEventOutcome o = handleWeeklyEvent(game, button(kBankrollOrCharityEvent));
  EXPECT_EQ(o.segue, "goToAngelInvesting");
  EXPECT_FALSE(o.showsAlert);
  EXPECT_EQ(state.totalEnergyAvailable, 15);

  // The endorsement costs 15 (15 to 0) and leaves the chosen company position in 0 to 24 for the
  // endorsements screen.
  o = handleWeeklyEvent(game, button(kEndorsementOrFamilyEvent));
  EXPECT_EQ(o.segue, "goToEndorsements");
  EXPECT_FALSE(o.showsAlert);
  EXPECT_GE(state.eventEndorsementCompanyId, 0);
  EXPECT_LT(state.eventEndorsementCompanyId, 25);
  EXPECT_EQ(state.totalEnergyAvailable, 0);
}

TEST_F(RandomEventsTest, TheAgentsRoyaltyDeal) {
  state.totalEnergyAvailable = 30;
  WeeklyEventOutcome o = handleWeeklyEvent(game, button(kRoyaltyDealEvent));
  // Without a signed agent the royalty deal shows nothing, opens nothing and spends nothing.
  EXPECT_FALSE(o.showsAlert) << "without a signed agent nothing happens";
  EXPECT_TRUE(o.segue.empty());
  EXPECT_EQ(state.totalEnergyAvailable, 30);

  signAgent();
  // With an agent it costs 25 (30 to 5). The next try, with 5 energy left, is refused.
  o = handleWeeklyEvent(game, button(kRoyaltyDealEvent));
  EXPECT_EQ(o.segue, "goToRoyaltyDeal");
  EXPECT_EQ(state.totalEnergyAvailable, 5);

  o = handleWeeklyEvent(game, button(kRoyaltyDealEvent));
  EXPECT_EQ(o.alertTitle, kNotEnoughEnergyTitle);
  EXPECT_EQ(o.alertMessage, "\nYou do not have enough energy to look over a royalty deal.");
}

TEST_F(RandomEventsTest, WithEveryCompanyTakenTheDealIsPulled) {
  signManager();
  state.totalEnergyAvailable = 20;
  // Gives every catalogue company a running deal, so there is no company left to offer.
  for (const CompanyEndorsement& company : companyEndorsementCatalogue()) {
    Endorsement deal;
    deal.businessId = company.businessId;
    deal.category = company.category;
    deal.weeksRemaining = 3;
    game.allEndorsements.push_back(deal);
  }
  const WeeklyEventOutcome o = handleWeeklyEvent(game, button(kEndorsementOrFamilyEvent));
  EXPECT_EQ(o.alertTitle, "My Mistake");
  EXPECT_EQ(
      o.alertMessage,
      "\nThis deal was pulled last minute after they discovered you signed an exclusivity agreement for the "
      "industry... \n\n-Rita Vance, Talent Manager");
  // No company is chosen, so the id goes back to -1 and no energy is spent.
  EXPECT_EQ(state.eventEndorsementCompanyId, -1);
  EXPECT_EQ(state.totalEnergyAvailable, 20);
}

TEST_F(RandomEventsTest, AnExclusiveDealBlocksItsWholeIndustry) {
  // Exclusive deals in every industry but fragrance, and a running deal with one perfumer.
  for (std::int64_t category : {0, 2, 3, 4, 5}) {
    Endorsement deal;
    deal.businessId = 100 + category;
    deal.category = category;
    deal.isExclusive = 1;
    deal.weeksRemaining = 1;
    game.allEndorsements.push_back(deal);
  }
  Endorsement perfume;
  perfume.businessId = 23;
  perfume.category = 1;
  perfume.weeksRemaining = 5;
  game.allEndorsements.push_back(perfume);
  Endorsement ended;  // an ended exclusive deal blocks nothing
  ended.businessId = 24;
  ended.category = 1;
  ended.isExclusive = 1;
  game.allEndorsements.push_back(ended);

  // Repeats the pick, and each result must be a fragrance company without a running deal. Business
  // 23, which has one, is never offered.
  for (int i = 0; i < 10; ++i) {
    const std::optional<std::int64_t> company = pickEndorsementCompany(game);
    ASSERT_TRUE(company.has_value());
    EXPECT_TRUE(*company == 23 || *company == 24) << *company;  // positions of businesses 24 and 25
  }
}

TEST_F(RandomEventsTest, CharityAndFamilyGifts) {
  state.totalCashAvailable = 1'000.0;
  random.ints({7});
  // A charity gift pays the amount on the button. It moves the cash into philanthropyBonus: cash
  // 1,000 to 700, bonus 300.
  WeeklyEventOutcome o = handleWeeklyEvent(game, button(kCharityEvent, 300.0));
  EXPECT_EQ(o.alertTitle, "❤️  A Philanthropist! ❤️ ");
  EXPECT_EQ(o.alertMessage,
            "\nYou made a gift towards eradicting homelessness and grew your philanthrophy total which helps "
            "increase your fame!");
  EXPECT_DOUBLE_EQ(state.totalCashAvailable, 700.0);
  EXPECT_DOUBLE_EQ(state.philanthropyBonus, 300.0);

  random.ints({0});
  // Without a manager, code 5 is the charity event, and it adds its 100 to the bonus.
  o = handleWeeklyEvent(game, button(kBankrollOrCharityEvent, 100.0));
  EXPECT_EQ(o.alertTitle, "❤️ A Philanthropist! ❤️ ");
  EXPECT_DOUBLE_EQ(state.philanthropyBonus, 400.0);

  // The family gift without a manager takes 200 of cash but adds nothing to philanthropyBonus.
  o = handleWeeklyEvent(game, button(kEndorsementOrFamilyEvent, 200.0));
  EXPECT_EQ(o.alertTitle, "❤️  Family ❤️ ");
  EXPECT_EQ(o.alertMessage, "\nYour family asked you for money and you came through! It takes a village...");
  EXPECT_DOUBLE_EQ(state.totalCashAvailable, 400.0);
  EXPECT_DOUBLE_EQ(state.philanthropyBonus, 400.0);
  EXPECT_DOUBLE_EQ(t.store->doubleForKey("philanthropyBonus"), 400.0);
  EXPECT_DOUBLE_EQ(t.store->doubleForKey("totalCashAvailable"), 400.0);
}

TEST_F(RandomEventsTest, TwoCharityButtonsEachChargeTheAmountTheyShow) {
  state.totalCashAvailable = 5'000.0;
  WeeklyEvents events;
  random.ints({5, 0});  // charity of 500
  const WeeklyEventButton first = *configureEventButton(game, events);
  random.ints({5, 10});  // charity of 1,500
  const WeeklyEventButton second = *configureEventButton(game, events);
  EXPECT_EQ(first.title, "Charity Event $500");
  EXPECT_EQ(second.title, "Charity Event $1.5K");
  // The events record keeps only the last drawn donation, 1,500.
  EXPECT_DOUBLE_EQ(events.charityEventDonation, 1'500.0);

  random.ints({0, 0});
  // Each button charges the amount it was built with: 500 and then 1,500, so 5,000 falls to 4,500
  // and then to 3,000.
  handleWeeklyEvent(game, first);
  EXPECT_DOUBLE_EQ(state.totalCashAvailable, 4'500.0);
  handleWeeklyEvent(game, second);
  EXPECT_DOUBLE_EQ(state.totalCashAvailable, 3'000.0);
  EXPECT_DOUBLE_EQ(state.philanthropyBonus, 2'000.0);
}

}  // namespace
}  // namespace lumora::testing
