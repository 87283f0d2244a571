/*
 * Checks that record types survive saving to and loading from binary property lists, and that
 * every route gives the same result. A record can be encoded to a dictionary and then to bytes, or
 * written to bytes directly. It can be decoded from a parsed value, or read directly from bytes.
 * The typed tests run every check over each game record type. The later tests use a local record
 * type that holds every field kind, and compare the direct and the value-based routes byte for
 * byte on normal, edge, truncated and damaged input.
 */
#include "state/RecordCodec.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <type_traits>

#include "state/LifeRecords.hpp"
#include "state/MoneyRecords.hpp"
#include "state/TitleRecords.hpp"
#include "support/core/RecordSamples.hpp"

namespace lumora {
namespace {

using testing::sampleRecord;

// Maps a field's C++ type to the plist kind it must be stored as; any other type falls through to
// array, which covers the list fields, and the kinds of the elements are not checked.
template <class T>
bool hasKindOf(const PlistValue& value) {
  if constexpr (std::is_same_v<T, std::int64_t>) return value.isInteger();
  if constexpr (std::is_same_v<T, double>) return value.isReal();
  if constexpr (std::is_same_v<T, bool>) return value.isBool();
  if constexpr (std::is_same_v<T, std::string>) return value.isString();
  if constexpr (std::is_same_v<T, PlistDate>) return value.isDate();
  return value.isArray();
}

// Empty fixture; the typed suite instantiates every test below once per type in the list.
template <class R>
class RecordRoundTrip : public ::testing::Test {};

using AllRecordTypes =
    ::testing::Types<Audition, Film, BoxOffice, Ratings, Award, WeeklyLineItem, Experience, WeeklyEarnings,
                     Syndication, RoyaltyPayout, EquityPayout, ContentSale, Budget, ActingClass, TalentAgent,
                     Manager, Endorsement, Property, Transportation, SecurityEvent, Chirp, Matches, Child,
                     Legacy, Bankable, Screenplay, CastMember, StudioLocation>;
TYPED_TEST_SUITE(RecordRoundTrip, AllRecordTypes);

TYPED_TEST(RecordRoundTrip, EveryFieldComesBackUnchanged) {
  // The default-constructed record adds empty texts, empty lists and zeros to the two samples, and
  // the three entries together also check that list order is kept.
  std::vector<TypeParam> list = {sampleRecord<TypeParam>(0), sampleRecord<TypeParam>(1), TypeParam{}};
  auto decoded = decodeRecordList<TypeParam>(encodeRecordList(list));
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(*decoded, list);
}

TYPED_TEST(RecordRoundTrip, StoresOneEntryPerFieldUnderItsNameWithItsKind) {
  TypeParam record = sampleRecord<TypeParam>(0);
  PlistDictionary dictionary = encodeRecord(record);
  // A size equal to fieldCount means no extra keys are written and no two fields share one key.
  EXPECT_EQ(dictionary.size(), TypeParam::fieldCount);
  // visitFields hands over each key and a pointer to member, so the field's type is taken from
  // record.*member with references and const removed.
  TypeParam::visitFields([&](const char* name, auto member) {
    using T = std::remove_cvref_t<decltype(record.*member)>;
    auto found = dictionary.find(name);
    // A failed ASSERT inside the lambda returns only from the lambda, so the remaining fields are
    // still visited and reported.
    ASSERT_NE(found, dictionary.end()) << name;
    const PlistValue& value = found->second;
    EXPECT_TRUE(hasKindOf<T>(value)) << name;
  });
}

// A changed record is written straight from its fields; the bytes must be those of the
// dictionary built from it, so that both ways of saving read back the same.
TYPED_TEST(RecordRoundTrip, DirectBytesEqualTheDictionarysBytes) {
  for (const TypeParam& record : {sampleRecord<TypeParam>(0), sampleRecord<TypeParam>(1), TypeParam{}}) {
    // The expected bytes come from the general route: build the dictionary, wrap it as a value and
    // encode it.
    EXPECT_EQ(encodeRecordBytes(record), encodeBinaryPlist(PlistValue(encodeRecord(record))));
  }
}

// Loading reads the records the game wrote straight from their bytes, with no values between.
TYPED_TEST(RecordRoundTrip, ReadsStraightFromTheBytesTheGameWrites) {
  for (const TypeParam& record : {sampleRecord<TypeParam>(0), sampleRecord<TypeParam>(1), TypeParam{}}) {
    // The target starts as a different sample, so any field that readRecordBytes failed to
    // overwrite would show up as a mismatch.
    TypeParam read = sampleRecord<TypeParam>(2);
    ASSERT_TRUE(readRecordBytes(encodeRecordBytes(record), read));
    EXPECT_EQ(read, record);
  }
}

TYPED_TEST(RecordRoundTrip, ARecordLackingAnyOneFieldFailsTheWholeList) {
  std::vector<std::string> names;
  TypeParam::visitFields([&](const char* name, auto) { names.emplace_back(name); });
  for (const std::string& missing : names) {
    // The dictionary is rebuilt each time, so exactly one key is missing per case.
    PlistDictionary incomplete = encodeRecord(sampleRecord<TypeParam>(0));
    incomplete.erase(missing);
    // A complete record comes first, so the check shows that one bad element rejects the whole
    // list instead of yielding the good ones.
    PlistArray list = {PlistValue(encodeRecord(sampleRecord<TypeParam>(1))), PlistValue(incomplete)};
    std::string error;
    EXPECT_FALSE(decodeRecordList<TypeParam>(encodeBinaryPlist(PlistValue(list)), &error).has_value())
        << missing;
    // The error text must name the missing key.
    EXPECT_NE(error.find(missing), std::string::npos) << error;
  }
}

// The field lists as the save knows them: counts per type, and the names old saves spell oddly.
TEST(RecordFields, CountsMatchTheSavedForm) {
  EXPECT_EQ(Audition::fieldCount, 45u);
  EXPECT_EQ(Film::fieldCount, 42u);
  EXPECT_EQ(BoxOffice::fieldCount, 11u);
  EXPECT_EQ(Ratings::fieldCount, 9u);
  EXPECT_EQ(Award::fieldCount, 13u);
  EXPECT_EQ(WeeklyLineItem::fieldCount, 7u);
  EXPECT_EQ(Experience::fieldCount, 2u);
  EXPECT_EQ(WeeklyEarnings::fieldCount, 10u);
  EXPECT_EQ(Syndication::fieldCount, 21u);
  EXPECT_EQ(RoyaltyPayout::fieldCount, 11u);
  EXPECT_EQ(EquityPayout::fieldCount, 8u);
  EXPECT_EQ(ContentSale::fieldCount, 6u);
  EXPECT_EQ(Budget::fieldCount, 12u);
  EXPECT_EQ(ActingClass::fieldCount, 8u);
  EXPECT_EQ(TalentAgent::fieldCount, 23u);
  EXPECT_EQ(Manager::fieldCount, 17u);
  EXPECT_EQ(Endorsement::fieldCount, 13u);
  EXPECT_EQ(Property::fieldCount, 17u);
  EXPECT_EQ(Transportation::fieldCount, 9u);
  EXPECT_EQ(SecurityEvent::fieldCount, 8u);
  EXPECT_EQ(Chirp::fieldCount, 15u);
  EXPECT_EQ(Matches::fieldCount, 28u);
  EXPECT_EQ(Child::fieldCount, 28u);
  EXPECT_EQ(Legacy::fieldCount, 31u);
  EXPECT_EQ(Bankable::fieldCount, 8u);
  EXPECT_EQ(Screenplay::fieldCount, 14u);
  EXPECT_EQ(CastMember::fieldCount, 12u);
  EXPECT_EQ(StudioLocation::fieldCount, 5u);
}

// A set is used so that count gives 0 or 1 for each name.
template <class R>
std::set<std::string> fieldNames() {
  std::set<std::string> names;
  R::visitFields([&](const char* name, auto) { names.insert(name); });
  return names;
}

TEST(RecordFields, KeepTheSpellingsOfTheSave) {
  // The keys must match the save exactly; since a missing key fails the whole list, a corrected
  // spelling would stop these records loading.
  EXPECT_TRUE(fieldNames<Film>().count("imbdRating"));
  EXPECT_TRUE(fieldNames<Film>().count("imbdMetascore"));
  EXPECT_TRUE(fieldNames<Child>().count("improvization"));
  EXPECT_TRUE(fieldNames<Child>().count("ageofDeath"));
  EXPECT_TRUE(fieldNames<EquityPayout>().count("payOut"));
  EXPECT_TRUE(fieldNames<Legacy>().count("oskarNoms"));
  EXPECT_TRUE(fieldNames<Audition>().count("description"));
}

TEST(RecordCodec, ExtraKeysAreIgnored) {
  Film film = sampleRecord<Film>(0);
  PlistDictionary dictionary = encodeRecord(film);
  // Keys that Film does not declare are added next to its real fields.
  dictionary.emplace("someFutureField", PlistValue(std::int64_t{7}));
  dictionary.emplace("zzz", PlistValue("ignored"));
  // decodeRecordList expects a top-level array, so the single dictionary is wrapped in one.
  auto decoded = decodeRecordList<Film>(encodeBinaryPlist(PlistValue(PlistArray{PlistValue(dictionary)})));
  ASSERT_TRUE(decoded.has_value());
  ASSERT_EQ(decoded->size(), 1u);
  EXPECT_EQ(decoded->front(), film);
}

TEST(RecordCodec, ValuesBeyond32BitsAndTheDateSurvive) {
  Syndication syndication;
  // Both values need the 8-byte integer form; -4'294'967'297 is -(2^32 + 1), just past what 32
  // bits can hold.
  syndication.totalEarnings = 9'000'000'000'123;
  syndication.networkOffers = {5'000'000'000, -4'294'967'297};
  Chirp chirp;
  chirp.likeCount = std::numeric_limits<std::int64_t>::max();
  // The .5 fraction is exact in binary, so the date can be compared for exact equality.
  chirp.timestamp = PlistDate{756'000'000.5};
  auto s = decodeRecordList<Syndication>(encodeRecordList(std::vector{syndication}));
  auto c = decodeRecordList<Chirp>(encodeRecordList(std::vector{chirp}));
  ASSERT_TRUE(s && c);
  EXPECT_EQ(s->front().totalEarnings, 9'000'000'000'123);
  EXPECT_EQ(s->front().networkOffers, syndication.networkOffers);
  EXPECT_EQ(c->front().likeCount, std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(c->front().timestamp, chirp.timestamp);
}

// The sharing of equal values decides the bytes: texts equal to a field's name, repeats across
// fields and lists, signed zeros and not-a-number, non-ASCII texts, and lists long enough that
// the writer stops remembering values.
TEST(RecordCodec, DirectBytesMatchOnValuesThatAreSharedOrNot) {
  Ratings ratings;
  // The text equals its own key, so a writer that shares equal strings could use one object for
  // both the key and the value.
  ratings.title = "title";
  ratings.filmId = 9;
  ratings.seasonNumber = 9;
  ratings.year = -1;
  // 0.0 and -0.0 compare equal but differ in bits, and NaN is unequal even to itself, so sharing
  // them by value comparison would change the bytes.
  ratings.premiereViews = {0.0, -0.0, std::nan(""), 9.0, 1e300};
  // 3*i mod 8500 runs through all 8500 residues once, so entries 8500 to 8999 repeat the first 500
  // values.
  for (std::int64_t i = 0; i < 9000; ++i) ratings.hoursWatched.push_back(i * 3 % 8500);
  // The whole list repeats in a second field, so values are shared across fields.
  ratings.weeksTracked = ratings.hoursWatched;
  Award award;
  // It holds a four-byte UTF-8 sequence followed by a lone 0xFF, which is not valid UTF-8.
  award.filmTitle = "Café \xF0\x9F\x8E\xAC \xFF broken";
  award.name = "filmTitle";
  award.otherNomineeNames = {"name", "name", "", "Café \xF0\x9F\x8E\xAC \xFF broken"};
  // Forty bytes is longer than fits in a string's marker byte, so the length is written
  // separately.
  award.otherNomineeFilm = {std::string(40, 'x'), ""};
  Chirp chirp;
  // A date of -0.0 must stay apart from the real values and from a date of +0.0.
  chirp.timestamp = PlistDate{-0.0};
  EXPECT_EQ(encodeRecordBytes(ratings), encodeBinaryPlist(PlistValue(encodeRecord(ratings))));
  EXPECT_EQ(encodeRecordBytes(award), encodeBinaryPlist(PlistValue(encodeRecord(award))));
  EXPECT_EQ(encodeRecordBytes(chirp), encodeBinaryPlist(PlistValue(encodeRecord(chirp))));
  // Decoding the direct bytes shows how ill-formed text reads back.
  auto back = decodeBinaryPlist(encodeRecordBytes(award));
  ASSERT_TRUE(back && back->asDictionary());
  Award decoded;
  std::string error;
  ASSERT_TRUE(decodeRecord(*back->asDictionary(), decoded, error)) << error;
  EXPECT_EQ(decoded.name, "filmTitle");
  EXPECT_EQ(decoded.otherNomineeNames,
            (std::vector<std::string>{"name", "name", "", "Café \xF0\x9F\x8E\xAC \uFFFD broken"}));
}

// What the straight reading takes, the reading through values reads the same; what it leaves
// (a key of another name or form, a value of another kind, a damaged byte) the values decide.
TEST(RecordCodec, ReadingStraightAgreesWithReadingThroughValues) {
  Award award = sampleRecord<Award>(0);
  award.filmTitle = "Café \xF0\x9F\x8E\xAC";  // written as UTF-16
  award.otherNomineeNames = {"name", "name", "", award.filmTitle};
  const PlistDictionary good = encodeRecord(award);
  std::vector<std::pair<std::string, PlistData>> variants = {{"as written", encodeRecordBytes(award)}};
  // Each entry replaces one field of the good dictionary, or adds a key Award does not have.
  const std::pair<const char*, PlistValue> changes[] = {
      {"yearAwarded", PlistValue(2025.0)},  // a whole real reads as an integer
      {"yearAwarded", PlistValue(2025.5)},
      {"yearAwarded", PlistValue(1e300)},
      {"isWinner", PlistValue(true)},
      {"filmTitle", PlistValue(std::int64_t{3})},
      {"otherNomineeNames", PlistValue(PlistArray{PlistValue("a"), PlistValue(std::int64_t{1})})},
      {"otherNomineeNames", PlistValue("not a list")},
      {"someFutureField", PlistValue(std::int64_t{7})},
  };
  for (const auto& [field, value] : changes) {
    PlistDictionary changed = good;
    changed[field] = value;
    variants.emplace_back(std::string(field) + " changed", encodeBinaryPlist(PlistValue(changed)));
  }
  PlistDictionary lacking = good;
  lacking.erase("yearAwarded");
  variants.emplace_back("yearAwarded missing", encodeBinaryPlist(PlistValue(lacking)));
  const PlistData written = encodeRecordBytes(award);
  // Every byte of the written form is flipped under four masks, giving damaged inputs that may or
  // may not still parse.
  for (std::size_t at = 0; at < written.size(); ++at) {
    for (const std::uint8_t flip : {0x01, 0x10, 0x80, 0xFF}) {
      PlistData damaged = written;
      damaged[at] ^= flip;
      variants.emplace_back("byte " + std::to_string(at) + " ^ " + std::to_string(flip), damaged);
    }
  }
  std::size_t straight = 0;
  for (const auto& [name, bytes] : variants) {
    SCOPED_TRACE(name);
    Award direct = sampleRecord<Award>(1);
    const bool readStraight = readRecordBytes(bytes, direct);
    const std::optional<PlistValue> value = decodeBinaryPlist(bytes);
    Award throughValues;
    std::string error;
    const bool readThrough =
        value && value->asDictionary() && decodeRecord(*value->asDictionary(), throughValues, error);
    // Only inputs the direct reader accepts are compared; the value route may accept more.
    if (!readStraight) continue;
    ++straight;
    ASSERT_TRUE(readThrough) << error;
    // Records are compared through their encoded bytes instead of operator==.
    EXPECT_EQ(encodeRecordBytes(direct), encodeRecordBytes(throughValues));  // NaN included
  }
  // More than one accepted variant shows that the test does more than compare the undamaged bytes
  // with themselves.
  EXPECT_GT(straight, 1u);
}

// A record of every field kind, for the cases no game record holds all at once.
#define LUMORA_TEST_EVERY_KIND_FIELDS(F) \
  F(Integer, count)                      \
  F(Real, share)                         \
  F(Boolean, isOn)                       \
  F(Text, name)                          \
  F(IntegerList, weeks)                  \
  F(RealList, takings)                   \
  F(TextList, names)                     \
  F(Date, when)
// Defines the record type EveryKind from the list above, one field of each kind named by the first
// argument of each F entry.
LUMORA_RECORD(EveryKind, LUMORA_TEST_EVERY_KIND_FIELDS)

// Straight from the bytes or through values, a record reads the same or not at all: every
// dictionary below, its every truncation and its every damaged byte. The forms the game writes
// must read straight; what the values refuse, the straight reading refuses too.
TEST(RecordCodec, ReadingStraightAgreesOnEveryKindOfField) {
  constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();
  EveryKind record;
  record.count = -7;
  record.share = 0.125;
  record.isOn = true;
  record.name = "Caf\xC3\xA9 \xF0\x9F\x8E\xAC";  // written as UTF-16
  // The values run from the least to the greatest 64-bit integer through the boundaries between
  // integer sizes.
  record.weeks = {kLeast, -1, 0, 255, 65536, std::int64_t{1} << 40, kMost};
  record.takings = {1.5, -0.0, 1e300, 3};
  record.names = {"a", "a", "", "\xE2\x9C\xA8 sparkle", "a"};  // equal texts are one shared object
  // The fraction is finer than a double can hold, so the stored value is the nearest double, and
  // later comparisons use bytes.
  record.when = PlistDate{789000000.123456789};
  const PlistDictionary good = encodeRecord(record);
  // Straight means the direct reader must accept; Neither means the value reader must refuse, and
  // then the direct reader must refuse as well; Either makes no demand beyond agreement.
  enum Expect { Straight, Either, Neither };
  struct Case {
    std::string name;
    PlistData bytes;
    Expect expect;
  };
  std::vector<Case> cases = {{"as written", encodeRecordBytes(record), Straight}};
  // A null value means the field is removed instead of replaced.
  const auto changed = [&](std::string name, const char* field, PlistValue value, Expect expect) {
    PlistDictionary dictionary = good;
    if (value.isNull())
      dictionary.erase(field);
    else
      dictionary[field] = std::move(value);
    cases.push_back({std::move(name), encodeBinaryPlist(PlistValue(dictionary)), expect});
  };
  // Builds an array from whatever values are given, of any kind.
  const auto integers = [](std::initializer_list<PlistValue> values) {
    return PlistValue(PlistArray(values));
  };
  changed("the largest integer", "count", PlistValue(kMost), Straight);
  changed("the least integer", "count", PlistValue(kLeast), Straight);
  // A real with no fraction is accepted where an integer is expected.
  changed("a whole real as an integer", "count", PlistValue(2025.0), Straight);
  changed("a real with a fraction as an integer", "count", PlistValue(2025.5), Neither);
  // 1e19 is above the largest int64, about 9.22e18, so it cannot become an integer.
  changed("a real past the integers", "count", PlistValue(1e19), Neither);
  changed("not a number as an integer", "count", PlistValue(std::nan("")), Neither);
  changed("a flag as an integer", "count", PlistValue(true), Neither);
  changed("a text as an integer", "count", PlistValue("7"), Neither);
  changed("an integer as a real", "share", PlistValue(std::int64_t{3}), Straight);
  // A real field takes NaN, and an integer is widened to a real.
  changed("not a number as a real", "share", PlistValue(std::nan("")), Straight);
  changed("a date as a real", "share", PlistValue(PlistDate{1.0}), Neither);
  changed("an integer as a flag", "isOn", PlistValue(std::int64_t{1}), Neither);
  changed("a false flag", "isOn", PlistValue(false), Straight);
  changed("an ASCII text", "name", PlistValue("plain"), Straight);
  changed("an empty text", "name", PlistValue(""), Straight);
  changed("data as a text", "name", PlistValue(PlistData{'a', 'b'}), Neither);
  changed("a list as a text", "name", PlistValue(PlistArray{PlistValue("a")}), Neither);
  changed("whole reals in an integer list", "weeks", integers({2.0, std::int64_t{3}}), Straight);
  changed("a fraction in an integer list", "weeks", integers({std::int64_t{1}, 2.5}), Neither);
  changed("a nested list", "weeks", integers({std::int64_t{1}, PlistValue(PlistArray{std::int64_t{2}})}),
          Neither);
  changed("an empty list", "weeks", integers({}), Straight);
  changed("one integer as a list", "weeks", PlistValue(std::int64_t{1}), Neither);
  changed("a dictionary as a list", "weeks", PlistValue(PlistDictionary{{"a", std::int64_t{1}}}), Neither);
  changed("integers in a real list", "takings", integers({std::int64_t{1}, kMost}), Straight);
  changed("a flag in a real list", "takings", integers({1.0, true}), Neither);
  changed("an integer in a text list", "names", integers({PlistValue("a"), std::int64_t{1}}), Neither);
  // A real is not taken as a date, even though both hold a double.
  changed("a real as a date", "when", PlistValue(789000000.0), Neither);
  changed("not a number as a date", "when", PlistValue(PlistDate{std::nan("")}), Straight);
  changed("a field missing", "when", PlistValue(), Neither);
  // An unknown key is left to the two readers to agree on.
  changed("a field unknown to the record", "later", PlistValue(std::int64_t{1}), Either);
  const PlistData written = cases.front().bytes;
  // Every cut from zero bytes up to one short of the full length must fail both readings.
  for (std::size_t size = 0; size < written.size(); ++size)
    cases.push_back({"cut to " + std::to_string(size) + " bytes",
                     PlistData(written.begin(), written.begin() + std::ptrdiff_t(size)), Neither});
  for (std::size_t at = 0; at < written.size(); ++at) {
    for (const std::uint8_t flip : {0x01, 0x02, 0x10, 0x80, 0xFF}) {
      PlistData damaged = written;
      damaged[at] ^= flip;
      cases.push_back({"byte " + std::to_string(at) + " ^ " + std::to_string(flip), damaged, Either});
    }
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The lists start with leftover contents, so a reader that appended instead of replacing would
    // leave extra elements.
    EveryKind direct = record;
    direct.weeks = {9};
    direct.names = {"left over"};
    const bool readStraight = readRecordBytes(c.bytes, direct);
    const std::optional<PlistValue> value = decodeBinaryPlist(c.bytes);
    EveryKind throughValues;
    std::string error;
    const bool readThrough =
        value && value->asDictionary() && decodeRecord(*value->asDictionary(), throughValues, error);
    if (c.expect == Straight) {
      EXPECT_TRUE(readStraight);
    }
    if (c.expect == Neither) {
      EXPECT_FALSE(readThrough);
    }
    if (!readStraight) continue;
    ASSERT_TRUE(readThrough) << error;
    EXPECT_EQ(encodeRecordBytes(direct), encodeRecordBytes(throughValues));  // NaN included
  }
}

// A record's bytes are written in one pass, its objects' places and references worked out as it
// goes, and a record of many objects by the table of shared values instead: each below must come
// out as the dictionary built from it does, byte for byte, and read back to the same bytes.
TEST(RecordCodec, DirectBytesMatchAcrossTextsNumbersAndSizes) {
  constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  // Gives count multiples of step; a step of 0 gives count zeros, all of which are equal.
  const auto weeksOf = [](std::size_t count, std::int64_t step) {
    std::vector<std::int64_t> weeks;
    for (std::size_t i = 0; i < count; ++i) weeks.push_back(static_cast<std::int64_t>(i) * step);
    return weeks;
  };
  struct Case {
    const char* name;
    std::function<void(EveryKind&)> change;
  };
  const std::vector<Case> cases = {
      {"blank", [](EveryKind&) {}},
      {"an empty text and empty lists", [](EveryKind& r) { r.name = ""; }},
      {"a text of fourteen and of fifteen bytes",
       [](EveryKind& r) {
         // In binary plists a length under 15 fits in the marker byte, while 15 needs a separate
         // length, so these two texts fall on either side of that limit.
         r.name = std::string(14, 'n');
         r.names = {std::string(15, 'm')};
       }},
      {"a text past 255 bytes widens the offsets", [](EveryKind& r) { r.name = std::string(300, 'a'); }},
      {"a text past 65,535 bytes", [](EveryKind& r) { r.names = {std::string(70'000, 'b'), "c"}; }},
      {"a long non-ASCII text", [](EveryKind& r) { r.name = std::string(40, 'x') + "\xC3\xA9" + std::string(300, 'y'); }},
      {"emoji, ill-formed and cut-short UTF-8",
       [](EveryKind& r) {
         r.name = "\xF0\x9F\x8E\xAC\xF0\x9F\x8C\x9F";
         r.names = {"a\xFF", "\xE2\x9C", "\xC3\xA9", "\xF0\x9F\x8E\xAC", "a\xFF"};
       }},
      {"texts equal to keys before and after them",
       [](EveryKind& r) {
         r.name = "when";  // a key further on shares the value's object
         // "zzz" matches no key, and "when" also matches the text in name.
         r.names = {"count", "name", "names", "takings", "zzz", "when"};
       }},
      {"extreme and boundary integers",
       [&](EveryKind& r) {
         r.count = kLeast;
         // The trailing -1 and 255 repeat earlier entries, so equal integers are shared within one
         // list.
         r.weeks = {kLeast, -1, 0, 255, 256, 65'535, 65'536, 4'294'967'295, 4'294'967'296, kMost, -1, 255};
       }},
      {"equal bits of other kinds stay apart",
       [](EveryKind& r) {
         // Integer 0, real 0.0, false and date 0.0 may share bit patterns, but each must stay a
         // separate object of its own kind.
         r.count = 0;
         r.share = 0.0;
         r.isOn = false;
         r.when = PlistDate{0.0};
         r.weeks = {0, 1};
         r.takings = {0.0, 1.0, -0.0};
       }},
      {"not-a-number, infinities and signed zeros",
       [&](EveryKind& r) {
         r.share = std::nan("");
         // NaNs of either sign, the infinities and both zeros each appear more than once.
         r.takings = {std::nan(""), -std::nan(""), kInfinity, -kInfinity, -0.0, 0.0, std::nan(""), kInfinity};
         r.when = PlistDate{-kInfinity};
       }},
      {"a date with a fraction", [](EveryKind& r) { r.when = PlistDate{789'000'000.123456789}; }},
      {"many repeats", [&](EveryKind& r) {
         // Sixty zeros, fifty equal reals and forty equal texts, each repeated within its own
         // list.
         r.weeks = weeksOf(60, 0);
         r.takings = std::vector<double>(50, 2.5);
         r.names = std::vector<std::string>(40, "same");
       }},
      {"lists of fourteen and fifteen values", [&](EveryKind& r) {
         r.weeks = weeksOf(14, 7);
         r.takings = std::vector<double>(15, 1.5);
       }},
  };
  // Distinct values in lists around every size where the one pass hands over to the table.
  std::vector<std::pair<std::string, EveryKind>> records;
  for (const Case& c : cases) {
    EveryKind record;
    c.change(record);
    records.emplace_back(c.name, std::move(record));
  }
  std::vector<std::size_t> counts = {200, 238, 239, 240, 300};  // past one byte's references
  // Every count from 95 to 135 is added, so the object count moves one at a time across this
  // range.
  for (std::size_t count = 95; count <= 135; ++count) counts.push_back(count);
  for (std::size_t count : counts) {
    EveryKind record;
    // A step of 1'000'003 makes every week distinct, so the only repeats come from other fields.
    record.weeks = weeksOf(count, 1'000'003);
    record.name = "title";
    records.emplace_back(std::to_string(count) + " distinct weeks", std::move(record));
  }
  for (const auto& [name, record] : records) {
    SCOPED_TRACE(name);
    const PlistData bytes = encodeRecordBytes(record);
    EXPECT_EQ(bytes, encodeBinaryPlist(PlistValue(encodeRecord(record))));
    // Read back (ill-formed UTF-8 as U+FFFD, not-a-number as itself), it writes the same bytes.
    EveryKind read;
    // Reading into a default record must succeed on every written form, and writing the result
    // again must give identical bytes.
    ASSERT_TRUE(readRecordBytes(bytes, read));
    EXPECT_EQ(encodeRecordBytes(read), bytes);
  }
}

TEST(RecordCodec, WrongKindsAndShapesFail) {
  // Wraps one dictionary in a one-element array and decodes it as a list of line items.
  auto decodeOne = [](PlistDictionary dictionary) {
    return decodeRecordList<WeeklyLineItem>(
        encodeBinaryPlist(PlistValue(PlistArray{PlistValue(dictionary)})));
  };
  // The starting record must decode, so every failure below comes from the one changed field.
  PlistDictionary good = encodeRecord(basicNeedsLineItem(2025));
  ASSERT_TRUE(decodeOne(good));

  struct Case {
    const char* field;
    PlistValue value;
    bool reads;
  };
  const Case cases[] = {
      {"title", PlistValue(std::int64_t{3}), false},
      {"isExpense", PlistValue(std::int64_t{1}), false},
      {"amount", PlistValue("50"), false},
      {"amount", PlistValue(std::int64_t{50}), true},  // an integer reads as a real
      {"year", PlistValue(2025.0), true},              // a whole real reads as an integer
      {"year", PlistValue(2025.5), false},
      {"year", PlistValue(1e300), false},
      {"typeOfExpense", PlistValue(true), false},
  };
  for (const Case& c : cases) {
    PlistDictionary changed = good;
    // operator[] replaces the existing value, so each case keeps every key.
    changed[c.field] = c.value;
    EXPECT_EQ(decodeOne(changed).has_value(), c.reads) << c.field;
  }

  // Three arbitrary bytes are not a binary plist, so the list cannot be decoded.
  EXPECT_FALSE(decodeRecordList<WeeklyLineItem>(PlistData{1, 2, 3}));
  EXPECT_FALSE(decodeRecordList<WeeklyLineItem>(encodeBinaryPlist(PlistValue(good))));  // not an array
  // The array parses, but its element is a text and not a dictionary.
  EXPECT_FALSE(decodeRecordList<WeeklyLineItem>(encodeBinaryPlist(PlistValue(PlistArray{PlistValue("x")}))));
  // An empty array is a valid list and decodes to no records, not to a failure.
  auto empty = decodeRecordList<WeeklyLineItem>(encodeBinaryPlist(PlistValue(PlistArray{})));
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
}

}  // namespace
}  // namespace lumora
