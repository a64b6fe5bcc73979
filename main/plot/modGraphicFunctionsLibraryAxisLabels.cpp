// The tick labels of a picture's axes in the axis's number format, told apart where the
// format alone would show two ticks alike.
#include "main/plot/modGraphicFunctionsLibrary.h"

#include <cctype>
#include <set>

#include "platform/vbrt/Checked.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

namespace modGraphicFunctionsLibrary {

namespace {

// The most digits added to a picture before the labels fall back to the general form.
constexpr int kMostAddedDigits = 8;
// The decimals of a legend's scientific form: from two up to the most before the labels fall
// back to the general form.
constexpr int kFewestScientificDigits = 2;
constexpr int kMostScientificDigits = 14;

bool SameText(const std::string &a, const char *b) {
  if (a.size() != std::char_traits<char>::length(b))
    return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// The digit picture a named number format stands for; empty for one without digits to add.
std::string PictureOf(const std::string &format) {
  if (SameText(format, "Standard"))
    return "#,##0.00";
  if (SameText(format, "Fixed"))
    return "0.00";
  if (SameText(format, "Scientific"))
    return "0.00E+00";
  for (char c : format)
    if (std::isalpha(static_cast<unsigned char>(c)) && c != 'e' && c != 'E')
      return {};
  return format;
}

// The picture with `digits` more decimal places in its (first) number: zeros right after the
// decimal point, or a decimal point with zeros before the exponent or at the end of the digits.
// Empty when the picture has no digits (quoted texts, several sections: left as they are).
std::string WithMoreDigits(const std::string &picture, int digits) {
  if (picture.find_first_of("\"\\;") != std::string::npos || picture.find_first_of("0#") == std::string::npos)
    return {};
  const std::string zeros(static_cast<std::size_t>(digits), '0');
  const std::size_t point = picture.find('.');
  if (point != std::string::npos)
    return picture.substr(0, point + 1) + zeros + picture.substr(point + 1);
  const std::size_t exponent = picture.find_first_of("eE");
  const std::size_t end = exponent != std::string::npos ? exponent : picture.find_last_of("0#") + 1;
  return picture.substr(0, end) + "." + zeros + picture.substr(end);
}

// Each value's label in the format; a value the format refuses keeps its general form.
std::vector<std::string> Labelled(const std::vector<double> &values, const std::string &format) {
  std::vector<std::string> labels;
  for (double value : values) {
    std::string label = vbrt::GeneralNumber(value);
    vbrt::IgnoreErrors([&] { label = vbrt::Format(label, format); });
    labels.push_back(std::move(label));
  }
  return labels;
}

// Whether different values have different labels.
bool TellApart(const std::vector<double> &values, const std::vector<std::string> &labels) {
  std::set<std::pair<std::string, double>> seen;
  std::set<std::string> texts;
  for (std::size_t i = 0; i < values.size(); ++i)
    if (seen.insert({labels[i], values[i]}).second && !texts.insert(labels[i]).second)
      return false;
  return true;
}

} // namespace

std::vector<std::string> AxisTickLabels(double minimum, double maximum, long tickMarks,
                                        const std::string &format) {
  const double step = vbrt::Div(maximum - minimum, static_cast<double>(tickMarks));
  std::vector<double> values;
  for (long i = 0; i <= tickMarks; ++i)
    values.push_back(minimum + static_cast<double>(i) * step);
  std::vector<std::string> labels = Labelled(values, format);
  if (TellApart(values, labels))
    return labels;
  const std::string picture = PictureOf(format);
  for (int digits = 1; digits <= kMostAddedDigits; ++digits) {
    const std::string wider = WithMoreDigits(picture, digits);
    if (wider.empty())
      break;
    labels = Labelled(values, wider);
    if (TellApart(values, labels))
      return labels;
  }
  // The shortest exact form tells every two numbers apart.
  return Labelled(values, {});
}

std::string LegendFormatTellingApart(const std::vector<double> &values, const std::string &format) {
  if (TellApart(values, Labelled(values, format)))
    return format;
  // Two decimals at least, as the point risk map's risks read (8.44E-5), more where needed.
  for (int digits = kFewestScientificDigits; digits <= kMostScientificDigits; ++digits) {
    const std::string scientific = "0." + std::string(static_cast<std::size_t>(digits), '#') + "E-0";
    if (TellApart(values, Labelled(values, scientific)))
      return scientific;
  }
  return {};
}

} // namespace modGraphicFunctionsLibrary
