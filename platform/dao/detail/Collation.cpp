/*
 * Orders and matches UTF-8 text without case, and hands both operations to SQLite. JetCompare runs
 * CompareLevel twice: the first pass weighs base letters only, and the second, reached on a tie,
 * also weighs accents, hyphens and apostrophes. JetLike walks pattern and text together in LikeAt.
 * Both read code points through NextCp and fold them with Lower, so a change there alters sorting
 * and matching alike. No state is shared between calls.
 */
#include "platform/dao/detail/Collation.h"

#include <sqlite3.h>

#include <cstdint>
#include <vector>

namespace dao::detail {

namespace {

// Next code point of UTF-8 text (invalid bytes taken as Latin-1).
char32_t NextCp(std::string_view s, size_t &i) {
  unsigned char c = static_cast<unsigned char>(s[i++]);
  if (c < 0x80)
    return c;
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
  if (extra == 0 || i + extra > s.size())
    return c;
  // The mask keeps the lead byte's payload bits: for C3 A9, 0xC3 & 0x1F is 3, and (3 << 6) | 0x29
  // gives 0xE9, "é".
  char32_t cp = c & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    unsigned char n = static_cast<unsigned char>(s[i]);
    if ((n & 0xC0) != 0x80)
      return c;
    cp = (cp << 6) | (n & 0x3F);
    ++i;
  }
  return cp;
}

char32_t Lower(char32_t c) {
  if (c >= 'A' && c <= 'Z')
    return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
    return c + 32;
  return c;
}

// Base letter of a lower-case Latin-1 letter ("é" → "e").
char32_t Base(char32_t c) {
  static const char *map = "aaaaaaaceeeeiiiidnooooo/ouuuuyty"; // 0xE0..0xFF
  // The excluded letters keep their own code point, so Weight puts them after z: "æ" gets 0x1000 +
  // 0xE6 = 0x10E6.
  if (c >= 0xE0 && c <= 0xFF && c != 0xF7 && c != 0xE6 && c != 0xDF && c != 0xF0 && c != 0xFE)
    return static_cast<char32_t>(map[c - 0xE0]);
  return c;
}

// Weight of a folded code point: punctuation and symbols, then digits, then letters,
// then everything else by code point.
std::uint32_t Weight(char32_t c) {
  if (c >= '0' && c <= '9')
    return 0x200 + (c - '0');
  if (c >= 'a' && c <= 'z')
    return 0x300 + (c - 'a') * 4;
  if (c < 0x80)
    return c;
  return 0x1000 + c;
}

// Accented letters sort right after their base letter at the second level.
int CompareLevel(std::string_view a, std::string_view b, bool primary) {
  size_t i = 0, j = 0;
  for (;;) {
    char32_t ca = 0, cb = 0;
    bool ha = false, hb = false;
    while (i < a.size()) {
      ca = Lower(NextCp(a, i));
      // "co-op" and "coop" therefore tie here; the second pass puts "co-op" first, as '-' weighs
      // less than 'o'.
      if (primary && (ca == '-' || ca == '\''))
        continue;
      ha = true;
      break;
    }
    while (j < b.size()) {
      cb = Lower(NextCp(b, j));
      if (primary && (cb == '-' || cb == '\''))
        continue;
      hb = true;
      break;
    }
    // A text that is the beginning of the other sorts before it.
    if (!ha || !hb)
      return ha ? 1 : hb ? -1 : 0;
    std::uint32_t wa, wb;
    if (primary) {
      wa = Weight(Base(ca));
      wb = Weight(Base(cb));
    } else {
      // Doubling leaves a free slot after each base letter: e is 0x620, é 0x621, f 0x628.
      wa = Weight(Base(ca)) * 2 + (Base(ca) != ca);
      wb = Weight(Base(cb)) * 2 + (Base(cb) != cb);
      // è and é both weigh 0x621, so their code points decide; different folded characters never
      // tie at this level.
      if (wa == wb && ca != cb)
        wa = ca, wb = cb;
    }
    if (wa != wb)
      return wa < wb ? -1 : 1;
  }
}

int CollateJet(void *, int na, const void *a, int nb, const void *b) {
  return JetCompare(std::string_view(static_cast<const char *>(a), na),
                    std::string_view(static_cast<const char *>(b), nb));
}

bool LikeAt(std::string_view p, size_t pi, std::string_view t, size_t ti) {
  while (pi < p.size()) {
    size_t pnext = pi;
    char32_t pc = NextCp(p, pnext);
    if (pc == '*') {
      // Collapse runs of '*' and try every rest of the text.
      while (pnext < p.size() && p[pnext] == '*')
        ++pnext;
      if (pnext == p.size())
        return true;
      // k also reaches the end of the text, because '*' may stand for nothing.
      for (size_t k = ti; k <= t.size();) {
        if (LikeAt(p, pnext, t, k))
          return true;
        if (k == t.size())
          break;
        NextCp(t, k);
      }
      return false;
    }
    if (ti >= t.size())
      return false;
    size_t tnext = ti;
    char32_t tc = Lower(NextCp(t, tnext));
    if (pc == '?') {
    } else if (pc == '#') {
      if (tc < '0' || tc > '9')
        return false;
    } else if (pc == '[') {
      size_t k = pnext;
      bool negate = k < p.size() && p[k] == '!';
      if (negate)
        ++k;
      bool matched = false;
      bool first = true;
      // A ']' right after '[' or '[!' is a member of the class, not its end.
      while (k < p.size() && (p[k] != ']' || first)) {
        first = false;
        char32_t lo = Lower(NextCp(p, k)), hi = lo;
        if (k + 1 < p.size() && p[k] == '-' && p[k + 1] != ']') {
          ++k;
          hi = Lower(NextCp(p, k));
        }
        // Ranges compare code points, so [a-z] does not take in "é" (0xE9).
        if (tc >= lo && tc <= hi)
          matched = true;
      }
      if (k >= p.size())
        return false; // unclosed class
      pnext = k + 1;
      if (matched == negate)
        return false;
    } else if (Lower(pc) != tc) {
      return false;
    }
    pi = pnext;
    ti = tnext;
  }
  return ti == t.size();
}

void LikeFunction(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
  // X LIKE Y calls like(Y, X).
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  const char *p = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
  // The length is asked for after the text, since fetching the text may convert the value and
  // change its byte count.
  int np = sqlite3_value_bytes(argv[0]);
  const char *t = reinterpret_cast<const char *>(sqlite3_value_text(argv[1]));
  int nt = sqlite3_value_bytes(argv[1]);
  sqlite3_result_int(ctx, JetLike(std::string_view(p, np), std::string_view(t, nt)) ? 1 : 0);
}

} // namespace

int JetCompare(std::string_view a, std::string_view b) {
  int c = CompareLevel(a, b, true);
  if (c != 0)
    return c;
  return CompareLevel(a, b, false);
}

bool JetLike(std::string_view pattern, std::string_view text) {
  return LikeAt(pattern, 0, text, 0);
}

// Both registrations hold for this connection only. Indexes stored under JETCI depend on
// JetCompare's order, so changing that order means rebuilding them.
void RegisterTextFunctions(sqlite3 *db) {
  sqlite3_create_collation_v2(db, "JETCI", SQLITE_UTF8, nullptr, CollateJet, nullptr);
  // Only the two-argument form is replaced; LIKE with ESCAPE still runs SQLite's own function.
  sqlite3_create_function_v2(db, "like", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, LikeFunction,
                             nullptr, nullptr, nullptr);
}

} // namespace dao::detail
