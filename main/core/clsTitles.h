#pragma once
// Title sets and axis format sets of the pictures, keyed by picture content number as text
// or by the name of a stored result.
#include <memory>
#include <string>

#include "main/core/KeyedCollection.h"

// A title set of one picture content (or of a stored result, keyed by its name).
class clsTitles {
public:
  const std::string &Key() const { return mvarKey; }
  void setKey(const std::string &value) { mvarKey = value; }
  // Main, X, Y and Z title templates, and whether the main, X and Y titles change with the
  // kind of analysis.
  std::string MainTitle, XTitle, YTitle, ZTitle;
  bool TitlesDependOnAnalysisKind = false;
  std::string ResultsGalleryMainTitle, ResultsGalleryXTitle, ResultsGalleryYTitle, ResultsGalleryZTitle;
  std::shared_ptr<clsTitles> Clone() const { return std::make_shared<clsTitles>(*this); }
  void ApplyResultsGalleryTitleToAllTitles() {
    TitlesDependOnAnalysisKind = false;
    MainTitle = ResultsGalleryMainTitle;
    XTitle = ResultsGalleryXTitle;
    YTitle = ResultsGalleryYTitle;
    ZTitle = ResultsGalleryZTitle;
  }

private:
  std::string mvarKey;
};

// The axis formats of one picture content (or of a stored result, keyed by its name).
class clsAxisFormats {
public:
  const std::string &Key() const { return mvarKey; }
  void setKey(const std::string &value) { mvarKey = value; }
  std::string XFormat, YFormat;
  std::shared_ptr<clsAxisFormats> Clone() const { return std::make_shared<clsAxisFormats>(*this); }

private:
  std::string mvarKey;
};

// Title or axis format sets keyed by picture content number as text or by result name
// (keys compared without regard to case; a present key raises 457).
template <class Set> class FormatSetCollection {
public:
  void Add(std::shared_ptr<Set> set, const std::string &key) { mCol.Add(key, std::move(set)); }
  const std::shared_ptr<Set> &Item(const std::string &key) const { return mCol.Item(key); }
  bool Contains(const std::string &key) const { return mCol.Contains(key); }
  void Remove(const std::string &key) { mCol.Remove(key); }
  long Count() const { return mCol.Count(); }
  auto begin() const { return mCol.begin(); }
  auto end() const { return mCol.end(); }

private:
  KeyedCollection<std::shared_ptr<Set>> mCol;
};
class colTitles : public FormatSetCollection<clsTitles> {};
class colAxisFormats : public FormatSetCollection<clsAxisFormats> {};
