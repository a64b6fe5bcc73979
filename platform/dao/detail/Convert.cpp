#include "platform/dao/detail/Convert.h"

#include "platform/dao/Constants.h"
#include "platform/dao/detail/Connection.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

namespace dao::detail {

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
    s.remove_suffix(1);
  return s;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size())
    return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// Days from 1970-01-01 of a civil date, and back (proleptic Gregorian).
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long long>(doe) - 719468;
}

void CivilFromDays(long long z, long long &y, unsigned &m, unsigned &d) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  y = static_cast<long long>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp + (mp < 10 ? 3 : -9);
  y += m <= 2;
}

// 1899-12-30 is day 0 of the OLE date; 1970-01-01 is day 25569.
constexpr long long kOleEpochOffset = 25569;

} // namespace

std::string GeneralNumber(double v) {
  if (v == 0)
    return "0";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.14e", v); // 15 significant digits
  // buf: [-]d.dddddddddddddde[+-]xx
  std::string s(buf);
  bool neg = s[0] == '-';
  if (neg)
    s.erase(0, 1);
  size_t epos = s.find('e');
  int exp = std::atoi(s.c_str() + epos + 1);
  std::string digits = s.substr(0, 1) + s.substr(2, epos - 2);
  while (digits.size() > 1 && digits.back() == '0')
    digits.pop_back();
  std::string out;
  if (exp >= 15 || exp < -4) {
    out = digits.substr(0, 1);
    if (digits.size() > 1)
      out += "." + digits.substr(1);
    char e[16];
    std::snprintf(e, sizeof e, "E%c%02d", exp < 0 ? '-' : '+', std::abs(exp));
    out += e;
  } else if (exp >= 0) {
    if (static_cast<int>(digits.size()) <= exp + 1) {
      out = digits + std::string(exp + 1 - digits.size(), '0');
    } else {
      out = digits.substr(0, exp + 1) + "." + digits.substr(exp + 1);
    }
  } else {
    out = "0." + std::string(-exp - 1, '0') + digits;
  }
  return neg ? "-" + out : out;
}

std::string DateText(double dayNumber) {
  // The whole part counts days (negative before 1899-12-30); the fraction is the time
  // of day whatever the sign.
  long long day = static_cast<long long>(std::trunc(dayNumber));
  double frac = std::fabs(dayNumber - std::trunc(dayNumber));
  long long secs = std::llround(frac * 86400.0);
  if (secs >= 86400) {
    secs -= 86400;
    day += dayNumber >= 0 ? 1 : -1;
  }
  long long y;
  unsigned m, d;
  CivilFromDays(day - kOleEpochOffset, y, m, d);
  std::string out;
  char buf[64];
  if (day != 0 || secs == 0) {
    std::snprintf(buf, sizeof buf, "%u/%u/%lld", m, d, y);
    out = buf;
  }
  if (secs != 0) {
    int h = static_cast<int>(secs / 3600), mi = static_cast<int>(secs / 60 % 60),
        se = static_cast<int>(secs % 60);
    int h12 = h % 12 == 0 ? 12 : h % 12;
    std::snprintf(buf, sizeof buf, "%d:%02d:%02d %s", h12, mi, se, h < 12 ? "AM" : "PM");
    if (!out.empty())
      out += ' ';
    out += buf;
  }
  return out;
}

std::optional<double> ParseNumber(std::string_view text) {
  std::string_view t = Trim(text);
  if (t.empty())
    return std::nullopt;
  if (t.front() == '+')
    t.remove_prefix(1);
  // Only decimal digits, one point and an exponent: no "inf", "nan" or hex.
  bool digit = false;
  for (char c : t) {
    if (c >= '0' && c <= '9')
      digit = true;
    else if (!(c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
      return std::nullopt;
  }
  if (!digit)
    return std::nullopt;
  double v = 0;
  auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (ec != std::errc() || p != t.data() + t.size() || !std::isfinite(v))
    return std::nullopt;
  return v;
}

std::optional<double> ParseDate(std::string_view text) {
  std::string s(Trim(text));
  if (s.size() >= 2 && s.front() == '#' && s.back() == '#')
    s = s.substr(1, s.size() - 2);
  int a = 0, b = 0, c = 0, h = 0, mi = 0, se = 0, n = 0;
  long long y;
  unsigned m, d;
  const char *p = s.c_str();
  bool haveDate = false;
  if (std::sscanf(p, "%d-%d-%d%n", &a, &b, &c, &n) == 3 && a > 31) {
    y = a, m = b, d = c;
    haveDate = true;
  } else if (std::sscanf(p, "%d/%d/%d%n", &a, &b, &c, &n) == 3) {
    y = c < 100 ? (c < 30 ? 2000 + c : 1900 + c) : c;
    m = a, d = b;
    haveDate = true;
  }
  double day = 0;
  if (haveDate) {
    if (m < 1 || m > 12 || d < 1 || d > 31)
      return std::nullopt;
    long long y2;
    unsigned m2, d2;
    long long days = DaysFromCivil(y, m, d);
    CivilFromDays(days, y2, m2, d2);
    if (m2 != m || d2 != d)
      return std::nullopt;
    day = static_cast<double>(days + kOleEpochOffset);
    p += n;
  }
  while (*p == ' ')
    ++p;
  if (*p) {
    int k = 0;
    if (std::sscanf(p, "%d:%d:%d%n", &h, &mi, &se, &k) == 3 ||
        (se = 0, std::sscanf(p, "%d:%d%n", &h, &mi, &k) == 2)) {
      p += k;
      while (*p == ' ')
        ++p;
      std::string_view rest(p);
      if (EqualNoCase(rest, "PM")) {
        if (h < 12)
          h += 12;
      } else if (EqualNoCase(rest, "AM")) {
        if (h == 12)
          h = 0;
      } else if (!rest.empty()) {
        return std::nullopt;
      }
      if (h > 23 || mi > 59 || se > 59)
        return std::nullopt;
      double t = (h * 3600 + mi * 60 + se) / 86400.0;
      day = day >= 0 ? day + t : day - t;
    } else {
      return std::nullopt;
    }
  } else if (!haveDate) {
    return std::nullopt;
  }
  return day;
}

std::optional<bool> ParseBoolean(std::string_view text) {
  std::string_view t = Trim(text);
  if (EqualNoCase(t, "True"))
    return true;
  if (EqualNoCase(t, "False"))
    return false;
  if (auto n = ParseNumber(t))
    return *n != 0;
  return std::nullopt;
}

bool IsWholeType(int t) {
  return t == dbBoolean || t == dbByte || t == dbInteger || t == dbLong;
}
bool IsFloatType(int t) {
  return t == dbSingle || t == dbDouble || t == dbCurrency || t == dbDate;
}
bool IsTextType(int t) {
  return t == dbText || t == dbMemo || t == dbGUID;
}

namespace {

std::int64_t WholeFrom(double v, int type, const std::string &field) {
  double r = std::nearbyint(v); // half to even, as the language rounds
  double lo, hi;
  switch (type) {
  case dbByte:
    lo = 0, hi = 255;
    break;
  case dbInteger:
    lo = -32768, hi = 32767;
    break;
  default:
    lo = -2147483648.0, hi = 2147483647.0;
  }
  if (!(r >= lo && r <= hi))
    Fail(errNumericOverflow, field);
  return static_cast<std::int64_t>(r);
}

} // namespace

Value ToStorage(const FieldMeta &f, const Value &v, const std::string &table) {
  const std::string qualified = table.empty() ? f.name : table + "." + f.name;
  if (v.IsNull()) {
    if (f.required)
      Fail(errRequiredNull, qualified);
    return Value();
  }
  const Value::Kind k = v.kind();
  switch (f.type) {
  case dbText:
  case dbMemo:
  case dbGUID: {
    std::string s;
    switch (k) {
    case Value::Kind::Text:
      s = v.AsString();
      break;
    case Value::Kind::Boolean:
      s = v.AsBool() ? "True" : "False";
      break;
    case Value::Kind::Date:
      s = DateText(v.AsDouble());
      break;
    default:
      s = v.AsString();
    }
    if (s.empty() && !f.allowZeroLength)
      Fail(errZeroLength, qualified);
    return Value(std::move(s));
  }
  case dbBoolean: {
    if (k == Value::Kind::Text) {
      auto b = ParseBoolean(v.AsString());
      if (!b)
        Fail(errConversion);
      return Value(static_cast<std::int64_t>(*b ? -1 : 0));
    }
    return Value(static_cast<long long>(v.AsDouble() != 0 ? -1 : 0));
  }
  case dbByte:
  case dbInteger:
  case dbLong: {
    double d;
    if (k == Value::Kind::Text) {
      auto n = ParseNumber(v.AsString());
      if (!n) {
        auto b = ParseBoolean(v.AsString());
        if (!b)
          Fail(errConversion);
        n = *b ? -1.0 : 0.0;
      }
      d = *n;
    } else if (k == Value::Kind::Boolean) {
      d = v.AsBool() ? -1 : 0;
    } else {
      d = v.AsDouble();
    }
    return Value(static_cast<long long>(WholeFrom(d, f.type, f.name)));
  }
  case dbDate: {
    if (k == Value::Kind::Text) {
      std::string s = v.AsString();
      if (auto dd = ParseDate(s))
        return Value(*dd);
      if (auto n = ParseNumber(s))
        return Value(*n);
      Fail(errConversion);
    }
    return Value(v.AsDouble());
  }
  case dbSingle:
  case dbDouble:
  case dbCurrency: {
    double d;
    if (k == Value::Kind::Text) {
      auto n = ParseNumber(v.AsString());
      if (!n) {
        auto b = ParseBoolean(v.AsString());
        if (!b)
          Fail(errConversion);
        n = *b ? -1.0 : 0.0;
      }
      d = *n;
    } else if (k == Value::Kind::Boolean) {
      d = v.AsBool() ? -1 : 0;
    } else {
      d = v.AsDouble();
    }
    if (f.type == dbSingle) {
      if (std::fabs(d) > std::numeric_limits<float>::max())
        Fail(errNumericOverflow, f.name);
      d = static_cast<double>(static_cast<float>(d));
    } else if (f.type == dbCurrency) {
      d = std::nearbyint(d * 10000.0) / 10000.0;
    }
    return Value(d);
  }
  default:
    return v;
  }
}

Value FromStorage(int type, const Value &stored) {
  if (stored.IsNull())
    return stored;
  const Value::Kind k = stored.kind();
  switch (type) {
  case dbText:
  case dbMemo:
  case dbGUID:
    if (k == Value::Kind::Text)
      return stored;
    return Value(stored.AsString());
  case dbBoolean:
    if (k == Value::Kind::Text) {
      if (auto b = ParseBoolean(stored.AsString()))
        return Value(*b);
      return stored;
    }
    return Value(stored.AsDouble() != 0);
  case dbByte:
  case dbInteger:
  case dbLong:
    if (k == Value::Kind::Long)
      return stored;
    if (k == Value::Kind::Double)
      return Value(static_cast<long long>(std::nearbyint(stored.AsDouble())));
    if (k == Value::Kind::Text) {
      if (auto n = ParseNumber(stored.AsString()))
        return Value(static_cast<long long>(std::nearbyint(*n)));
    }
    return stored;
  case dbDate:
    if (k == Value::Kind::Text) {
      if (auto d = ParseDate(stored.AsString()))
        return Value::Date(*d);
      return stored;
    }
    return Value::Date(stored.AsDouble());
  case dbSingle:
  case dbDouble:
  case dbCurrency:
    if (k == Value::Kind::Text) {
      if (auto n = ParseNumber(stored.AsString()))
        return Value(*n);
      return stored;
    }
    return Value(stored.AsDouble());
  default:
    return stored;
  }
}

} // namespace dao::detail
