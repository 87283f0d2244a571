#include "platform/foundation/PlistValue.hpp"

#include <gtest/gtest.h>
#include <plist/plist.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <tuple>

#include "platform/foundation/BinaryPlistReader.hpp"
#include "platform/foundation/BinaryPlistWriter.hpp"
#include "platform/foundation/KeyedArchive.hpp"

namespace lumora {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Assembles a "bplist00" from raw object bytes (one-byte references), so tests can
// say exactly which malformed structure they feed the decoder.
Bytes assemble(const std::vector<Bytes>& objects, std::uint64_t top = 0) {
  Bytes out = {'b', 'p', 'l', 'i', 's', 't', '0', '0'};
  std::vector<std::uint64_t> offsets;
  for (const Bytes& o : objects) {
    offsets.push_back(out.size());
    out.insert(out.end(), o.begin(), o.end());
  }
  const std::uint64_t table = out.size();
  for (std::uint64_t off : offsets) {
    out.push_back(static_cast<std::uint8_t>(off >> 8));
    out.push_back(static_cast<std::uint8_t>(off));
  }
  Bytes trailer(32, 0);
  trailer[6] = 2;  // offset size
  trailer[7] = 1;  // reference size
  for (int i = 0; i < 8; ++i) {
    trailer[8 + i] = static_cast<std::uint8_t>(offsets.size() >> (56 - 8 * i));
    trailer[16 + i] = static_cast<std::uint8_t>(top >> (56 - 8 * i));
    trailer[24 + i] = static_cast<std::uint8_t>(table >> (56 - 8 * i));
  }
  out.insert(out.end(), trailer.begin(), trailer.end());
  return out;
}

PlistValue roundTrip(const PlistValue& v) {
  auto decoded = decodeBinaryPlist(encodeBinaryPlist(v));
  EXPECT_TRUE(decoded.has_value());
  return decoded.value_or(PlistValue());
}

PlistValue richValue() {
  PlistDictionary record{{"id", std::int64_t{7}},
                         {"budget", 25000000000.0},
                         {"rating", 7.25},
                         {"isPinned", false},
                         {"message", "Opening weekend! 🎬🍿"},
                         {"weeks", PlistArray{std::int64_t{1}, std::int64_t{-2}, std::int64_t{5000000000}}},
                         {"timestamp", PlistDate{789000000.123456789}},
                         {"image", PlistData{0, 1, 2, 0xFF}}};
  return PlistArray{record, record, PlistDictionary{}, PlistArray{}};
}

TEST(PlistValue, EveryKindRoundTripsExactly) {
  const std::vector<PlistValue> cases = {
      std::int64_t{0},
      std::int64_t{-1},
      std::int64_t{255},
      std::int64_t{-5000000000},
      std::int64_t{5000000000},
      std::numeric_limits<std::int64_t>::min(),
      std::numeric_limits<std::int64_t>::max(),
      0.1,
      -2.5,
      1e300,
      std::numeric_limits<double>::denorm_min(),
      true,
      false,
      "",
      "plain",
      "Zoë’s première 💔 👨‍👩‍👧 🇫🇷",
      std::string(5000, 'x'),
      PlistData{},
      PlistData{0, 0, 1, 0x80, 0xFF},
      PlistDate{0.0},
      PlistDate{-1.5e9},
      PlistDate{789000000.123456789},  // finer than a microsecond
      PlistDate{4.0e9},                // beyond 32-bit seconds
      PlistArray{},
      PlistDictionary{},
      PlistDictionary{{"", "empty key"}, {"🔑", std::int64_t{1}}},
      richValue(),
  };
  for (const PlistValue& v : cases) {
    EXPECT_EQ(roundTrip(v), v) << "case of kind " << v.storage().index();
  }
}

TEST(PlistValue, WholeRealStaysReal) {
  for (double d : {0.0, 3.0, -7.0, 1e15, 4294967296.0}) {
    const PlistValue back = roundTrip(d);
    ASSERT_TRUE(back.isReal()) << d;
    EXPECT_EQ(*back.asReal(), d);
  }
  EXPECT_TRUE(roundTrip(std::int64_t{3}).isInteger());
}

TEST(PlistValue, NonFiniteRealsSurvive) {
  EXPECT_TRUE(std::isnan(*roundTrip(std::nan("")).asReal()));
  EXPECT_EQ(*roundTrip(-HUGE_VAL).asReal(), -HUGE_VAL);
}

TEST(PlistValue, IllFormedTextIsRepairedNotTruncated) {
  const std::string replacement = "\xEF\xBF\xBD";
  EXPECT_EQ(roundTrip(std::string("a\xFF"
                                  "b")),
            PlistValue("a" + replacement + "b"));
  EXPECT_EQ(roundTrip(std::string("\xED\xA0\x80")), PlistValue(replacement + replacement + replacement));
  EXPECT_EQ(roundTrip(std::string("caf\xC3\xA9\xC3")), PlistValue("café" + replacement));
  EXPECT_EQ(roundTrip(std::string("a\0b", 3)), PlistValue(std::string("a\0b", 3)));
  EXPECT_EQ(roundTrip(std::string("\xC3\xA9\0", 3)), PlistValue(std::string("é\0", 3)));
  // A lone UTF-16 surrogate from another writer reads as U+FFFD.
  EXPECT_EQ(decodeBinaryPlist(assemble({{0x62, 0xD8, 0x3C, 0, 'a'}})),
            std::optional<PlistValue>(replacement + "a"));
}

// libplist is the reference reader and writer of the format: it must read what we
// write, and we what it writes (our bytes through libplist and back).
TEST(PlistValue, InteroperatesWithLibplist) {
  const std::vector<PlistValue> cases = {
      richValue(),
      std::numeric_limits<std::int64_t>::min(),
      std::int64_t{4294967296},
      PlistDate{789000000.123456789},
      PlistDictionary{{"Zoë 💔", "🎬"}, {"long", std::string(300, 'y')}, {"data", PlistData(70000, 3)}},
  };
  for (const PlistValue& v : cases) {
    const PlistData ours = encodeBinaryPlist(v);
    plist_t node = nullptr;
    plist_from_bin(reinterpret_cast<const char*>(ours.data()), static_cast<std::uint32_t>(ours.size()),
                   &node);
    ASSERT_NE(node, nullptr);
    char* out = nullptr;
    std::uint32_t length = 0;
    plist_to_bin(node, &out, &length);
    const PlistData theirs(out, out + length);
    plist_to_bin_free(out);
    plist_free(node);
    EXPECT_EQ(decodeBinaryPlist(theirs), std::optional<PlistValue>(v));
  }
}

// A keyed archive's references: every width goes through libplist and back, and only a
// reader that asks for them gets them (a value read from the save never holds one).
TEST(PlistValue, UidsReadOnlyWhereAskedFor) {
  for (std::uint64_t ref : {std::uint64_t{0}, std::uint64_t{255}, std::uint64_t{256}, std::uint64_t{70000},
                            std::uint64_t{0xFFFFFFFF}}) {
    const PlistValue v = PlistArray{PlistUid{ref}, "x"};
    const PlistData ours = encodeBinaryPlist(v);
    plist_t node = nullptr;
    plist_from_bin(reinterpret_cast<const char*>(ours.data()), static_cast<std::uint32_t>(ours.size()),
                   &node);
    ASSERT_NE(node, nullptr) << ref;
    std::uint64_t theirs = ~std::uint64_t{0};
    plist_get_uid_val(plist_array_get_item(node, 0), &theirs);
    plist_free(node);
    EXPECT_EQ(theirs, ref);
    EXPECT_FALSE(decodeBinaryPlist(ours)) << ref;
    BinaryPlistLimits archive;
    archive.allowUid = true;
    EXPECT_EQ(readBinaryPlistValue(ours.data(), ours.size(), archive), std::optional<PlistValue>(v)) << ref;
  }
}

// The store's rows of changes: (position, bytes) pairs written straight, read back by our
// reader and by libplist as the array of each pair's integer and data.
TEST(PlistValue, PairsWrittenStraightReadAsAnArray) {
  const std::vector<std::vector<std::pair<std::size_t, PlistData>>> cases = {
      {},
      {{0, {}}, {14, PlistData(14, 1)}, {15, PlistData(15, 2)}},
      {{255, PlistData(300, 3)}, {256, {4}}, {70'000, PlistData(70'000, 5)}, {std::size_t{1} << 40, {6}}},
  };
  for (const auto& pairs : cases) {
    PlistArray expected;
    for (const auto& [index, data] : pairs) {
      expected.emplace_back(static_cast<std::int64_t>(index));
      expected.emplace_back(data);
    }
    const PlistData bytes = writeBinaryPlistPairs(pairs);
    EXPECT_EQ(decodeBinaryPlist(bytes), std::optional<PlistValue>(PlistValue(expected)));
    plist_t node = nullptr;
    plist_from_bin(reinterpret_cast<const char*>(bytes.data()), static_cast<std::uint32_t>(bytes.size()),
                   &node);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(plist_array_get_size(node), expected.size());
    plist_free(node);
  }
  // Many pairs: references and offsets past one byte.
  std::vector<std::pair<std::size_t, PlistData>> many;
  for (std::size_t i = 0; i < 2000; ++i) many.emplace_back(i * 3, PlistData(i % 40, std::uint8_t(i)));
  const std::optional<PlistValue> back = decodeBinaryPlist(writeBinaryPlistPairs(many));
  ASSERT_TRUE(back && back->asArray());
  ASSERT_EQ(back->asArray()->size(), 4000u);
  EXPECT_EQ((*back->asArray())[3998], PlistValue(std::int64_t{1999 * 3}));
  EXPECT_EQ((*back->asArray())[3999], PlistValue(PlistData(1999 % 40, std::uint8_t(1999))));
}

// A dictionary written straight from fields is, byte for byte, the one the value writer makes of
// the same dictionary, shared objects and all: a few numbers, flags and dates under short keys (a
// week's changes to a record) as well as anything else.
TEST(PlistValue, FieldsWriteTheBytesOfTheirDictionary) {
  const std::int64_t zero = 0, seven = 7, wide = std::int64_t{1} << 40, negative = -3;
  const double real = 2.5, sameReal = 2.5, zeroReal = 0.0;
  const bool yes = true, no = false;
  const PlistDate date{789000000.25};
  const std::string text = "seven";
  const std::vector<std::int64_t> list = {7, 8};
  using K = PlistField::Kind;
  const std::vector<std::pair<const char*, std::vector<PlistField>>> cases = {
      {"one integer", {{"weeksRemaining", K::Integer, &seven}}},
      {"equal reals share one object",
       {{"currentPopularity", K::Real, &real}, {"lastWeekPopularity", K::Real, &sameReal}}},
      {"a zero integer and a zero real do not", {{"a", K::Integer, &zero}, {"b", K::Real, &zeroReal}}},
      {"negative and wide integers, flags and a date",
       {{"a", K::Integer, &negative},
        {"b", K::Integer, &wide},
        {"c", K::Boolean, &yes},
        {"d", K::Boolean, &no},
        {"e", K::Boolean, &yes},
        {"f", K::Date, &date},
        {"g", K::Integer, &seven},
        {"h", K::Real, &real}}},
      {"nine fields",
       {{"a", K::Integer, &zero},
        {"b", K::Integer, &seven},
        {"c", K::Integer, &wide},
        {"d", K::Integer, &negative},
        {"e", K::Real, &real},
        {"f", K::Real, &zeroReal},
        {"g", K::Boolean, &yes},
        {"h", K::Boolean, &no},
        {"i", K::Date, &date}}},
      {"a text and a list", {{"a", K::Text, &text}, {"b", K::IntegerList, &list}, {"c", K::Integer, &seven}}},
      {"a non-ASCII key", {{"caf\xC3\xA9", K::Integer, &seven}}},
  };
  for (const auto& [name, fields] : cases) {
    SCOPED_TRACE(name);
    PlistDictionary dictionary;
    for (const PlistField& field : fields) {
      PlistValue value;
      switch (field.kind) {
        case K::Integer:
          value = PlistValue(*static_cast<const std::int64_t*>(field.value));
          break;
        case K::Real:
          value = PlistValue(*static_cast<const double*>(field.value));
          break;
        case K::Boolean:
          value = PlistValue(*static_cast<const bool*>(field.value));
          break;
        case K::Date:
          value = PlistValue(*static_cast<const PlistDate*>(field.value));
          break;
        case K::Text:
          value = PlistValue(*static_cast<const std::string*>(field.value));
          break;
        default:
          value = PlistValue(PlistArray{PlistValue(list[0]), PlistValue(list[1])});
          break;
      }
      dictionary.emplace(field.key, std::move(value));
    }
    EXPECT_EQ(writeBinaryPlistDictionary(fields), encodeBinaryPlist(PlistValue(dictionary)));
  }
}

// A value alone is the header, its one object, an offset table of one entry as wide as that
// offset needs and the trailer. Each object below is spelt out as the format has it: integers in
// 1, 2, 4 or 8 bytes (negatives in 8), reals and dates in 8, ASCII texts as bytes and others as
// UTF-16, lengths from 15 on as an integer after the marker.
TEST(PlistValue, AValueAloneIsWrittenByteForByte) {
  const auto alone = [](const Bytes& object) {
    Bytes out = {'b', 'p', 'l', 'i', 's', 't', '0', '0'};
    out.insert(out.end(), object.begin(), object.end());
    const std::uint64_t table = out.size();
    const unsigned offsetSize = table <= 0xFF ? 1 : table <= 0xFFFF ? 2 : 4;
    for (unsigned i = offsetSize; i-- > 1;) out.push_back(0);
    out.push_back(8);  // the one object's offset, just after the header
    Bytes trailer(32, 0);
    trailer[6] = static_cast<std::uint8_t>(offsetSize);
    trailer[7] = 1;   // reference size
    trailer[15] = 1;  // one object, the top one (0)
    for (int i = 0; i < 8; ++i) trailer[24 + i] = static_cast<std::uint8_t>(table >> (56 - 8 * i));
    out.insert(out.end(), trailer.begin(), trailer.end());
    return out;
  };
  const auto with = [](Bytes head, const Bytes& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
  };
  const auto ascii = [](std::size_t n, char c) { return Bytes(n, static_cast<std::uint8_t>(c)); };
  const std::vector<std::tuple<const char*, PlistValue, Bytes>> cases = {
      {"zero", PlistValue(std::int64_t{0}), {0x10, 0x00}},
      {"255", PlistValue(std::int64_t{255}), {0x10, 0xFF}},
      {"256", PlistValue(std::int64_t{256}), {0x11, 0x01, 0x00}},
      {"65,536", PlistValue(std::int64_t{65'536}), {0x12, 0x00, 0x01, 0x00, 0x00}},
      {"2^32", PlistValue(std::int64_t{1} << 32), {0x13, 0, 0, 0, 1, 0, 0, 0, 0}},
      {"-1", PlistValue(std::int64_t{-1}), {0x13, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"the least integer", PlistValue(std::numeric_limits<std::int64_t>::min()), {0x13, 0x80, 0, 0, 0, 0, 0, 0, 0}},
      {"1.5", PlistValue(1.5), {0x23, 0x3F, 0xF8, 0, 0, 0, 0, 0, 0}},
      {"-0.0", PlistValue(-0.0), {0x23, 0x80, 0, 0, 0, 0, 0, 0, 0}},
      {"true", PlistValue(true), {0x09}},
      {"false", PlistValue(false), {0x08}},
      {"a date", PlistValue(PlistDate{-1.0}), {0x33, 0xBF, 0xF0, 0, 0, 0, 0, 0, 0}},
      {"an empty text", PlistValue(""), {0x50}},
      {"an ASCII text", PlistValue("cash"), {0x54, 'c', 'a', 's', 'h'}},
      {"fifteen ASCII bytes", PlistValue(std::string(15, 'a')), with({0x5F, 0x10, 0x0F}, ascii(15, 'a'))},
      {"300 ASCII bytes: offsets of two bytes", PlistValue(std::string(300, 'x')),
       with({0x5F, 0x11, 0x01, 0x2C}, ascii(300, 'x'))},
      {"4,096 ASCII bytes", PlistValue(std::string(4096, 'y')), with({0x5F, 0x11, 0x10, 0x00}, ascii(4096, 'y'))},
      {"4,097 ASCII bytes", PlistValue(std::string(4097, 'y')), with({0x5F, 0x11, 0x10, 0x01}, ascii(4097, 'y'))},
      {"an accent", PlistValue("caf\xC3\xA9"), {0x64, 0, 'c', 0, 'a', 0, 'f', 0x00, 0xE9}},
      {"an emoji as a surrogate pair", PlistValue("\xF0\x9F\x8E\xAC"), {0x62, 0xD8, 0x3C, 0xDF, 0xAC}},
      {"an ill-formed byte", PlistValue("\xFF"), {0x61, 0xFF, 0xFD}},
      {"empty data", PlistValue(PlistData{}), {0x40}},
      {"data", PlistValue(PlistData{1, 2, 3}), {0x43, 1, 2, 3}},
      {"70,000 bytes of data: offsets of four bytes", PlistValue(PlistData(70'000, 7)),
       with({0x4F, 0x12, 0x00, 0x01, 0x11, 0x70}, Bytes(70'000, 7))},
  };
  for (const auto& [name, value, object] : cases) {
    SCOPED_TRACE(name);
    const Bytes bytes = encodeBinaryPlist(value);
    EXPECT_EQ(bytes, alone(object));
    const std::optional<PlistValue> back = decodeBinaryPlist(bytes);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(encodeBinaryPlist(*back), bytes);
  }
}

// A list of plain values (the feed's lines, a list of counts) is the header, the array with a
// one-byte reference to each item, each distinct value once in the order first met (a number, a
// flag, a date or a text equal to an earlier one of its kind shares its object), the offsets as
// wide as the last needs and the trailer; past 127 items too, where another writer takes over.
TEST(PlistValue, AListOfPlainValuesIsWrittenByteForByte) {
  const auto listed = [](const std::vector<Bytes>& objects, const Bytes& refs) {
    Bytes out = {'b', 'p', 'l', 'i', 's', 't', '0', '0'};
    std::vector<std::uint64_t> offsets = {out.size()};
    if (refs.size() < 15) {
      out.push_back(static_cast<std::uint8_t>(0xA0 | refs.size()));
    } else {
      out.insert(out.end(), {0xAF, 0x10, static_cast<std::uint8_t>(refs.size())});
    }
    out.insert(out.end(), refs.begin(), refs.end());
    for (const Bytes& object : objects) {
      offsets.push_back(out.size());
      out.insert(out.end(), object.begin(), object.end());
    }
    const std::uint64_t table = out.size();
    const unsigned offsetSize = table <= 0xFF ? 1 : 2;
    for (std::uint64_t offset : offsets) {
      if (offsetSize == 2) out.push_back(static_cast<std::uint8_t>(offset >> 8));
      out.push_back(static_cast<std::uint8_t>(offset));
    }
    Bytes trailer(32, 0);
    trailer[6] = static_cast<std::uint8_t>(offsetSize);
    trailer[7] = 1;  // reference size
    trailer[15] = static_cast<std::uint8_t>(offsets.size());
    for (int i = 0; i < 8; ++i) trailer[24 + i] = static_cast<std::uint8_t>(table >> (56 - 8 * i));
    out.insert(out.end(), trailer.begin(), trailer.end());
    return out;
  };
  const auto counts = [&](std::size_t n) {
    PlistArray list;
    std::vector<Bytes> objects;
    Bytes refs;
    for (std::size_t i = 0; i < n; ++i) {
      list.emplace_back(static_cast<std::int64_t>(i));
      objects.push_back({0x10, static_cast<std::uint8_t>(i)});
      refs.push_back(static_cast<std::uint8_t>(i + 1));
    }
    return std::tuple<PlistValue, Bytes>(PlistValue(std::move(list)), listed(objects, refs));
  };
  std::vector<std::tuple<const char*, PlistValue, Bytes>> cases = {
      {"empty", PlistValue(PlistArray{}), listed({}, {})},
      {"lines, one repeated, one not ASCII",
       PlistValue(PlistArray{"line", "WEEK 5", "line", "caf\xC3\xA9"}),
       listed({{0x54, 'l', 'i', 'n', 'e'}, {0x56, 'W', 'E', 'E', 'K', ' ', '5'}, {0x64, 0, 'c', 0, 'a', 0, 'f', 0x00, 0xE9}},
              {1, 2, 1, 3})},
      {"kinds kept apart, equal ones shared",
       PlistValue(PlistArray{std::int64_t{1}, std::int64_t{1}, 1.0, true, false, true, PlistDate{0.0}, "1",
                             std::int64_t{-1}, 1.0}),
       listed({{0x10, 1},
               {0x23, 0x3F, 0xF0, 0, 0, 0, 0, 0, 0},
               {0x09},
               {0x08},
               {0x33, 0, 0, 0, 0, 0, 0, 0, 0},
               {0x51, '1'},
               {0x13, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
              {1, 1, 2, 3, 4, 3, 5, 6, 7, 2})},
  };
  for (const auto& [n, name] : {std::pair<std::size_t, const char*>{126, "126 counts"}, {127, "127 counts"},
                                {128, "128 counts"}}) {
    auto [list, bytes] = counts(n);
    cases.emplace_back(name, std::move(list), std::move(bytes));
  }
  for (const auto& [name, value, bytes] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(encodeBinaryPlist(value), bytes);
    EXPECT_EQ(decodeBinaryPlist(bytes), std::optional<PlistValue>(value));
  }
}

TEST(PlistValue, LargeListsKeepEveryValue) {
  // Past 255 and 65,535 objects the references and offsets widen.
  PlistArray list;
  for (std::int64_t i = 0; i < 70000; ++i) list.emplace_back(i * 1000003);
  list.emplace_back(PlistDictionary{{"first", list.front()}, {"last", list.back()}});
  const PlistValue v(std::move(list));
  EXPECT_EQ(decodeBinaryPlist(encodeBinaryPlist(v)), std::optional<PlistValue>(v));
}

TEST(PlistValue, HandBuiltWellFormedListDecodes) {
  // A list written by another encoder: shared key objects, a 16-byte integer, a float.
  const Bytes blob = assemble({{0xD2, 1, 2, 3, 4},
                               {0x51, 'k'},
                               {0x52, 'k', '2'},
                               {0x14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9},
                               {0x22, 0x3F, 0xC0, 0, 0}});
  auto v = decodeBinaryPlist(blob);
  ASSERT_TRUE(v.has_value());
  EXPECT_EQ(*v, PlistValue(PlistDictionary{{"k", std::int64_t{9}}, {"k2", 1.5}}));
}

TEST(PlistValue, MalformedListsAreRefused) {
  const Bytes good = encodeBinaryPlist(richValue());
  Bytes badTop = good;
  badTop[badTop.size() - 9] = 0xFF;  // top object beyond the object count
  Bytes badTable = good;
  badTable[badTable.size() - 1] = 0x01;  // offset table inside the header
  Bytes badRefSize = good;
  badRefSize[badRefSize.size() - 25] = 0;

  std::vector<Bytes> chain;  // 300 arrays, each holding the next
  for (int i = 0; i < 300; ++i) chain.push_back({0xA1, static_cast<std::uint8_t>(i + 1)});
  chain.push_back({0x09});
  // Each level refers to the next one twice: 2^40 objects once expanded.
  std::vector<Bytes> laughs;
  for (int i = 0; i < 40; ++i)
    laughs.push_back({0xA2, static_cast<std::uint8_t>(i + 1), static_cast<std::uint8_t>(i + 1)});
  laughs.push_back({0x10, 0});

  const std::vector<std::pair<const char*, Bytes>> cases = {
      {"empty", {}},
      {"header only", {'b', 'p', 'l', 'i', 's', 't', '0', '0'}},
      {"xml",
       Bytes{'<', '?', 'x', 'm', 'l', ' ', 'v', 'e', 'r', 's', 'i', 'o', 'n', '=', '"', '1', '"', '?', '>'}},
      {"wrong version",
       [] {
         Bytes b = assemble({{0x09}});
         b[7] = '1';
         return b;
       }()},
      {"top beyond count", badTop},
      {"table in header", badTable},
      {"zero reference size", badRefSize},
      {"truncated", Bytes(good.begin(), good.end() - 1)},
      {"array holding itself", assemble({{0xA1, 0}})},
      {"two arrays holding each other", assemble({{0xA1, 1}, {0xA1, 0}})},
      {"dictionary holding itself", assemble({{0xD1, 1, 0}, {0x51, 'k'}})},
      {"too deep", assemble(chain)},
      {"billion laughs", assemble(laughs)},
      {"reference beyond count", assemble({{0xA1, 9}})},
      {"array longer than the body", assemble({{0xAF, 0x10, 0x7F, 1}, {0x09}})},
      {"length of 2^62", assemble({{0x4F, 0x13, 0x40, 0, 0, 0, 0, 0, 0, 0}})},
      {"data past its end", assemble({{0x45, 1, 2}})},
      {"integer past its end", assemble({{0x13, 1, 2}})},
      {"1-byte real", assemble({{0x20, 1}})},
      {"4-byte date", assemble({{0x32, 0, 0, 0, 0}})},
      {"null object", assemble({{0x00}})},
      {"fill object", assemble({{0x0F}})},
      {"set", assemble({{0xC1, 1}, {0x09}})},
      {"unknown kind", assemble({{0x70}})},
      {"UID outside an archive", assemble({{0x80, 1}})},
      {"16-byte integer beyond 64 bits", assemble({{0x14, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}})},
      {"non-ASCII byte in ASCII text", assemble({{0x51, 0xE9}})},
      {"integer dictionary key", assemble({{0xD1, 1, 1}, {0x10, 1}})},
      {"offset into the trailer",
       [] {
         Bytes b = assemble({{0x09}});
         b[9] = 0xFF;  // the object's two-byte offset
         b[10] = 0xFF;
         return b;
       }()},
  };
  for (const auto& [name, bytes] : cases) {
    EXPECT_FALSE(decodeBinaryPlist(bytes).has_value()) << name;
  }
}

TEST(PlistValue, SharedObjectsWithinLimitsDecode) {
  // Sharing is legal: ten references to one text, as encoders write repeated keys.
  Bytes array = {0xAA};
  for (int i = 0; i < 10; ++i) array.push_back(1);
  auto v = decodeBinaryPlist(assemble({array, {0x52, 'h', 'i'}}));
  ASSERT_TRUE(v.has_value());
  EXPECT_EQ(v->asArray()->size(), 10u);
}

// Mutated and truncated blobs, in a bounded loop: decoding must refuse or succeed,
// never crash or read out of bounds (the sanitizer run makes this bite).
TEST(PlistValue, MutatedAndTruncatedBlobsNeverCrash) {
  std::mt19937_64 random(20250101);
  const std::vector<Bytes> seeds = {
      encodeBinaryPlist(richValue()),
      archiveIntegerTextDictionary({{1, "one"}, {-2, "🎬 two"}, {5000000000, "big"}}),
      assemble({{0xD2, 1, 2, 3, 4},
                {0x51, 'k'},
                {0x62, 0xD8, 0x3C, 0xDF, 0xAC},
                {0x33, 0, 0, 0, 0, 0, 0, 0, 0},
                {0xA2, 3, 1}}),
  };
  int decoded = 0;
  for (const Bytes& seed : seeds) {
    for (std::size_t cut = 0; cut < seed.size(); ++cut) {
      const Bytes truncated(seed.begin(), seed.begin() + static_cast<std::ptrdiff_t>(cut));
      decoded += decodeBinaryPlist(truncated).has_value();
      decoded += unarchiveIntegerTextDictionary(truncated).has_value();
    }
    for (int round = 0; round < 1500; ++round) {
      Bytes b = seed;
      const int flips = 1 + static_cast<int>(random() % 4);
      for (int f = 0; f < flips; ++f) {
        const std::size_t at = random() % b.size();
        // Bias towards the trailer and small values, where offsets and counts live.
        const std::size_t pos =
            (random() % 3 == 0) ? b.size() - 1 - (random() % std::min<std::size_t>(32, b.size())) : at;
        b[pos] = (random() % 2) ? static_cast<std::uint8_t>(random())
                                : static_cast<std::uint8_t>(b[pos] ^ (1u << (random() % 8)));
      }
      decoded += decodeBinaryPlist(b).has_value();
      decoded += unarchiveIntegerTextDictionary(b).has_value();
    }
  }
  EXPECT_GT(decoded, 0);  // some mutations keep a valid list; the loop did run
}

}  // namespace
}  // namespace lumora
