/*
 * Tests the code that turns an integer-to-text map into keyed-archive binary plist bytes and reads
 * such bytes back into the map. Tree parses those bytes with libplist so a test can walk or edit
 * the object graph. Tree then re-encodes the graph, and the result goes back through the
 * unarchiver. The tests check a round trip and the exact layout written, that a mutable class name
 * is accepted, and that each single damaged part of a valid archive is refused.
 */
#include <gtest/gtest.h>

#include <plist/plist.h>

#include <functional>

#include "platform/foundation/KeyedArchive.hpp"

namespace lumora {
namespace {

using Dictionary = std::map<std::int64_t, std::string>;

// Owns the libplist graph parsed from the bytes and frees it on destruction. Copying is deleted so
// the root is freed only once.
struct Tree {
  plist_t root = nullptr;
  explicit Tree(const PlistData& bytes) {
    plist_from_bin(reinterpret_cast<const char*>(bytes.data()), static_cast<std::uint32_t>(bytes.size()), &root);
  }
  ~Tree() { plist_free(root); }
  Tree(const Tree&) = delete;
  Tree& operator=(const Tree&) = delete;

  // Re-encodes the graph, including any edits made to it, so the unarchiver reads the changed
  // archive. The libplist buffer is copied into the result before it is released.
  PlistData bytes() const {
    char* out = nullptr;
    std::uint32_t length = 0;
    plist_to_bin(root, &out, &length);
    PlistData b(out, out + length);
    plist_to_bin_free(out);
    return b;
  }
  // Archive references are UIDs that index this $objects array, so object(i) follows a reference
  // once its index is known.
  plist_t objects() const { return plist_dict_get_item(root, "$objects"); }
  plist_t object(std::uint32_t i) const { return plist_array_get_item(objects(), i); }
};

// The string is copied out before freeing. If no string comes back, s stays null and the result is
// empty text.
std::string text(plist_t node) {
  char* s = nullptr;
  plist_get_string_val(node, &s);
  std::string out = s ? s : "";
  free(s);
  return out;
}

// v starts at 0, the index of the "$null" entry, when no UID value is written into it.
std::uint64_t uid(plist_t node) {
  std::uint64_t v = 0;
  plist_get_uid_val(node, &v);
  return v;
}

// The cases are the empty map, one pair, and a mix: a negative key, a zero key with empty text,
// non-ASCII text, and a key past 32 bits.
TEST(KeyedArchive, RoundTrips) {
  const std::vector<Dictionary> cases = {
      {},
      {{1, "a"}},
      {{-5, "negative"}, {0, ""}, {42, "Best line of the year 🎤✨"}, {5000000000, "beyond 32 bits"}},
  };
  for (const Dictionary& d : cases) {
    auto back = unarchiveIntegerTextDictionary(archiveIntegerTextDictionary(d));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, d);
  }
}

TEST(KeyedArchive, WritesThePublishedLayout) {
  Tree t(archiveIntegerTextDictionary({{7, "seven"}}));
  ASSERT_NE(t.root, nullptr);
  // Exactly four top-level keys: $archiver, $version, $top and $objects.
  EXPECT_EQ(plist_dict_get_size(t.root), 4u);
  EXPECT_EQ(text(plist_dict_get_item(t.root, "$archiver")), "NSKeyedArchiver");
  EXPECT_EQ(plist_uint_val_compare(plist_dict_get_item(t.root, "$version"), 100000), 0);
  EXPECT_EQ(text(t.object(0)), "$null");
  const std::uint64_t rootIndex = uid(plist_dict_get_item(plist_dict_get_item(t.root, "$top"), "root"));
  plist_t dict = t.object(static_cast<std::uint32_t>(rootIndex));
  plist_t keys = plist_dict_get_item(dict, "NS.keys");
  plist_t values = plist_dict_get_item(dict, "NS.objects");
  ASSERT_EQ(plist_array_get_size(keys), 1u);
  plist_t key = t.object(static_cast<std::uint32_t>(uid(plist_array_get_item(keys, 0))));
  EXPECT_EQ(plist_uint_val_compare(key, 7), 0);
  EXPECT_EQ(text(t.object(static_cast<std::uint32_t>(uid(plist_array_get_item(values, 0))))), "seven");
  plist_t cls = t.object(static_cast<std::uint32_t>(uid(plist_dict_get_item(dict, "$class"))));
  EXPECT_EQ(text(plist_dict_get_item(cls, "$classname")), "NSDictionary");
  EXPECT_EQ(text(plist_array_get_item(plist_dict_get_item(cls, "$classes"), 0)), "NSDictionary");
}

TEST(KeyedArchive, AcceptsTheMutableClassName) {
  Tree t(archiveIntegerTextDictionary({{3, "x"}}));
  // This writer puts the class entry last in $objects, so the index is the array size minus one.
  plist_t cls = t.object(plist_array_get_size(t.objects()) - 1);
  plist_dict_set_item(cls, "$classname", plist_new_string("NSMutableDictionary"));
  plist_t classes = plist_dict_get_item(cls, "$classes");
  plist_array_insert_item(classes, plist_new_string("NSMutableDictionary"), 0);
  // The class entry is renamed, and the new name is put first in $classes. The map must still come
  // back unchanged.
  EXPECT_EQ(unarchiveIntegerTextDictionary(t.bytes()), Dictionary({{3, "x"}}));
}

// Each case takes a valid archive of {1: "one", 2: "two"} and breaks one thing.
TEST(KeyedArchive, RejectsAnythingElse) {
  // Each case below edits a fresh Tree made from these same bytes, so edits never pile up.
  const PlistData good = archiveIntegerTextDictionary({{1, "one"}, {2, "two"}});
  // Objects: 0 "$null", 1 the dictionary, 2-3 keys, 4-5 values, 6 the class entry.
  const std::vector<std::pair<const char*, std::function<void(Tree&)>>> cases = {
      {"other archiver", [](Tree& t) { plist_dict_set_item(t.root, "$archiver", plist_new_string("Other")); }},
      {"other version", [](Tree& t) { plist_dict_set_item(t.root, "$version", plist_new_uint(99999)); }},
      {"extra top-level key", [](Tree& t) { plist_dict_set_item(t.root, "$extra", plist_new_bool(1)); }},
      {"no $null", [](Tree& t) { plist_array_set_item(t.objects(), plist_new_string("null"), 0); }},
      {"root is $null", [](Tree& t) { plist_dict_set_item(plist_dict_get_item(t.root, "$top"), "root", plist_new_uid(0)); }},
      {"root out of range", [](Tree& t) { plist_dict_set_item(plist_dict_get_item(t.root, "$top"), "root", plist_new_uid(99)); }},
      {"root is not a UID", [](Tree& t) { plist_dict_set_item(plist_dict_get_item(t.root, "$top"), "root", plist_new_uint(1)); }},
      {"array class", [](Tree& t) { plist_dict_set_item(t.object(6), "$classname", plist_new_string("NSArray")); }},
      {"arbitrary class", [](Tree& t) {
         plist_dict_set_item(t.object(6), "$classname", plist_new_string("EvilPayload"));
       }},
      {"real key", [](Tree& t) { plist_array_set_item(t.objects(), plist_new_real(1.5), 2); }},
      {"text key", [](Tree& t) { plist_array_set_item(t.objects(), plist_new_string("1"), 2); }},
      {"data value", [](Tree& t) { plist_array_set_item(t.objects(), plist_new_data("x", 1), 4); }},
      {"nested object value", [](Tree& t) {
         // Points the first value at object 1, the dictionary itself, so the value is a container
         // rather than text.
         plist_array_set_item(plist_dict_get_item(t.object(1), "NS.objects"), plist_new_uid(1), 0);
       }},
      {"value is $null", [](Tree& t) {
         plist_array_set_item(plist_dict_get_item(t.object(1), "NS.objects"), plist_new_uid(0), 0);
       }},
      {"repeated key", [](Tree& t) {
         // Sets the second key reference to 2, the same object as the first key.
         plist_array_set_item(plist_dict_get_item(t.object(1), "NS.keys"), plist_new_uid(2), 1);
       }},
      {"fewer values than keys", [](Tree& t) {
         // Leaves two key references but only one value reference.
         plist_array_remove_item(plist_dict_get_item(t.object(1), "NS.objects"), 1);
       }},
      {"no class", [](Tree& t) { plist_dict_remove_item(t.object(1), "$class"); }},
  };
  // Confirms the unedited archive decodes, so each refusal below comes from that case's one edit.
  ASSERT_TRUE(unarchiveIntegerTextDictionary(good).has_value());
  for (const auto& [name, breakIt] : cases) {
    Tree t(good);
    breakIt(t);
    EXPECT_FALSE(unarchiveIntegerTextDictionary(t.bytes()).has_value()) << name;
  }
  // Empty bytes are refused. A plain binary plist dictionary with a text key is refused too, since
  // it is not a keyed archive.
  EXPECT_FALSE(unarchiveIntegerTextDictionary({}).has_value());
  EXPECT_FALSE(unarchiveIntegerTextDictionary(encodeBinaryPlist(PlistDictionary{{"1", "one"}})).has_value());
}

}  // namespace
}  // namespace lumora
