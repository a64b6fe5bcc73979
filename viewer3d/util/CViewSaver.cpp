/*
 * Typed settings are turned into text on the way in and back into their type on the way out. Saves
 * go through store, which fills the map and the order list together; gets go through find, and
 * fall back on the caller's default when it gives null. Both fold the key first, so lookups ignore
 * letter case while the list keeps the spelling that was saved. Removing a key must touch both
 * containers, or keys() would name a setting that is gone.
 */
#include "viewer3d/util/CViewSaver.h"

#include <charconv>
#include <cmath>

#include "platform/vbrt/Collection.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

namespace oxel {

namespace {
template <class Number> std::string ShortestText(Number value) {
  // An infinity or NaN raises 6 here, before anything is stored under the key.
  if (!std::isfinite(value))
    vbrt::Raise(6);
  // The shortest form of a double takes at most 24 characters, so the buffer cannot run out.
  char text[64];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}
} // namespace

void CViewSaver::store(const std::string &key, std::string text) {
  // The map decides first: a duplicate raises before the list is touched, so the first value stays
  // and its key is listed once.
  if (!mValues.emplace(vbrt::FoldKey(key), std::move(text)).second)
    vbrt::Raise(457);
  mOrder.push_back(key);
}

const std::string *CViewSaver::find(const std::string &key) const {
  const auto it = mValues.find(vbrt::FoldKey(key));
  return it == mValues.end() ? nullptr : &it->second;
}

void CViewSaver::saveBooleanValue(const std::string &key, bool value) {
  store(key, value ? "1" : "0");
}
void CViewSaver::saveLongValue(const std::string &key, std::int32_t value) {
  store(key, std::to_string(value));
}
// Numbers are written in their shortest form that reads back to the same value: a
// setting that came back a rounding step away would redraw a saved view differently.
void CViewSaver::saveDoubleValue(const std::string &key, double value) {
  store(key, ShortestText(value));
}
void CViewSaver::saveFloatValue(const std::string &key, float value) {
  // Formatted as a float, not widened first: 0.1f is stored as "0.1", not "0.10000000149011612".
  store(key, ShortestText(value));
}
void CViewSaver::saveStringValue(const std::string &key, const std::string &value) {
  store(key, value);
}

bool CViewSaver::getBooleanValue(const std::string &key, bool ifMissing) const {
  const std::string *text = find(key);
  // Any stored text other than "1" reads as false; nothing is raised, unlike the numeric gets.
  return text ? *text == "1" : ifMissing;
}
std::int32_t CViewSaver::getLongValue(const std::string &key, std::int32_t ifMissing) const {
  const std::string *text = find(key);
  return text ? vbrt::CLng(*text) : ifMissing;
}
double CViewSaver::getDoubleValue(const std::string &key, double ifMissing) const {
  const std::string *text = find(key);
  return text ? vbrt::CDbl(*text) : ifMissing;
}
float CViewSaver::getFloatValue(const std::string &key, float ifMissing) const {
  const std::string *text = find(key);
  return text ? vbrt::CSng(vbrt::CDbl(*text)) : ifMissing;
}
std::string CViewSaver::getStringValue(const std::string &key, const std::string &ifMissing) const {
  const std::string *text = find(key);
  return text ? *text : ifMissing;
}

bool CViewSaver::hasKey(const std::string &key) const {
  return find(key) != nullptr;
}

void CViewSaver::deleteIfThere(const std::string &key) {
  const std::string folded = vbrt::FoldKey(key);
  if (mValues.erase(folded) == 0)
    return;
  // The list holds keys as spelt, so each is folded to compare: deleting "ZOOM" also drops "Zoom".
  std::erase_if(mOrder, [&folded](const std::string &stored) { return vbrt::FoldKey(stored) == folded; });
}

void CViewSaver::Clear() {
  mValues.clear();
  mOrder.clear();
}

} // namespace oxel
