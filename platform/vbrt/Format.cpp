/*
 * Turns doubles into text, by a pattern or to a chosen number of significant digits, and tidies
 * computed doubles by writing them as text and reading them back with CDbl. The writers without a
 * pattern end in GeneralForm, which chooses between plain and scientific notation. Format resolves
 * named formats, picks the section for the value's sign, hands date patterns to FormatDateTime and
 * passes number patterns through ParseNumeric to FormatNumeric. A section is parsed whole before a
 * digit is written, because scaling, grouping and rounding depend on all of it. No state is kept
 * between calls.
 */
#include "platform/vbrt/Format.h"

#include "platform/vbrt/DateTime.h"
#include "platform/vbrt/DecimalDigits.h"
#include "platform/vbrt/RtError.h"
#include "platform/vbrt/TextUtil.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

namespace vbrt {

using detail::IEqualsAscii;

using detail::DecimalDigits;

namespace {

// `exponentFrom`: the decimal exponent from which the scientific notation is written.
std::string GeneralForm(double value, int significant, int exponentFrom) {
  // DecimalDigits::Of takes finite values only, so callers that must let an infinity or NaN
  // through test for it before they come here.
  if (!std::isfinite(value))
    Raise(6);
  DecimalDigits d = DecimalDigits::Of(value, significant);
  if (d.IsZero())
    return "0";
  std::string out = d.negative ? "-" : "";
  // The digits stand behind "0.", so the first one's power of ten is one less than pointPos:
  // 123.45 has pointPos 3 and exponent 2. 0.0001234 (exponent -4) is still written plainly,
  // 0.00001234 becomes "1.234E-05".
  int exponent = d.pointPos - 1;
  if (exponent < -4 || exponent >= exponentFrom) {
    out += d.digits[0];
    if (d.digits.size() > 1) {
      out += '.';
      out += d.digits.substr(1);
    }
    out += exponent < 0 ? "E-" : "E+";
    std::string e = std::to_string(std::abs(exponent));
    if (e.size() < 2)
      e = "0" + e;
    out += e;
    return out;
  }
  std::string intPart = d.IntegerPart();
  out += intPart.empty() ? "0" : intPart;
  // Negative when the number ends in zeros before the point: 1200 has digits "12" and pointPos 4,
  // giving -2 and no point. 0.05 has "5" and pointPos -1, giving 2 and the fraction "05".
  int fracDigits = static_cast<int>(d.digits.size()) - d.pointPos;
  if (fracDigits > 0) {
    out += '.';
    out += d.FractionPart(fracDigits);
  }
  return out;
}

// Splits a pattern at ';' outside quotes and escapes.
std::vector<std::string_view> SplitSections(std::string_view pattern) {
  std::vector<std::string_view> sections;
  size_t start = 0;
  bool quoted = false;
  for (size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    if (c == '"')
      quoted = !quoted;
    else if (!quoted && c == '\\')
      ++i;
    else if (!quoted && c == ';') {
      sections.push_back(pattern.substr(start, i - start));
      start = i + 1;
    }
  }
  // Runs for an empty rest too, so there is at least one section and Format may read the first
  // unchecked; "0;" gives "0" and an empty section.
  sections.push_back(pattern.substr(start));
  return sections;
}

// One parsed numeric section.
struct NumericSection {
  enum class Kind { Literal, IntDigit, Point, FracDigit, Exponent };
  struct Item {
    Kind kind;
    std::string text; // literal text, or the placeholder character
  };
  // In pattern order, since FormatNumeric writes its text by walking them once; the counts below
  // are needed before that walk starts.
  std::vector<Item> items;
  int intDigits = 0;
  int fracDigits = 0;
  bool grouping = false;
  // Commas with no integer placeholder after them, each dividing by 1000: "0,," writes 3000000 as
  // "3".
  int scaleThousands = 0;
  int percents = 0;
  bool scientific = false;
  bool exponentAlwaysSigned = false; // E+ rather than E-
  char exponentLetter = 'E';
  // Counts '0' placeholders only; "E+##" pads nothing and writes exponent 4 as "E+4".
  int exponentMinWidth = 0;

  bool HasDigits() const { return intDigits + fracDigits > 0; }
};

NumericSection ParseNumeric(std::string_view s) {
  NumericSection sec;
  using Kind = NumericSection::Kind;
  auto addLiteral = [&](std::string text) {
    if (!sec.items.empty() && sec.items.back().kind == Kind::Literal)
      sec.items.back().text += text;
    else
      sec.items.push_back({Kind::Literal, std::move(text)});
  };
  bool seenPoint = false;
  int pendingCommas = 0; // commas seen after the last integer placeholder
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (sec.scientific) {
      // Exponent digit placeholders follow the E+/E-; everything else is literal.
      if (c == '0' || c == '#') {
        if (c == '0')
          ++sec.exponentMinWidth;
        // A literal between exponent placeholders splits them into several items; FormatNumeric
        // writes the exponent at the first and skips the others.
        if (sec.items.empty() || sec.items.back().kind != Kind::Exponent)
          sec.items.push_back({Kind::Exponent, ""});
        continue;
      }
    }
    if (c == '"') {
      // An unclosed quote makes the rest of the section literal.
      size_t end = s.find('"', i + 1);
      if (end == std::string_view::npos)
        end = s.size();
      addLiteral(std::string(s.substr(i + 1, end - i - 1)));
      i = end;
    } else if (c == '\\') {
      if (i + 1 < s.size())
        addLiteral(std::string(1, s[++i]));
    } else if ((c == '0' || c == '#') && !sec.scientific) {
      if (!seenPoint) {
        // A comma groups only between two integer placeholders, as in "#,##0"; one before the
        // first placeholder is dropped.
        if (pendingCommas > 0 && sec.intDigits > 0)
          sec.grouping = true;
        pendingCommas = 0;
        ++sec.intDigits;
        sec.items.push_back({Kind::IntDigit, std::string(1, c)});
      } else {
        ++sec.fracDigits;
        sec.items.push_back({Kind::FracDigit, std::string(1, c)});
      }
    } else if (c == '.' && !seenPoint && !sec.scientific) {
      seenPoint = true;
      // Commas still pending here had no placeholder after them, so they scale: "#,##0,." groups
      // and also divides by 1000 once.
      sec.scaleThousands += pendingCommas;
      pendingCommas = 0;
      sec.items.push_back({Kind::Point, "."});
    } else if (c == ',' && !seenPoint && !sec.scientific) {
      ++pendingCommas;
    } else if ((c == 'E' || c == 'e') && i + 1 < s.size() && (s[i + 1] == '+' || s[i + 1] == '-') &&
               !sec.scientific) {
      // An E without a sign behind it does not get here and stays a literal letter.
      sec.scientific = true;
      sec.exponentLetter = c;
      sec.exponentAlwaysSigned = s[i + 1] == '+';
      ++i;
      sec.items.push_back({Kind::Exponent, ""});
    } else if (c == '%') {
      // Both counted and shown: "0%" writes 0.25 as "25%".
      ++sec.percents;
      addLiteral("%");
    } else {
      addLiteral(std::string(1, c));
    }
  }
  if (!seenPoint)
    sec.scaleThousands += pendingCommas;
  return sec;
}

// Puts a comma wherever the digits still to come are a multiple of three: in "1234567" before
// indexes 1 and 4, giving "1,234,567". Expects digits without a sign, which would be counted as
// one.
std::string GroupThousands(const std::string &digits) {
  std::string out;
  int n = static_cast<int>(digits.size());
  for (int i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0)
      out += ',';
    out += digits[static_cast<size_t>(i)];
  }
  return out;
}

std::string FormatNumeric(double value, const NumericSection &sec, bool withSign) {
  using Kind = NumericSection::Kind;
  double scaled = value;
  for (int i = 0; i < sec.percents; ++i)
    scaled *= 100.0;
  for (int i = 0; i < sec.scaleThousands; ++i)
    scaled /= 1000.0;
  // Scaling by 100 can overflow a value that was finite when Format tested it.
  if (!std::isfinite(scaled))
    Raise(6);
  DecimalDigits d = DecimalDigits::Of(scaled);
  int exponent = 0;
  if (sec.scientific) {
    int intPlaces = std::max(sec.intDigits, 1);
    if (!d.IsZero()) {
      // Rounding comes before the exponent is taken, because it can carry into a new leading
      // digit: 9.996 under "0.00E+00" rounds to 10.0, so pointPos is 2 and the text "1.00E+01".
      d.RoundToDigits(intPlaces + sec.fracDigits);
      exponent = d.pointPos - intPlaces;
      d.pointPos = intPlaces;
    }
  } else {
    d.RoundToDecimals(sec.fracDigits);
  }

  // Integer digits: every digit is shown, however few placeholders there are; '0'
  // placeholders pad with zeros from the leftmost '0' on.
  std::string intText = d.IntegerPart();
  int zeroPad = 0;
  {
    // Counts from the leftmost '0' to the last integer placeholder: "#,##0" pads to one digit,
    // "#000" to three. "##" pads to none, so zero shows no integer digit.
    int pos = 0;
    for (const auto &item : sec.items) {
      if (item.kind != Kind::IntDigit)
        continue;
      if (item.text == "0") {
        zeroPad = sec.intDigits - pos;
        break;
      }
      ++pos;
    }
  }
  if (static_cast<int>(intText.size()) < zeroPad)
    intText.insert(0, static_cast<size_t>(zeroPad) - intText.size(), '0');
  if (sec.grouping)
    intText = GroupThousands(intText);

  // Fraction digits: trailing zeros under '#' placeholders are dropped.
  std::string fracText = d.FractionPart(sec.fracDigits);
  {
    std::vector<char> fracKinds;
    for (const auto &item : sec.items)
      if (item.kind == Kind::FracDigit)
        fracKinds.push_back(item.text[0]);
    int keep = sec.fracDigits;
    // Stops at the first '0' placeholder from the right: 1.5 under "0.0##" cuts "500" to "5". The
    // point is an item of its own and stays, so 1 under "0.##" gives "1.".
    while (keep > 0 && fracKinds[static_cast<size_t>(keep - 1)] == '#' &&
           fracText[static_cast<size_t>(keep - 1)] == '0')
      --keep;
    fracText.resize(static_cast<size_t>(keep));
  }

  // The integer text goes over the integer placeholders from the right, one digit each,
  // the first placeholder taking every extra leading digit, so literals between
  // placeholders ("000-0000") stand between the digits. Grouped text stays in one piece.
  std::vector<std::string> intPieces(static_cast<size_t>(sec.intDigits));
  if (!intPieces.empty()) {
    if (sec.grouping) {
      intPieces[0] = intText;
    } else {
      // Negative when digits are fewer than placeholders; the leftmost pieces then stay empty.
      // 15551234 under "000-0000" has one extra: the first piece takes "15" and the text is
      // "1555-1234".
      int extra = static_cast<int>(intText.size()) - sec.intDigits;
      for (int i = 0; i < sec.intDigits; ++i) {
        int k = i + extra;
        if (i == 0 && extra > 0)
          intPieces[0] = intText.substr(0, static_cast<size_t>(extra) + 1);
        else if (k >= 0)
          intPieces[static_cast<size_t>(i)] = intText[static_cast<size_t>(k)];
      }
    }
  }

  std::string out;
  if (withSign && value < 0)
    out += '-';
  size_t intPos = 0;
  bool exponentWritten = false;
  size_t fracPos = 0;
  auto writeRemainingInt = [&] {
    for (; intPos < intPieces.size(); ++intPos)
      out += intPieces[intPos];
  };
  for (const auto &item : sec.items) {
    switch (item.kind) {
    case Kind::Literal:
      out += item.text;
      break;
    case Kind::IntDigit:
      if (intPos < intPieces.size())
        out += intPieces[intPos++];
      break;
    case Kind::Point:
      writeRemainingInt();
      out += '.';
      break;
    case Kind::FracDigit:
      // Placeholders whose trailing zeros were dropped have no digit left and write nothing.
      if (fracPos < fracText.size())
        out += fracText[fracPos];
      ++fracPos;
      break;
    case Kind::Exponent:
      if (!exponentWritten) {
        exponentWritten = true;
        writeRemainingInt();
        out += sec.exponentLetter;
        if (exponent < 0)
          out += '-';
        else if (sec.exponentAlwaysSigned)
          out += '+';
        std::string e = std::to_string(std::abs(exponent));
        if (static_cast<int>(e.size()) < sec.exponentMinWidth)
          e.insert(0, static_cast<size_t>(sec.exponentMinWidth) - e.size(), '0');
        out += e;
      }
      break;
    }
  }
  return out;
}

// The named number formats with their patterns (English, United States).
struct NamedNumberFormat {
  const char *name;
  const char *pattern;
};
// Format calls itself with the pattern found here, so "Currency" writes -1234.5 through its second
// section as "($1,234.50)".
constexpr NamedNumberFormat kNamedNumberFormats[] = {
    {"Currency", "$#,##0.00;($#,##0.00)"},
    {"Fixed", "0.00"},
    {"Standard", "#,##0.00"},
    {"Percent", "0.00%"},
    {"Scientific", "0.00E+00"},
};

bool IsDateTimePattern(std::string_view section) {
  bool quoted = false;
  bool hasDateLetter = false;
  for (size_t i = 0; i < section.size(); ++i) {
    char c = section[i];
    if (c == '"') {
      quoted = !quoted;
      continue;
    }
    if (quoted)
      continue;
    if (c == '\\') {
      ++i;
      continue;
    }
    // One digit placeholder outside quotes and escapes makes the section numeric, whatever letters
    // stand around it: "0 h" is a number pattern, "h:nn" a date pattern.
    if (c == '0' || c == '#')
      return false;
    char l = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (l == 'h' || l == 'n' || l == 's' || l == 'd' || l == 'y' || l == 'm')
      hasDateLetter = true;
  }
  return hasDateLetter;
}

} // namespace

// 123456789012345 stays plain; 1E15 is the first power of ten written with an exponent, as
// "1E+15".
std::string GeneralNumber(double value) {
  return GeneralForm(value, 15, 15);
}

std::string ShortestNumber(double value) {
  // 17 significant digits always read back as the same double.
  for (int significant = 1; significant < 17; ++significant) {
    const std::string text = GeneralForm(value, significant, 15);
    if (CDbl(text) == value)
      return text;
  }
  return GeneralForm(value, 17, 15);
}

std::string SignificantNumber(double value, int significant) {
  if (significant < 1 || significant > 17)
    Raise(5);
  return GeneralForm(value, significant, 15);
}

std::string ComputedNumber(double value) {
  constexpr double kPart = 1e-10;
  for (int significant = 1; significant < 15; ++significant) {
    std::string text = SignificantNumber(value, significant);
    if (std::fabs(CDbl(text) - value) <= kPart * std::fabs(value))
      return text;
  }
  return GeneralNumber(value);
}

// Infinities and NaN come back unchanged, where GeneralNumber would raise an error.
double TidyNumber(double value) {
  return std::isfinite(value) ? CDbl(GeneralNumber(value)) : value;
}

// Subtracting close numbers leaves their rounding residue among the leading digits, so fifteen
// digits would keep it. 1000.1 - 1000 has exponents 3 and -1, leaves 15 - 4 = 11 digits and gives
// 0.1.
double TidyDifference(double minuend, double subtrahend) {
  const double difference = minuend - subtrahend;
  const double larger = std::max(std::fabs(minuend), std::fabs(subtrahend));
  // Leaving here for 0 also keeps log10 below from being asked for the logarithm of zero.
  if (!std::isfinite(difference) || difference == 0)
    return difference;
  // The difference holds the digits of the larger number down to its fifteenth: fifteen
  // significant digits less as many as its own leading digit lies below that number's.
  const int largerExponent = static_cast<int>(std::floor(std::log10(larger)));
  const int significant =
      15 - (largerExponent - static_cast<int>(std::floor(std::log10(std::fabs(difference)))));
  // More than 15 arises when the operands have opposite signs: 9 - (-9) = 18 has a higher exponent
  // than 9 and yields 16.
  if (significant >= 15)
    return TidyNumber(difference);
  if (significant >= 1)
    return CDbl(SignificantNumber(difference, significant));
  // Below the last digit held: the difference rounds to one unit of that digit or to 0.
  const double unit = CDbl("1E" + std::to_string(largerExponent - 14));
  // With a larger number near 1000 the unit is 1E-11: a difference of 6E-12 becomes 1E-11, one of
  // 4E-12 becomes 0.
  return std::fabs(difference) >= unit / 2 ? std::copysign(unit, difference) : 0.0;
}

// Keeps the digits that the fifteen-digit text cannot show: a held 0.30000000000000004 appears as
// "0.3" and survives as long as the text is exactly that. Other text, even "0.30", is converted
// anew.
double NumberUnlessRetyped(std::string_view text, double held) {
  if (std::isfinite(held) && text == GeneralNumber(held))
    return held;
  return CDbl(text);
}

// Seven digits hide what widening to double brings out: 0.1f still gives "0.1". The exponent form
// starts at 1E+07.
std::string GeneralNumber(float value) {
  return GeneralForm(static_cast<double>(value), 7, 7);
}

// The blank stands where a minus sign would, so 5 gives " 5" and -5 gives "-5".
std::string Str(double value) {
  std::string text = GeneralNumber(value);
  return text[0] == '-' ? text : " " + text;
}

std::string Format(double value, std::string_view pattern) {
  if (pattern.empty() || IEqualsAscii(pattern, "General Number"))
    return GeneralNumber(value);
  for (const auto &named : kNamedNumberFormats)
    if (IEqualsAscii(pattern, named.name))
      return Format(value, named.pattern);
  if (IsNamedDateFormat(pattern))
    return FormatDateTime(value, pattern);
  if (!std::isfinite(value))
    Raise(6);

  std::vector<std::string_view> sections = SplitSections(pattern);
  std::string_view section = sections[0];
  bool withSign = true;
  // An empty section falls back to the first with the sign kept: -5 under "0;" gives "-5". A
  // filled second section shows negatives by its own marks, so no minus is added.
  if (value < 0 && sections.size() >= 2 && !sections[1].empty()) {
    section = sections[1];
    withSign = false;
  } else if (value == 0 && sections.size() >= 3 && !sections[2].empty()) {
    section = sections[2];
  }
  // Tested on the chosen section only, so one pattern may hold a number section and a date
  // section.
  if (IsDateTimePattern(section))
    return FormatDateTime(value, section);
  NumericSection parsed = ParseNumeric(section);
  if (!parsed.HasDigits() && !parsed.scientific) {
    // A pattern of literals only: the runtime writes the literals (and the sign).
    std::string out = withSign && value < 0 ? "-" : "";
    for (const auto &item : parsed.items)
      out += item.text;
    return out;
  }
  return FormatNumeric(value, parsed, withSign);
}

// Text that is not numeric comes back unchanged, whatever the pattern.
std::string Format(std::string_view text, std::string_view pattern) {
  if (IsNumeric(text))
    return Format(CDbl(text), pattern);
  return std::string(text);
}

} // namespace vbrt
