#include "platform/vbrt/Random.h"

#include <chrono>
#include <cstring>
#include <ctime>

namespace vbrt {

namespace {

constexpr std::uint32_t kMask = 0xFFFFFF;

std::uint32_t Step(std::uint32_t state) {
  return static_cast<std::uint32_t>((static_cast<std::uint64_t>(state) * 1140671485u + 12820163u) & kMask);
}

} // namespace

float RandomSequence::Next(float x) {
  std::lock_guard lock(mMutex);
  if (x < 0.0f) {
    std::uint32_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    mState = (bits + (bits >> 24)) & kMask;
  }
  if (x != 0.0f)
    mState = Step(mState);
  return static_cast<float>(mState) / 16777216.0f;
}

void RandomSequence::Randomize(double number) {
  std::uint64_t bits;
  std::memcpy(&bits, &number, sizeof bits);
  auto high = static_cast<std::uint32_t>(bits >> 32);
  std::uint32_t mix = ((high & 0xFFFF) ^ (high >> 16)) << 8;
  std::lock_guard lock(mMutex);
  mState = (mState & 0xFF0000FF) | (mix & 0x00FFFF00);
}

std::uint32_t RandomSequence::State() const {
  std::lock_guard lock(mMutex);
  return mState;
}

void RandomSequence::SetState(std::uint32_t state) {
  std::lock_guard lock(mMutex);
  mState = state & kMask;
}

RandomSequence &RandomSequence::Process() {
  static RandomSequence sequence;
  return sequence;
}

float Rnd() {
  return RandomSequence::Process().Next();
}
float Rnd(float x) {
  return RandomSequence::Process().Next(x);
}
void Randomize() {
  RandomSequence::Process().Randomize(static_cast<double>(Timer()));
}
void Randomize(double number) {
  RandomSequence::Process().Randomize(number);
}

float Timer() {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t t = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  auto centis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000 / 10;
  double seconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + centis / 100.0;
  return static_cast<float>(seconds);
}

} // namespace vbrt
