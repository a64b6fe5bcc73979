#pragma once
// Arithmetic with the runtime's error rules, so that no NaN or infinity ever reaches a
// result: division by zero raises 11 (0/0 raises 6, as the runtime does), a result beyond
// the Double or Long range raises 6, a logarithm or square root outside its domain
// raises 5, a missing object raises 91.
#include "platform/vbrt/RtError.h"

#include <cstdint>

namespace vbrt {

// Raises 6 when x is a NaN or an infinity, else returns x.
double Checked(double x);

double Add(double a, double b);
double Sub(double a, double b);
double Mul(double a, double b);
double Div(double a, double b);

// a ^ b: a negative base with a non-whole exponent raises 5, 0 ^ negative raises 5,
// overflow raises 6.
double Pow(double a, double b);
double Exp(double x); // overflow raises 6
double Log(double x); // x <= 0 raises 5
double Sqr(double x); // x < 0 raises 5

// 32-bit integer arithmetic raising 6 on overflow.
std::int32_t AddLng(std::int32_t a, std::int32_t b);
std::int32_t SubLng(std::int32_t a, std::int32_t b);
std::int32_t MulLng(std::int32_t a, std::int32_t b);
// a \ b and a Mod b: both operands are first rounded half to even to Long; a zero divisor
// raises 11; Mod takes the sign of the dividend.
std::int32_t IntDiv(double a, double b);
std::int32_t Mod(double a, double b);

// A reference that must be set: raises 91 when it is null.
template <class P> P &RequireObject(P &pointer) {
  if (!pointer)
    Raise(91);
  return pointer;
}

} // namespace vbrt
