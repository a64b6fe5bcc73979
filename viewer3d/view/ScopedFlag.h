#pragma once
// A flag that is set for as long as a piece of work runs and cleared however it ends, so a
// failure cannot leave painting held off or a paint marked as running for ever.
namespace oxel {

class ScopedFlag {
public:
  explicit ScopedFlag(bool &flag) : mFlag(flag) { mFlag = true; }
  ~ScopedFlag() { mFlag = false; }
  ScopedFlag(const ScopedFlag &) = delete;
  ScopedFlag &operator=(const ScopedFlag &) = delete;

private:
  bool &mFlag;
};

} // namespace oxel
