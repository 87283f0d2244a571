#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/foundation/BinaryPlistWriter.hpp"
#include "platform/foundation/PlistValue.hpp"

namespace lumora {

namespace store {
struct ElementList;
}

// A store that cannot be opened or written: the message names the file and says
// what the player can do. The player's file is never deleted.
class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The title of what the game says when a save cannot be written (the message: lastError()).
inline constexpr const char* kSaveFailedTitle = "Your game is not being saved";
// The title of what the game says when it wrote the save again at its place (takeNotice()).
inline constexpr const char* kSaveWrittenAgainTitle = "Your game is saved again";

// A stored value that could not be decoded, kept aside instead of being destroyed.
struct SetAsideValue {
  std::string key;
  PlistData bytes;
  double time = 0;  // Unix seconds
  std::string reason;
  // Said at every opening until the player is told (setAsideUntilTold, damageTold).
  bool untilTold = false;
};

// What stood at the place of the save's log and was no log of its own, moved aside unused.
struct LogSetAside {
  enum class Kind {
    AnotherFilesLog,  // another database's, or another copy's
    Link,             // where it led: `linkedTo`
    Folder,
    NotAFile,  // a pipe, a socket or a device
  };
  Kind kind = Kind::AnotherFilesLog;
  std::filesystem::path place;  // where it stood ("lumora.sqlite-wal", "lumora.sqlite-journal")
  std::filesystem::path keptAs;
  std::filesystem::path linkedTo;
};

// What opening the save found damaged, and what became of it: said to the player once, at launch.
struct SaveDamage {
  // When the file itself failed its check: the damaged file as it was, kept beside the save
  // under a dated name, what the check found, and how many rows still read into the fresh save.
  std::filesystem::path damagedCopy;
  std::string problem;  // in plain words
  std::size_t rowsRecovered = 0;
  // Values whose name could still be read in the damaged file but whose value could not, and
  // values a file that reads whole no longer holds though its list of names does.
  std::vector<std::string> valuesLost;
  // Each log beside the save that was not its own (another database's, another copy's, a link,
  // a folder, a pipe): moved aside, never played into the save.
  std::vector<LogSetAside> logsSetAside;
  // Lists kept as far as they went, keys found again under a damaged name.
  std::vector<std::string> mended;
  // Parts that each read well but did not agree with one another (a membership without its
  // dues line), made to agree by the game: no damage, and not said as damage.
  std::vector<std::string> disagreed;
  // Records a list's count promised that were nowhere to be found.
  std::size_t recordsMissing = 0;
  // Everything set aside since the save was opened, by the store or by the game.
  std::vector<SetAsideValue> setAside;
  // Set-aside copies that could not be written (the game went on saving without them).
  std::vector<std::string> failures;

  bool any() const {
    return !damagedCopy.empty() || !valuesLost.empty() || !logsSetAside.empty() || !mended.empty() ||
           !setAside.empty() || !failures.empty() || !disagreed.empty();
  }
};

// The stand-in for the phone's defaults store. On disk: one SQLite database (WAL),
// one row per key, each value a binary property list (a list kept element by element: one
// row per element, see resizeElements). A read always sees the
// latest write of this run.
//
// Durability: one player action is one transaction. Writes made between
// beginAction() and the matching endAction() reach the disk together or not at all;
// actions nest (only the outermost commits). Writes made outside any action are
// committed at once.
class KeyValueStore {
  struct Impl;

 public:
  // Opens (or creates) the database file; throws StoreError with a clear message when
  // the file is not a save (another program's, an empty file), is read-only or the disk is full.
  // A save that fails its check at opening is kept beside itself under a dated name and its
  // readable rows go on in a fresh save (see damage()). The checks of a save closed cleanly
  // may still run when it returns: they end with the first read (see readElementsOfLists).
  static std::unique_ptr<KeyValueStore> open(const std::filesystem::path& file);
  static std::unique_ptr<KeyValueStore> openInMemory();
  // A save of this run alone, in a file of its own that no one else sees and that is gone once
  // the store closes: what memory would hold of a long career stays on disk.
  static std::unique_ptr<KeyValueStore> openScratch();

  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  // "value for key": nullopt when the key is absent, so an absent key differs from a stored 0 or "".
  std::optional<PlistValue> valueForKey(const std::string& key) const;
  // The same without a copy; valid until the key is next written or removed.
  const PlistValue* find(const std::string& key) const;
  bool hasKey(const std::string& key) const;
  // The raw stored bytes (for setting aside what fails to decode).
  std::optional<PlistData> rawBytesForKey(const std::string& key) const;

  // Typed getters with the defaults store's conversions: a number or Boolean reads as
  // integer/double/Boolean (a real truncates toward zero, saturating); a text reads as
  // its leading number ("42 apples" -> 42; for Booleans "Y"/"y"/"T"/"t"/1-9 after blanks,
  // sign and zeros are true); anything else (or absent) reads as 0 / 0.0 / false.
  // stringForKey gives a number as its text (Booleans as "1"/"0").
  std::int64_t integerForKey(const std::string& key) const;
  double doubleForKey(const std::string& key) const;
  bool boolForKey(const std::string& key) const;
  std::optional<std::string> stringForKey(const std::string& key) const;
  std::optional<PlistData> dataForKey(const std::string& key) const;
  std::optional<PlistArray> arrayForKey(const std::string& key) const;
  std::optional<PlistDictionary> dictionaryForKey(const std::string& key) const;

  void setInteger(std::int64_t value, const std::string& key);
  void setDouble(double value, const std::string& key);
  void setBool(bool value, const std::string& key);
  void setString(const std::string& value, const std::string& key);
  void setData(const PlistData& value, const std::string& key);
  void setObject(const PlistValue& value, const std::string& key);  // null removes
  void setObject(PlistValue&& value, const std::string& key);
  void removeObjectForKey(const std::string& key);
  std::vector<std::string> allKeys() const;

  // ---- lists kept element by element --------------------------------------------------------
  // A long list (a record list) can be kept one element a row, each element its own binary
  // property list, so that an action writes only the elements it changed. Through every getter
  // above such a key reads as one data value: the binary property list of the array of its
  // elements, as a list stored whole reads.
  //
  // Makes `key` a list of `count` elements, keeping the ones it had at positions below `count`;
  // a key that held any other value starts with none. A new position must be set (setElement)
  // before the action ends.
  void resizeElements(const std::string& key, std::size_t count);
  void setElement(const std::string& key, std::size_t position, PlistData bytes);
  // Changes an element already set in the entries of `changes` only: the binary property list
  // of a dictionary holding the entries that changed, over the element's own dictionary. Kept
  // as a small change beside the element (a few entries of hundreds of records change every
  // week of a long career) and folded into it when the elements are read, or written whole
  // again once the changes grow large and when the store closes.
  void changeElement(const std::string& key, std::size_t position, PlistData changes);
  // The same, for the entries `fields` (distinct keys, in any order), without making their
  // dictionary.
  void changeElementFields(const std::string& key, std::size_t position, std::span<const PlistField> fields);
  // Changes to many elements of one list in a row, as a long career's week makes hundreds: the
  // list is found once, and each change is packed straight into what the list keeps. Made for a
  // key kept element by element (else std::out_of_range), it lasts while `key` does and nothing
  // removes the list; the store may be read and written meanwhile.
  class ElementChanges {
   public:
    // Whether the element at `position` is set (as hasElement).
    [[gnu::always_inline]] bool has(std::size_t position) const {
      // The flags first: they lie close together, where a long list's elements do not.
      return position < elements_->size() && ((*inSave_)[position] || !(*elements_)[position].empty());
    }
    // As changeElementFields. Each key is known by its address once changed: it must stay as it
    // is while these changes last (the records' field names do).
    void changeFields(std::size_t position, std::span<const PlistField> fields);
    // As setElement.
    void set(std::size_t position, PlistData bytes);
    // Names the fields the changes to come change (changeNamed), each read at its place in a
    // change's record: false, and none named, unless they are each a number, a Boolean or a date
    // and at most kMostNamed. A long career's week changes the same one or two fields of hundreds
    // of records: each name is found once, the first time a change uses it, as changeFields finds
    // it. `fields` must outlive these changes.
    static constexpr std::size_t kMostNamed = 32;
    bool name(std::span<const PlistFieldSlot> fields);
    // A change to those of the named fields whose bit is set in `which` (bit k for the k-th, at
    // least one) of the element at `position`.
    struct NamedChange {
      std::size_t position;
      std::uint32_t which;
    };
    // As changeFields for each of `changes` in turn, with its named fields in their order, read
    // from the record at `records` + position * `size` (the list's records, in order); outside
    // an action they are committed together. A change to an element not set is left out, its
    // position added to `notSet`.
    void changeNamed(std::span<const NamedChange> changes, const void* records, std::size_t size,
                     std::vector<std::size_t>& notSet);

   private:
    void mark();
    friend class KeyValueStore;
    ElementChanges(Impl& impl, const std::string& key, store::ElementList& list);
    Impl* impl_;
    const std::string* key_;
    store::ElementList* list_;
    // The list's elements and the flags of those in the save, for has().
    const std::vector<PlistData>* elements_;
    const std::vector<std::uint8_t>* inSave_;
    bool marked_ = false;  // the key is marked as written
    // The index in the list's change names of each key named so far, by its address: a week's
    // changes to a long list name the same few fields hundreds of times.
    struct Name {
      const char* key;
      std::size_t index;
    };
    static constexpr std::size_t kNamesKept = 8;
    static constexpr std::size_t kMostFields = 64;  // in a change packed here; more go the long way
    std::array<Name, kNamesKept> names_{};
    std::size_t namesKept_ = 0;
    // The fields named for changeNamed, and the index of each one's name once found.
    static constexpr std::size_t kUnnamed = ~std::size_t{0};
    const PlistFieldSlot* named_ = nullptr;
    std::size_t namedCount_ = 0;
    std::array<std::size_t, kMostNamed> namedIndex_{};
  };
  ElementChanges changeElements(const std::string& key);
  // How many elements `key` keeps; nothing for a key not kept element by element.
  std::optional<std::size_t> elementCount(const std::string& key) const;
  // Whether the element at `position` of `key` is set (a position only grown is not).
  bool hasElement(const std::string& key, std::size_t position) const;
  // Calls `read` with each element of `key` in order, its changes folded in (unless `unfolded`:
  // as elementsUnfolded holds them). Memory holds only the elements written since they were last
  // committed: the others are read in place from the save, their bytes valid during the call
  // only, so that reading a long list copies none of it. False for a key not kept element by
  // element.
  bool readElements(const std::string& key, const std::function<void(std::span<const std::uint8_t>)>& read,
                    bool unfolded = false) const;
  // As readElements, for the elements at `positions` alone (ascending, each once): `read` gets
  // each position below the element count, in order, with its bytes (empty for a position only
  // grown; valid during the call only), its changes folded in; the other elements' changes are
  // left to fold. A few elements of a long list are looked up one by one; many are read in one
  // pass over the list. False for a key not kept element by element.
  bool readElementsAt(const std::string& key, std::span<const std::size_t> positions,
                      const std::function<void(std::size_t, std::span<const std::uint8_t>)>& read) const;
  // Reads the elements of several lists in one pass over the save, in the save's own order rather
  // than each list's: `read` gets each element's list (its index in `keys`), position and bytes
  // (valid during the call only), each element once; `counted` (if given) first gets each list's
  // element count. A key not kept element by element, or a list with changes still to fold, is
  // left out; the flags returned say which lists were read whole.
  //
  // As the first read after opening, the pass is also the last step of the opening's checks of a
  // save closed cleanly, which run meanwhile: should they find anything, the save is opened
  // again as any damaged one is, and no list counts as read (each is to be read on its own).
  // Any other call first waits for the checks.
  std::vector<bool> readElementsOfLists(
      const std::vector<std::string>& keys,
      const std::function<void(std::size_t list, std::size_t position, std::span<const std::uint8_t>)>& read,
      const std::function<void(std::size_t list, std::size_t count)>& counted = nullptr) const;
  // The elements of a key kept element by element, all read into memory (where they then stay
  // until next committed); nullptr for any other key.
  const std::vector<PlistData>* elements(const std::string& key) const;
  // Without folding the changes in: the elements as last set whole (nullptr for a key not kept
  // element by element), all read into memory.
  const std::vector<PlistData>* elementsUnfolded(const std::string& key) const;
  // Once a list's changes have grown large: the positions of the elements with changes, for
  // the caller to write whole (setElement) in this action, which drops the changes. Empty
  // while the changes are small.
  std::vector<std::size_t> elementsToWriteWhole(const std::string& key) const;

  // Flushes what is pending outside an action; inside an action it is a no-op (the
  // action's end commits). Returns false when the write failed, inside an action when the
  // last commit failed: the outermost action's beginning tries a failed commit again, before
  // the action writes anything (beginAction).
  bool synchronize();

  // Why the last commit failed (disk full, file gone read-only), as a message for the
  // player; empty once a commit succeeds. A failed commit loses nothing: memory keeps
  // the values and the next commit writes them.
  const std::string& lastError() const;
  // What the game says once, when the save had to be written again at its place (its folder or
  // file removed while the game ran); empty afterwards.
  std::string takeNotice();
  // How many transactions have reached the save since it was opened (a commit with nothing to
  // write makes none): one player action is one.
  std::uint64_t committedTransactions() const;

  // Moves committed writes from the write-ahead log into the database file and empties the
  // log; once it returns true, the disk holds every action committed before it, so a power cut
  // loses nothing older. Commits never wait for this; call it when the game is idle. False
  // inside an action, while the last commit has failed (lastError()) or on failure.
  bool checkpoint();
  // Asks for a checkpoint at the next idle moment (after a week's end): whoever runs the game's
  // loop calls checkpoint() once checkpointDue().
  void checkpointSoon();
  bool checkpointDue() const;

  void beginAction();
  void endAction();
  bool inAction() const;

  // Runs just before each commit (the end of the outermost action, or a write outside
  // any action); what it writes goes into that same transaction, so a layer above can
  // write what it batched during the action (a list encoded once per action). It is
  // not re-entered, and not run when the store is destroyed.
  void setBeforeCommit(std::function<void()> hook);
  // Hears the key of every write but those of the before-commit hook (which writes what an
  // action batched): an audit of who writes outside the game's actions listens here.
  void setWriteObserver(std::function<void(const std::string& key)> observer);
  // At close, while the layer above still holds its lists: the file as the disk holds it, once
  // checkpointed, is checked, and made afresh from memory when damaged. Damage done during the
  // run to pages it never wrote again would otherwise be found only at the next launch, which
  // salvages what still reads and loses the rest, all of which memory holds now. False when the
  // save is not whole on the disk.
  bool checkBeforeClosing();
  // Runs when a save found damaged while playing was replaced by a fresh file, inside the
  // commit that fills it: the store has put every value back, and the layer above marks every
  // list it holds to be written whole, which the before-commit hook then writes.
  void setStartedAfresh(std::function<void()> hook);

  // Keeps undecodable bytes aside (its own table) before anything overwrites them.
  // A stored row that does not decode at all is set aside by the store itself when the save
  // is opened, and reads as absent.
  void setAside(const std::string& key, const PlistData& bytes, const std::string& reason);
  std::vector<SetAsideValue> setAsideValues() const;
  // The store's own mending of a value found damaged after the launch's report (by the screen
  // that reads it): its stored bytes are kept aside with `reason`, and it is replaced by
  // `mended`, or removed without one. No write observer hears it: it is no player's change. The
  // copy is said again at every opening (in damage()) until damageTold(), so a game that ends
  // before the player is told says it at the next launch.
  void setAsideUntilTold(const std::string& key, const std::string& reason, const PlistValue* mended);
  // Everything damage() holds has been told to the player.
  void damageTold();

  // What was found damaged since the save was opened (salvage, mended lists, set-aside values).
  const SaveDamage& damage() const;
  void noteMended(std::string note);
  void noteDisagreed(std::string note);

  // Each commit waits until the disk holds it (off by default: a commit is safe from a killed
  // game at once, and from a power cut after the next checkpoint). For measuring.
  //
  // Closing writes every change, checkpoints, and writes the file again without its free pages
  // when more than a third of it is free.
  void setSyncEachCommit(bool sync);

  const std::filesystem::path& path() const;  // empty for an in-memory store

 private:
  KeyValueStore();
  class Salvage;
  static void createSave(const std::filesystem::path& file);
  static std::unique_ptr<KeyValueStore> openExisting(const std::filesystem::path& file, SaveDamage found);
  static bool fileAloneIsGood(const std::filesystem::path& file);
  static SaveDamage salvage(const std::filesystem::path& file, const std::string& problem,
                            const std::filesystem::path& damagedCopy);
  std::unique_ptr<Impl> impl_;
};

// Opens an action on construction and ends it on destruction (the UI opens one per event).
class ActionScope {
 public:
  explicit ActionScope(KeyValueStore& store) : store_(store) { store_.beginAction(); }
  ~ActionScope() { store_.endAction(); }
  ActionScope(const ActionScope&) = delete;
  ActionScope& operator=(const ActionScope&) = delete;

 private:
  KeyValueStore& store_;
};

// The game's idle step, run whenever it waits on the player with no action under way: the app as
// its event loop is about to block, the simulator and the scenario driver after each week, the
// monkey between its taps. It takes the checkpoint a week's end asked for (checkpointSoon), so a
// power cut loses at most the week under way. True when it checkpointed.
bool runIdleStep(KeyValueStore& store);

// The default save folder: $XDG_DATA_HOME/lumora, else ~/.local/share/lumora.
std::filesystem::path defaultDataDirectory();

}  // namespace lumora
