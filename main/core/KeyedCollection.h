#pragma once
// The program's keyed collections: items kept in the order of adding, reachable by a text
// key (compared without regard to letter case) or by a position counted from 1. A key
// that is already present raises error 457; an absent key or a position out of range
// raises error 5. Both leave the collection unchanged.
#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "platform/vbrt/RtError.h"

template <typename T> class KeyedCollection {
public:
  void Add(const std::string &key, T item) {
    if (Find(key) != mEntries.end())
      vbrt::Raise(457);
    mEntries.emplace_back(key, std::move(item));
  }
  // Adds without a key: reachable by position only.
  void AddUnkeyed(T item) { mEntries.emplace_back(std::string(), std::move(item)); }

  const T &Item(const std::string &key) const {
    auto it = Find(key);
    if (it == mEntries.end())
      vbrt::Raise(5);
    return it->second;
  }
  const T &Item(long position) const {
    if (position < 1 || position > Count())
      vbrt::Raise(5);
    return mEntries[static_cast<size_t>(position - 1)].second;
  }
  bool Contains(const std::string &key) const { return Find(key) != mEntries.end(); }
  long Count() const { return static_cast<long>(mEntries.size()); }

  void Remove(const std::string &key) {
    auto it = Find(key);
    if (it == mEntries.end())
      vbrt::Raise(5);
    mEntries.erase(it);
  }
  void Remove(long position) {
    if (position < 1 || position > Count())
      vbrt::Raise(5);
    mEntries.erase(mEntries.begin() + (position - 1));
  }
  void Clear() { mEntries.clear(); }

  // Enumeration in the order of adding.
  class const_iterator {
  public:
    using Inner = typename std::vector<std::pair<std::string, T>>::const_iterator;
    explicit const_iterator(Inner it) : mIt(it) {}
    const T &operator*() const { return mIt->second; }
    const_iterator &operator++() {
      ++mIt;
      return *this;
    }
    bool operator!=(const const_iterator &other) const { return mIt != other.mIt; }
    const std::string &Key() const { return mIt->first; }

  private:
    Inner mIt;
  };
  const_iterator begin() const { return const_iterator(mEntries.begin()); }
  const_iterator end() const { return const_iterator(mEntries.end()); }

private:
  static bool SameKey(const std::string &a, const std::string &b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
             return std::tolower(static_cast<unsigned char>(x)) ==
                    std::tolower(static_cast<unsigned char>(y));
           });
  }
  typename std::vector<std::pair<std::string, T>>::const_iterator Find(const std::string &key) const {
    return std::find_if(mEntries.begin(), mEntries.end(),
                        [&](const auto &e) { return SameKey(e.first, key); });
  }
  typename std::vector<std::pair<std::string, T>>::iterator Find(const std::string &key) {
    return std::find_if(mEntries.begin(), mEntries.end(),
                        [&](const auto &e) { return SameKey(e.first, key); });
  }

  std::vector<std::pair<std::string, T>> mEntries;
};
