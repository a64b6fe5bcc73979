#include "platform/dao/detail/Names.h"

#include "platform/dao/Constants.h"
#include "platform/dao/detail/Connection.h"

namespace dao::detail {

namespace {

// Folds ASCII and the Latin-1 capitals (as UTF-8 two-byte sequences) to lower case.
std::string Fold(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c >= 'A' && c <= 'Z') {
      out += static_cast<char>(c + 32);
    } else if (c == 0xC3 && i + 1 < s.size()) {
      unsigned char c2 = static_cast<unsigned char>(s[i + 1]);
      if (c2 >= 0x80 && c2 <= 0x9E && c2 != 0x97)
        c2 += 0x20;
      out += static_cast<char>(c);
      out += static_cast<char>(c2);
      ++i;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

bool EqualAscii(std::string_view a, std::string_view b) {
  if (a.size() != b.size())
    return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z')
      x += 32;
    if (y >= 'A' && y <= 'Z')
      y += 32;
    if (x != y)
      return false;
  }
  return true;
}

} // namespace

std::string FoldName(std::string_view name) {
  return Fold(name);
}

bool SameName(std::string_view a, std::string_view b) {
  if (EqualAscii(a, b))
    return true;
  return a.size() == b.size() && Fold(a) == Fold(b);
}

void CheckObjectName(std::string_view name, bool isField) {
  auto bad = [&] { Fail(errInvalidName, std::string(name)); };
  if (name.empty() || name.size() > 64 || name.front() == ' ')
    bad();
  for (unsigned char c : name)
    if (c < 32 || c == '.' || c == '!' || c == '`' || c == '[' || c == ']')
      bad();
  // Names SQLite keeps for itself.
  std::string f = Fold(name);
  if (!isField && f.rfind("sqlite_", 0) == 0)
    bad();
  if (isField && (f == "rowid" || f == "oid" || f == "_rowid_"))
    bad();
}

std::string Quote(std::string_view name) {
  std::string out = "\"";
  for (char c : name) {
    if (c == '"')
      out += '"';
    out += c;
  }
  out += '"';
  return out;
}

} // namespace dao::detail
