#include "platform/dao/detail/Names.h"

#include "platform/dao/Constants.h"
#include "platform/dao/detail/Connection.h"
#include "platform/vbrt/Cp1252.h"

namespace dao::detail {

namespace {

constexpr unsigned char kLatin1Lead = 0xC3;

char FoldAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

// The second byte of a two-byte Latin-1 letter in lower case (the multiplication sign,
// 0x97, has no lower case).
char FoldLatin1Second(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u >= 0x80 && u <= 0x9E && u != 0x97 ? static_cast<char>(u + 0x20) : c;
}

bool IsLatin1Lead(std::string_view s, size_t i) {
  return static_cast<unsigned char>(s[i]) == kLatin1Lead && i + 1 < s.size();
}

// Folds ASCII and the Latin-1 capitals (as UTF-8 two-byte sequences) to lower case. The
// folded name has the same length, byte for byte, so names are compared in place.
std::string Fold(std::string_view s) {
  std::string out(s);
  for (size_t i = 0; i < out.size(); ++i) {
    if (IsLatin1Lead(out, i)) {
      ++i;
      out[i] = FoldLatin1Second(out[i]);
    } else {
      out[i] = FoldAscii(out[i]);
    }
  }
  return out;
}

} // namespace

std::string FoldName(std::string_view name) {
  return Fold(name);
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size())
    return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const bool leadA = IsLatin1Lead(a, i);
    if (leadA != IsLatin1Lead(b, i))
      return false;
    if (leadA) {
      ++i;
      if (FoldLatin1Second(a[i]) != FoldLatin1Second(b[i]))
        return false;
    } else if (FoldAscii(a[i]) != FoldAscii(b[i])) {
      return false;
    }
  }
  return true;
}

bool IsLayerMetadataName(std::string_view name) {
  return Fold(name).rfind("msysdao", 0) == 0;
}

void CheckObjectName(std::string_view name, bool isField) {
  auto bad = [&] { Fail(errInvalidName, std::string(name)); };
  if (name.empty() || vbrt::CharacterCount(name) > 64 || name.front() == ' ')
    bad();
  for (unsigned char c : name)
    if (c < 32 || c == '.' || c == '!' || c == '`' || c == '[' || c == ']')
      bad();
  // Names SQLite keeps for itself.
  std::string f = Fold(name);
  if (!isField && f.rfind("sqlite_", 0) == 0)
    bad();
  // Nor may a table take the name of one of the layer's own description tables.
  if (!isField && IsLayerMetadataName(name))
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
