/*
 * Rewrites Jet SQL as SQLite SQL token by token, without building a syntax tree. Tokenize splits
 * the text and closes the list with an End token; Translate looks at the leading words to pick the
 * statement kind, pulls out facts such as the target table, and hands the remaining token range to
 * EmitRange. EmitRange writes tokens back through Emit, which converts names, strings, dates and
 * truth values, and folds chains of OR comparisons into IN lists. The lookahead in these functions
 * leans on the End token, so it must stay last.
 */
#include "platform/dao/jetsql/JetSql.h"

#include "platform/dao/Constants.h"
#include "platform/dao/detail/Connection.h"
#include "platform/dao/detail/Convert.h"
#include "platform/dao/detail/Names.h"

#include <cctype>

namespace dao::jetsql {

namespace {

// Word and Name are kept apart so that a bracketed name is never taken for a keyword: [Select] is
// a Name, and Is matches Words alone.
struct Token {
  enum Type { Word, Name, String, Number, Date, Param, Punct, End } type;
  std::string text; // Word: as written; Name: unquoted name; String: unquoted value
};

// Bytes with the high bit set count as word characters, which keeps UTF-8 letters whole: é is the
// two bytes C3 A9, and both pass.
bool IsWordChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || (c & 0x80);
}

std::vector<Token> Tokenize(std::string_view s) {
  std::vector<Token> out;
  size_t i = 0;
  // Fail has to throw here, since the code after each call goes on as if the closing character had
  // been found.
  auto syntax = [&] { detail::Fail(errSyntax, std::string(s)); };
  while (i < s.size()) {
    char c = s[i];
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
      continue;
    }
    if (c == '[' || c == '`') {
      char close = c == '[' ? ']' : '`';
      size_t e = s.find(close, i + 1);
      if (e == std::string_view::npos)
        syntax();
      out.push_back({Token::Name, std::string(s.substr(i + 1, e - i - 1))});
      i = e + 1;
    } else if (c == '\'' || c == '"') {
      std::string v;
      size_t k = i + 1;
      for (;;) {
        if (k >= s.size())
          syntax();
        // A doubled quote stands for one quote character: 'it''s' gives the value it's. The other
        // kind of quote needs no doubling.
        if (s[k] == c) {
          if (k + 1 < s.size() && s[k + 1] == c) {
            v += c;
            k += 2;
            continue;
          }
          break;
        }
        v += s[k++];
      }
      out.push_back({Token::String, v});
      i = k + 1;
    } else if (c == '#') {
      size_t e = s.find('#', i + 1);
      if (e == std::string_view::npos)
        syntax();
      out.push_back({Token::Date, std::string(s.substr(i + 1, e - i - 1))});
      i = e + 1;
    } else if (std::isdigit(static_cast<unsigned char>(c)) ||
               (c == '.' && i + 1 < s.size() && std::isdigit(static_cast<unsigned char>(s[i + 1])))) {
      size_t k = i;
      while (k < s.size() && (std::isdigit(static_cast<unsigned char>(s[k])) || s[k] == '.'))
        ++k;
      // The exponent is taken only when a digit follows it. In 1.5E+3 the scan passes E and +,
      // finds 3 and keeps the whole text as one number; 2e gives the number 2 and then the word e.
      if (k < s.size() && (s[k] == 'e' || s[k] == 'E')) {
        size_t m = k + 1;
        if (m < s.size() && (s[m] == '+' || s[m] == '-'))
          ++m;
        if (m < s.size() && std::isdigit(static_cast<unsigned char>(s[m]))) {
          k = m;
          while (k < s.size() && std::isdigit(static_cast<unsigned char>(s[k])))
            ++k;
        }
      }
      out.push_back({Token::Number, std::string(s.substr(i, k - i))});
      i = k;
    } else if (IsWordChar(c)) {
      size_t k = i;
      while (k < s.size() && IsWordChar(s[k]))
        ++k;
      out.push_back({Token::Word, std::string(s.substr(i, k - i))});
      i = k;
    } else if (c == '?') {
      out.push_back({Token::Param, "?"});
      ++i;
    } else {
      // These operators must stay one token, because EmitRange puts a space between neighbours and
      // "< >" is not an operator in SQLite.
      std::string p(1, c);
      if (i + 1 < s.size()) {
        std::string two(s.substr(i, 2));
        if (two == "<>" || two == "<=" || two == ">=" || two == "!=")
          p = two;
      }
      // Ends the scan when nothing but blanks and further semicolons follow; a semicolon with text
      // after it is kept as punctuation.
      if (p == ";" && s.find_first_not_of(" \t\r\n;", i) == std::string_view::npos)
        break; // a closing semicolon
      out.push_back({Token::Punct, p});
      i += p.size();
    }
  }
  out.push_back({Token::End, ""});
  return out;
}

// Only the token is converted to upper case, so `word` must be passed in capitals.
bool Is(const Token &t, const char *word) {
  if (t.type != Token::Word)
    return false;
  std::string_view a = t.text, b = word;
  if (a.size() != b.size())
    return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) != b[i])
      return false;
  return true;
}

bool IsPunct(const Token &t, const char *p) {
  return t.type == Token::Punct && t.text == p;
}

// Doubles the quotes that Tokenize undoubled: O'Brien becomes 'O''Brien'. Jet strings in double
// quotes also come out in single quotes, since SQLite reads double quotes as marking a name.
std::string Literal(const std::string &v) {
  std::string out = "'";
  for (char c : v) {
    if (c == '\'')
      out += '\'';
    out += c;
  }
  return out + "'";
}

// A column reference: Name, Word, or qualified with '.'; returns the token count.
size_t ColumnRefLength(const std::vector<Token> &t, size_t i) {
  auto isName = [&](size_t k) {
    return t[k].type == Token::Name || (t[k].type == Token::Word && !Is(t[k], "AND") && !Is(t[k], "OR") &&
                                        !Is(t[k], "NOT") && !Is(t[k], "WHERE"));
  };
  if (!isName(i))
    return 0;
  // Both lookaheads stay inside the list: a name is not End, so i + 1 exists, and a "." is not End
  // either, so i + 2 exists.
  if (IsPunct(t[i + 1], ".") && isName(i + 2))
    return 3;
  return 1;
}

// A signed number is two tokens, so a comparison such as a = -1 does not count as one with a
// literal and stays out of IN lists.
bool IsLiteral(const Token &t) {
  return t.type == Token::String || t.type == Token::Number || t.type == Token::Date ||
         t.type == Token::Param;
}

std::string Emit(const Token &t) {
  switch (t.type) {
  case Token::Name:
    return detail::Quote(t.text);
  case Token::String:
    return Literal(t.text);
  case Token::Date: {
    auto d = detail::ParseDate(t.text);
    if (!d)
      detail::Fail(errSyntax, "#" + t.text + "#");
    return detail::GeneralNumber(*d);
  }
  case Token::Word:
    // Jet's True is -1, not 1. A column called [True] is a Name and does not come this way.
    if (Is(t, "TRUE"))
      return "-1";
    if (Is(t, "FALSE"))
      return "0";
    return t.text;
  default:
    return t.text;
  }
}

// Long chains "c = v1 OR c = v2 OR ..." become "c IN (v1, v2, ...)", which SQLite
// evaluates without nesting one expression level per OR.
std::string EmitRange(const std::vector<Token> &t, size_t from, size_t to) {
  std::string out;
  auto append = [&](const std::string &piece) {
    if (!out.empty() && piece != "," && piece != ")" && piece != "." && out.back() != '(' &&
        out.back() != '.')
      out += ' ';
    out += piece;
  };
  size_t i = from;
  while (i < to) {
    size_t len = ColumnRefLength(t, i);
    // A chain may start only where an OR operand starts. In "x = 1 AND a = 1 OR a = 2" the AND
    // binds a = 1 to x = 1, so folding the two comparisons of a would change the meaning.
    bool startOk = i == from || IsPunct(t[i - 1], "(") || Is(t[i - 1], "OR") || Is(t[i - 1], "WHERE") ||
                   Is(t[i - 1], "ON");
    if (len && startOk && i + len + 1 < to && IsPunct(t[i + len], "=") && IsLiteral(t[i + len + 1])) {
      // Collect the chain.
      std::vector<size_t> values{i + len + 1};
      size_t k = i + len + 2;
      // Each round takes OR, the column, "=" and a literal, which is len + 3 tokens. For "c = 1 OR
      // c = 2" from token 0, values starts as {2} and k as 3; the round adds token 6 and moves k
      // to 7. Values keep their order, so ? parameters are still bound in the same sequence.
      while (k < to && Is(t[k], "OR") && ColumnRefLength(t, k + 1) == len && k + 1 + len + 1 < t.size() &&
             IsPunct(t[k + 1 + len], "=") && IsLiteral(t[k + 1 + len + 1])) {
        bool same = true;
        // Texts are compared exactly: [a] and a match, while A and a do not and simply remain an
        // OR.
        for (size_t m = 0; m < len; ++m)
          if (t[k + 1 + m].text != t[i + m].text)
            same = false;
        if (!same)
          break;
        values.push_back(k + 1 + len + 1);
        k += len + 3;
      }
      // An AND after the last value belongs to that comparison alone, as in "a = 1 OR a = 2 AND b
      // = 3", so such a chain is written out unfolded.
      bool endOk =
          k >= to || IsPunct(t[k], ")") || Is(t[k], "OR") || Is(t[k], "ORDER") || t[k].type == Token::End;
      if (values.size() >= 2 && endOk) {
        std::string col;
        for (size_t m = 0; m < len; ++m)
          col += Emit(t[i + m]);
        append(col);
        append("IN (");
        for (size_t v = 0; v < values.size(); ++v) {
          if (v)
            out += ", ";
          out += Emit(t[values[v]]);
        }
        out += ")";
        i = k;
        continue;
      }
    }
    append(Emit(t[i]));
    ++i;
  }
  return out;
}

// Words inside parentheses are passed over, so the FROM of a subquery in the select list is not
// taken for the statement's own. `from` must itself lie outside parentheses.
size_t FindWord(const std::vector<Token> &t, size_t from, const char *word) {
  int depth = 0;
  for (size_t i = from; i < t.size(); ++i) {
    if (IsPunct(t[i], "("))
      ++depth;
    else if (IsPunct(t[i], ")"))
      --depth;
    else if (depth == 0 && Is(t[i], word))
      return i;
  }
  return std::string::npos;
}

std::string NameOf(const Token &t) {
  if (t.type == Token::Name || t.type == Token::Word)
    return t.text;
  return {};
}

} // namespace

// Leaves out the End token. Blank input gives an empty string, whereas Translate raises errSyntax
// for it.
std::string TranslateExpression(std::string_view jet) {
  auto t = Tokenize(jet);
  return EmitRange(t, 0, t.size() - 1);
}

Translation Translate(std::string_view jet) {
  auto t = Tokenize(jet);
  const size_t end = t.size() - 1;
  Translation r;
  if (end == 0)
    detail::Fail(errSyntax, std::string(jet));

  if (Is(t[0], "SELECT")) {
    size_t into = FindWord(t, 1, "INTO");
    size_t from = FindWord(t, 1, "FROM");
    if (into != std::string::npos && (from == std::string::npos || into < from)) {
      // SELECT list INTO [T] [IN 'path'] FROM ...
      r.kind = Translation::Kind::MakeTable;
      r.changesSchema = true;
      r.target = NameOf(t[into + 1]);
      size_t next = into + 2;
      if (Is(t[next], "IN") && t[next + 1].type == Token::String) {
        r.inPath = t[next + 1].text;
        next += 2;
      }
      // Cuts the INTO part out, leaving a plain query: "SELECT a INTO N IN 'p' FROM T" gives
      // "SELECT a FROM T", with N in target and p in inPath. Creating the table is left to the
      // caller.
      std::vector<Token> rest(t.begin(), t.begin() + into);
      rest.insert(rest.end(), t.begin() + next, t.end());
      r.sql = EmitRange(rest, 0, rest.size() - 1);
      return r;
    }
    r.kind = Translation::Kind::Select;
    r.sql = EmitRange(t, 0, end);
    // One table, no join, grouping or DISTINCT, no function in the select list.
    if (from != std::string::npos && !Is(t[1], "DISTINCT") && !Is(t[1], "DISTINCTROW")) {
      bool plainList = true;
      for (size_t i = 1; i < from; ++i)
        if (IsPunct(t[i], "("))
          plainList = false;
      size_t k = from + 1;
      std::string table = NameOf(t[k]);
      ++k;
      // Steps over an alias. A join word is taken for one too, but the tail test then fails: in "T
      // INNER JOIN U" INNER is skipped and JOIN is no valid tail. A comma or a subquery in place
      // of the table also leaves singleTable unset.
      if (Is(t[k], "AS"))
        k += 2;
      else if (t[k].type == Token::Name ||
               (t[k].type == Token::Word && !Is(t[k], "WHERE") && !Is(t[k], "ORDER")))
        ++k;
      bool simpleTail = t[k].type == Token::End || Is(t[k], "WHERE") || Is(t[k], "ORDER");
      if (plainList && simpleTail && !table.empty() && FindWord(t, k, "GROUP") == std::string::npos &&
          FindWord(t, k, "UNION") == std::string::npos)
        r.singleTable = table;
    }
    return r;
  }
  if (Is(t[0], "INSERT") && Is(t[1], "INTO")) {
    size_t sel = FindWord(t, 2, "SELECT");
    if (sel == std::string::npos) {
      sel = FindWord(t, 2, "VALUES");
      r.valuesList = sel != std::string::npos;
    }
    if (sel != std::string::npos) {
      r.kind = Translation::Kind::InsertSelect;
      r.target = NameOf(t[2]);
      size_t k = 3;
      if (IsPunct(t[k], "(")) {
        for (++k; k < sel && !IsPunct(t[k], ")"); ++k)
          if (!IsPunct(t[k], ","))
            r.targetFields.push_back(NameOf(t[k]));
      }
      // Holds the SELECT or VALUES part alone; the caller needs target and targetFields to form
      // the insert. Without a field list targetFields stays empty.
      r.sql = EmitRange(t, sel, end);
      return r;
    }
    r.sql = EmitRange(t, 0, end);
    return r;
  }
  if (Is(t[0], "DELETE")) {
    // Jet's "DELETE [T].f FROM [T] WHERE ..." and "DELETE * FROM" delete whole rows.
    size_t from = FindWord(t, 1, "FROM");
    if (from == std::string::npos)
      detail::Fail(errSyntax, std::string(jet));
    // Whatever stands between DELETE and FROM is dropped: "DELETE T.* FROM T" becomes "DELETE FROM
    // T".
    r.sql = "DELETE " + EmitRange(t, from, end);
    return r;
  }
  if (Is(t[0], "CREATE") || Is(t[0], "DROP") || Is(t[0], "ALTER"))
    r.changesSchema = true;
  // Other statements, UPDATE among them, keep the default kind and pass through whole. An
  // assignment after SET is no chain start, so it is not folded.
  r.sql = EmitRange(t, 0, end);
  return r;
}

} // namespace dao::jetsql
