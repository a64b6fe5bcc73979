#pragma once
// A flag given a value for as long as a piece of work runs and put back to the value it
// had before however the work ends, so nested work leaves an outer setting as it found it.
namespace oxel {

class RestoringFlag {
public:
  RestoringFlag(bool &flag, bool value) : mFlag(flag), mBefore(flag) { mFlag = value; }
  ~RestoringFlag() { mFlag = mBefore; }
  RestoringFlag(const RestoringFlag &) = delete;
  RestoringFlag &operator=(const RestoringFlag &) = delete;

private:
  bool &mFlag;
  bool mBefore;
};

} // namespace oxel
