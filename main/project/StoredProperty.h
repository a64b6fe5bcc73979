#pragma once
// A row of the title and axis format streams tied to one member of its record: the row's
// label, and how the member is written to and read from the row's text.
#include "main/project/StoredText.h"

#include <string>

namespace dao {
class Value;
}

namespace storedtext {

template <class Record> struct Property {
  const char *label;
  std::string (*get)(const Record &);
  void (*set)(Record &, const dao::Value &);
};

} // namespace storedtext

// Entries of a Property<Record> table, one per kind of member.
#define KOVA_STORED_BOOL(Record, label, member)                                                              \
  {                                                                                                          \
    label, [](const Record &s) { return storedtext::BooleanText(s.member); },                                \
        [](Record &s, const dao::Value &v) { s.member = storedtext::ToBool(v); }                             \
  }
#define KOVA_STORED_LONG(Record, label, member)                                                              \
  {                                                                                                          \
    label, [](const Record &s) { return storedtext::LongText(s.member); },                                   \
        [](Record &s, const dao::Value &v) { s.member = storedtext::ToLong(v); }                             \
  }
#define KOVA_STORED_TEXT(Record, label, member)                                                              \
  {                                                                                                          \
    label, [](const Record &s) { return s.member; },                                                         \
        [](Record &s, const dao::Value &v) { s.member = storedtext::ToText(v); }                             \
  }
#define KOVA_STORED_DOUBLE(Record, label, member)                                                            \
  {                                                                                                          \
    label, [](const Record &s) { return storedtext::DoubleText(s.member); },                                 \
        [](Record &s, const dao::Value &v) { s.member = storedtext::ToDouble(v); }                           \
  }
// A number kept by a part of the record (a font's size, a position) through its getter and
// setter.
#define KOVA_STORED_VIEW(Record, label, object, view, setter)                                                \
  {                                                                                                          \
    label, [](const Record &s) { return storedtext::DoubleText(s.object().view()); },                        \
        [](Record &s, const dao::Value &v) { s.object().setter(storedtext::ToDouble(v)); }                   \
  }
