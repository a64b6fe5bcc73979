#pragma once
// The random sequence of the language runtime: a 24-bit linear congruential generator
// x' = (x * 1140671485 + 12820163) mod 2^24, returned as x' / 2^24 in single precision.
// The process has exactly one sequence (RandomSequence::Process(), used by Rnd and
// Randomize); it lives in this shared library so the main program and the libraries it
// loads draw from the same numbers.
#include <cstdint>
#include <mutex>

namespace vbrt {

class RandomSequence {
public:
  // A sequence in the state of a freshly started process (seed 0x50000).
  RandomSequence() = default;

  // Rnd(x): x < 0 reseeds from the single-precision bits of x, then gives the next
  // number (the same x always gives the same number); x = 0 repeats the last number;
  // x > 0 gives the next number.
  float Next(float x);
  float Next() { return Next(1.0f); }

  // Randomize(n): mixes the upper half of the double's bits into bits 8-23 of the state,
  // keeping its low byte, so the sequence depends on both the old state and n.
  void Randomize(double number);

  std::uint32_t State() const;
  void SetState(std::uint32_t state);

  // The one sequence of the process.
  static RandomSequence &Process();

private:
  static constexpr std::uint32_t kInitialState = 0x50000;
  mutable std::mutex mMutex;
  std::uint32_t mState = kInitialState;
};

// Rnd / Randomize on the process's sequence. Randomize() without a number uses the
// seconds since local midnight (the runtime's Timer) as a single-precision number.
float Rnd();
float Rnd(float x);
void Randomize();
void Randomize(double number);
// Seconds since local midnight with hundredths, as the runtime's Timer gives them.
float Timer();

} // namespace vbrt
