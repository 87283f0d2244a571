/*
 * Draws random role postings from catalogue ideas and decides what a tap on one leads to.
 * loadEligibleRoles filters the ideas by union membership and advances the filmId counter.
 * generateRolePostings then reads that counter to number up to eight postings, skipping every id
 * already held by an audition. It fills each posting's terms by the title's kind, plus a director
 * and schedule. isPostingSubmitted and choosePosting compare a posting against the stored
 * auditions and the actor's membership.
 */
#include "career/auditions/CastingNetwork.hpp"

#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "career/auditions/AuditionContent.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/foundation/Numbers.hpp"
#include "state/Bands.hpp"
#include "state/TalentScore.hpp"

namespace lumora {

namespace {

// Text that is entirely whitespace, or empty, gives an empty string.
std::string trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\r\v\f";
  const auto first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(kSpace);
  return std::string(text.substr(first, last - first + 1));
}

// When the table yields no element, a static empty string is returned, so the reference never
// dangles.
const std::string& pick(RandomSource& random, const TextTable& table) {
  static const std::string kNothing;
  const std::string* word = random.randomElement(table);
  return word ? *word : kNothing;
}

// Residual rate of a posting that carries residuals.
double residualRoll(RandomSource& random, const GameState& state) {
  return state.agentResidualBonus + random.randomDouble(0.01, 0.019);
}

// Pay, budget and the rest by the kind of title; `rolledUnion` is the union roll.
void fillTermsByType(RolePosting& p, bool principal, bool rolledUnion, std::int64_t t, RandomSource& random,
                     const GameState& state) {
  switch (p.movie.type) {
    case kFeatureFilm: {
      p.budget = 10000 * (random.randomBelow(90) + 10);
      p.isUnion = rolledUnion ? 1 : 0;
      if (principal) p.role = "Support";
      // Features under 750,000 draw the higher base (2,141 to 2,610), and larger ones 1,150 to
      // 1,560; the base is then multiplied by 1 to 3 and halved.
      std::int64_t base = p.budget < 750000 ? random.randomBelow(470) + 2141 : random.randomBelow(411) + 1150;
      base *= random.randomBelow(3) + 1;
      p.payment = base / 2;
      p.residual = principal && p.isUnion == 1 ? residualRoll(random, state) : 0.0;
      break;
    }
    case kTelevisionSeries: {
      const std::int64_t g = random.randomBelow(90) + 10;
      p.budget = 10000 * g;
      p.isUnion = 1;
      if (principal) {
        p.episodes = t == 0 ? 1 : random.randomBelow(3) + 2;
        // Example: g = 50 and 3 episodes pay 100 × 50 × 3 + 1,082 = 16,082.
        p.payment = 100 * g * p.episodes + 1082;
        p.residual = residualRoll(random, state);
      } else {
        p.payment = 5 * g + 450;
        p.episodes = 1;
      }
      break;
    }
    case kCommercial:
      if (rolledUnion) {
        p.budget = 1000 * (random.randomBelow(226) + 25);
        p.isUnion = 1;
        if (principal) {
          p.payment = 561 * (random.randomBelow(9) + 2);
          // A union commercial principal carries residuals on half the rolls.
          p.residual = random.randomBelow(2) == 1 ? residualRoll(random, state) : 0.0;
        } else {
          p.payment = 270 * (random.randomBelow(5) + 1);
        }
      } else {
        const std::int64_t g = random.randomBelow(49) + 2;
        p.budget = 1000 * g;
        p.isUnion = 0;
        // A non-union background fee is 10 per budget step, capped at 250.
        p.payment = principal ? 50 * g : std::min<std::int64_t>(10 * g, 250);
        // The percentage rolls 50 to 150 in tens, so only 60, 80, 100, 120 and 140 give a buyout.
        p.buyout = nonUnionCommercialBuyout(10 * (random.randomBelow(11) + 5), p.payment);
      }
      break;
    case kStudentFilm: {
      const std::int64_t g = random.randomBelow(49) + 2;
      p.budget = 100 * g;
      p.isUnion = 0;
      if (principal) {
        p.role = pick(random, castingTypesOfPrincipals());
        p.payment = 10 * g;
      } else {
        p.role = pick(random, castingTypesOfBackground());
        p.payment = 0;
      }
      break;
    }
    case kShortFilm:
      if (rolledUnion) {
        p.budget = 1000 * (random.randomBelow(226) + 75);
        p.isUnion = 1;
        p.payment = principal ? 216 * (random.randomBelow(19) + 2) : 108 * (random.randomBelow(5) + 1);
      } else {
        const std::int64_t g = random.randomBelow(91) + 10;
        p.budget = 1000 * g;
        p.isUnion = 0;
        p.payment = principal ? 50 * g : 10 * g;
      }
      break;
    default:
      p.isUnion = 0;
      break;
  }
}

}  // namespace

// Example: 60 % of a 300 fee gives 180, while 50 % gives 0 because 50 is not a multiple of 20.
std::int64_t nonUnionCommercialBuyout(std::int64_t percentage, std::int64_t payment) {
  if (percentage % 20 != 0) return 0;
  return toInt64Saturating(static_cast<double>(percentage) / 100.0 * static_cast<double>(payment));
}

std::vector<Movie> eligibleCastingRoles(std::int64_t isSAG) {
  std::vector<Movie> roles;
  for (const Movie& movie : movieIdeaCatalogue()) {
    // The non-member filter keeps types numbered above kTelevisionSeries, so it depends on the
    // order of the type constants.
    if (isSAG != 0 || movie.type > kTelevisionSeries) roles.push_back(movie);
  }
  return roles;
}

std::vector<Movie> loadEligibleRoles(Game& game) {
  std::vector<Movie> roles = eligibleCastingRoles(game.state.isSAG);
  // Each load advances the stored counter by one, before generateRolePostings reads it.
  game.set(&GameState::filmId, addSaturating(game.state.filmId, 1));
  return roles;
}

std::string generatedPersonName(RandomSource& random, const TextTable& givenNames,
                                const TextTable& familyNames) {
  std::string name = pick(random, givenNames);
  name += ' ';
  name += pick(random, familyNames);
  // Trimming removes the joining space when either pool gives an empty word.
  return trimmed(name);
}

// u runs 0 to 100: 51 values give +2, 15 give +4, 10 give +6, 5 give +8, 2 each give +10 and +12,
// 85 gives +15, and 86 to 100 give -2. A negative result is replaced by 1 to 7.
std::int64_t directorRatingRoll(RandomSource& random, std::int64_t overallTalent) {
  const std::int64_t spread = random.randomBelow(31) - 15;
  const std::int64_t u = random.randomBelow(101);
  std::int64_t adjustment = -2;
  if (u <= 50)
    adjustment = 2;
  else if (u <= 65)
    adjustment = 4;
  else if (u <= 75)
    adjustment = 6;
  else if (u <= 80)
    adjustment = 8;
  else if (u <= 82)
    adjustment = 10;
  else if (u <= 84)
    adjustment = 12;
  else if (u == 85)
    adjustment = 15;
  const std::int64_t rating = overallTalent + spread + adjustment;
  return rating < 0 ? random.randomBelow(7) + 1 : rating;
}

CastingNetworkPostings generateRolePostings(Game& game, const std::vector<Movie>& eligibleRoles) {
  CastingNetworkPostings postings;
  // With no eligible ideas no postings are made, and the index draw below cannot divide by an
  // empty range.
  if (eligibleRoles.empty()) return postings;

  RandomSource& random = game.random;
  const GameState& state = game.state;
  const std::int64_t counter = state.filmId;
  // Identifiers start above every title the actor already holds: an earlier submission can
  // never share an identifier with a new posting. A title's id past what play gives (kept from a
  // damaged save) is stepped over, never started from: the ids given stay within the ids a save
  // keeps (state/Bands.hpp), where the next launch reads them clean.
  const std::int64_t reach = std::max(counter, kMostIdsGiven);
  std::int64_t base = counter;
  std::unordered_set<std::int64_t> held;
  for (const Audition& audition : game.allAuditionList) {
    held.insert(audition.filmId);
    // Every held id blocks reuse, but only ids up to `reach` move the starting point. Ids beyond
    // it are stepped over without becoming the base.
    if (audition.filmId <= reach) base = std::max(base, audition.filmId);
  }
  const std::int64_t overall = overallTalentScore(state);
  const std::int64_t now = state.weekNumberForTracking;

  for (int i = 0; i < kPostingsPerLoad; ++i) {
    RolePosting p;
    const bool principal = random.randomBelow(2) == 1;
    // The same `t` picks the series principal's part word and, in fillTermsByType, its episode
    // count.
    const std::int64_t t = random.randomBelow(2);
    p.movie = eligibleRoles[static_cast<std::size_t>(
        random.randomBelow(static_cast<std::int64_t>(eligibleRoles.size())))];
    p.isPrincipal = principal ? 1 : 0;
    if (principal) {
      p.role = p.movie.type == kTelevisionSeries ? castingTypesOfPrincipalForTV()[static_cast<std::size_t>(t)]
                                                 : pick(random, castingTypesOfPrincipals());
    } else {
      p.role = pick(random, castingTypesOfBackground());
    }
    // The id is advanced at least once per posting, and again while it matches a held id.
    do {
      base = addSaturating(base, 1);
    } while (held.count(base) != 0);
    p.id = base;

    const std::int64_t z = random.randomBelow(3);
    // A member rolls a union posting two times in three, a non-member one time in three.
    const bool rolledUnion = (state.isSAG != 0 && z < 2) || (state.isSAG == 0 && z == 2);
    fillTermsByType(p, principal, rolledUnion, t, random, state);

    p.directorRating = directorRatingRoll(random, overall);
    p.directorName = generatedPersonName(random, commonFirstNames(), commonSurnames());

    // The audition falls 2 to 15 weeks ahead, and the work 4 to 20 weeks after the audition.
    const std::int64_t ahead = random.randomBelow(14) + 2;
    p.auditionWeek = now + ahead;
    p.workWeek = now + ahead + 4 + random.randomBelow(17);

    consolePrint("Assign Film Id = " + std::to_string(p.id) + " ---- Current Film Id --" +
                 std::to_string(counter));
    // A posting whose id already appears in this load is dropped, so a load can hold fewer than
    // eight postings.
    const bool known =
        std::any_of(postings.begin(), postings.end(), [&](const RolePosting& q) { return q.id == p.id; });
    if (!known) postings.push_back(std::move(p));
  }
  return postings;
}

bool isPostingSubmitted(const Game& game, const RolePosting& posting) {
  return std::any_of(game.allAuditionList.begin(), game.allAuditionList.end(),
                     [&](const Audition& a) { return a.filmId == posting.id; });
}

PostingChoice choosePosting(const Game& game, const RolePosting& posting) {
  // The union flag must equal isSAG exactly. On a mismatch, a union posting is refused as
  // members-only and a non-union one as forbidden to members.
  if (posting.isUnion == game.state.isSAG) {
    return isPostingSubmitted(game, posting) ? PostingChoice::AlreadySubmitted
                                             : PostingChoice::OpenCastingBoard;
  }
  return posting.isUnion != 0 ? PostingChoice::UnionMembersOnly : PostingChoice::NonUnionForbidden;
}

}  // namespace lumora
