/*
 * Checks the operands and the result of floating-point work, and does Long arithmetic in 64 bits
 * before narrowing it, so that a bad value raises at the operation that meets it.
 */
#include "platform/vbrt/Checked.h"

#include "platform/vbrt/Format.h"

#include <cmath>
#include <limits>

namespace vbrt {

double Checked(double x) {
  if (!std::isfinite(x))
    Raise(6);
  return x;
}

double Add(double a, double b) {
  return Checked(Checked(a) + Checked(b));
}
double Sub(double a, double b) {
  return Checked(Checked(a) - Checked(b));
}
double Mul(double a, double b) {
  return Checked(Checked(a) * Checked(b));
}

double Div(double a, double b) {
  Checked(a);
  Checked(b);
  // Tested before dividing, since the quotient would be an infinity and raise 6 where 11 is due.
  if (b == 0.0)
    Raise(a == 0.0 ? 6 : 11);
  return Checked(a / b);
}

double Pow(double a, double b) {
  Checked(a);
  Checked(b);
  if (a < 0.0 && std::trunc(b) != b)
    Raise(5);
  // std::pow would give an infinity here, which Checked would report as 6.
  if (a == 0.0 && b < 0.0)
    Raise(5);
  return Checked(std::pow(a, b));
}

double Exp(double x) {
  return Checked(std::exp(Checked(x)));
}

double Log(double x) {
  if (!(Checked(x) > 0.0))
    Raise(5);
  // The logarithm of a finite positive Double is finite, so the result needs no check.
  return std::log(x);
}

double Sqr(double x) {
  if (Checked(x) < 0.0)
    Raise(5);
  return std::sqrt(x);
}

namespace {
std::int32_t ToLong(std::int64_t v) {
  if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
    Raise(6);
  return static_cast<std::int32_t>(v);
}
} // namespace

std::int32_t AddLng(std::int32_t a, std::int32_t b) {
  return ToLong(std::int64_t{a} + b);
}
std::int32_t SubLng(std::int32_t a, std::int32_t b) {
  return ToLong(std::int64_t{a} - b);
}
std::int32_t MulLng(std::int32_t a, std::int32_t b) {
  return ToLong(std::int64_t{a} * b);
}

std::int32_t IntDiv(double a, double b) {
  std::int64_t x = CLng(a), y = CLng(b);
  if (y == 0)
    Raise(11);
  return ToLong(x / y);
}

std::int32_t Mod(double a, double b) {
  std::int64_t x = CLng(a), y = CLng(b);
  if (y == 0)
    Raise(11);
  return static_cast<std::int32_t>(x % y);
}

} // namespace vbrt
