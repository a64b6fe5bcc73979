#pragma once
// The runtime's keyed collection: an ordered list of shared references, each optionally
// filed under a text key. Keys compare without regard to letter case (ASCII and the
// letters of the Western European code page); indexes are 1-based. The same object may
// be added several times, under different keys. Errors: 457 for a key already in use,
// 5 for a key that is not there, 9 for an index out of range.
#include "platform/vbrt/RtError.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace vbrt {

// The case-folded form under which a key is compared (UTF-8 in, UTF-8 out).
std::string FoldKey(std::string_view key);

// A position in a collection: a 1-based index or a key.
using CollectionRef = std::variant<long, std::string>;

template <class T> class Collection {
public:
  using Ptr = std::shared_ptr<T>;

private:
  struct Entry {
    Ptr item;
    std::optional<std::string> key;
  };
  using EntryList = std::vector<std::shared_ptr<Entry>>;

public:
  long Count() const { return static_cast<long>(mEntries.size()); }

  // Add item [, key] [, before | after]: appended at the end unless `before` or `after`
  // names an existing position; giving both raises 5.
  void Add(Ptr item, std::optional<std::string> key = std::nullopt,
           std::optional<CollectionRef> before = std::nullopt,
           std::optional<CollectionRef> after = std::nullopt) {
    if (before && after)
      Raise(5);
    size_t pos = mEntries.size();
    if (before)
      pos = PositionOf(*before);
    else if (after)
      pos = PositionOf(*after) + 1;
    std::string folded;
    if (key) {
      folded = FoldKey(*key);
      if (mKeys.count(folded))
        Raise(457);
    }
    auto entry = std::make_shared<Entry>(Entry{std::move(item), key});
    mEntries.insert(mEntries.begin() + static_cast<std::ptrdiff_t>(pos), entry);
    if (key)
      mKeys.emplace(std::move(folded), entry);
  }

  const Ptr &Item(long index) const { return mEntries[PositionOf(CollectionRef(index))]->item; }
  const Ptr &Item(std::string_view key) const { return FindKey(key)->item; }
  const Ptr &operator()(long index) const { return Item(index); }
  const Ptr &operator()(std::string_view key) const { return Item(key); }

  bool Contains(std::string_view key) const { return mKeys.count(FoldKey(key)) != 0; }
  // The key an entry was added under, as given (none for an entry added without one).
  std::optional<std::string> KeyAt(long index) const {
    return mEntries[PositionOf(CollectionRef(index))]->key;
  }

  void Remove(long index) { RemoveAt(PositionOf(CollectionRef(index))); }
  void Remove(std::string_view key) { RemoveAt(PositionOf(CollectionRef(std::string(key)))); }
  void Clear() {
    mEntries.clear();
    mKeys.clear();
  }

  // Iteration in order over the items.
  class const_iterator {
  public:
    using difference_type = std::ptrdiff_t;
    using value_type = Ptr;
    const_iterator() = default;
    explicit const_iterator(typename EntryList::const_iterator it) : mIt(it) {}
    const Ptr &operator*() const { return (*mIt)->item; }
    const Ptr *operator->() const { return &(*mIt)->item; }
    const_iterator &operator++() {
      ++mIt;
      return *this;
    }
    const_iterator operator++(int) {
      auto copy = *this;
      ++mIt;
      return copy;
    }
    bool operator==(const const_iterator &other) const { return mIt == other.mIt; }

  private:
    typename EntryList::const_iterator mIt;
  };
  const_iterator begin() const { return const_iterator(mEntries.begin()); }
  const_iterator end() const { return const_iterator(mEntries.end()); }

private:
  const std::shared_ptr<Entry> &FindKey(std::string_view key) const {
    auto it = mKeys.find(FoldKey(key));
    if (it == mKeys.end())
      Raise(5);
    return it->second;
  }

  size_t PositionOf(const CollectionRef &ref) const {
    if (const long *index = std::get_if<long>(&ref)) {
      if (*index < 1 || *index > Count())
        Raise(9);
      return static_cast<size_t>(*index - 1);
    }
    const auto &entry = FindKey(std::get<std::string>(ref));
    for (size_t i = 0; i < mEntries.size(); ++i)
      if (mEntries[i] == entry)
        return i;
    Raise(5);
  }

  void RemoveAt(size_t pos) {
    auto entry = mEntries[pos];
    if (entry->key)
      mKeys.erase(FoldKey(*entry->key));
    mEntries.erase(mEntries.begin() + static_cast<std::ptrdiff_t>(pos));
  }

  EntryList mEntries;
  std::unordered_map<std::string, std::shared_ptr<Entry>> mKeys;
};

} // namespace vbrt
