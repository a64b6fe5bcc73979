#pragma once
// A write of the project that failed, raised again with the failing write's number, words and
// source. Code that catches run-time errors catches it as one; work that passes over its
// failing steps lets it through, so that a failed write ends that work and is told.
#include <exception>

#include "platform/vbrt/RtError.h"

namespace kova {

class StoreFailure : public vbrt::RtError {
public:
  explicit StoreFailure(const vbrt::RtError &failure) : vbrt::RtError(failure) {}
};

// Runs `write`; a run-time error it raises goes on as a StoreFailure.
template <class Write> void Storing(Write &&write) {
  try {
    write();
  } catch (const StoreFailure &) {
    throw;
  } catch (const vbrt::RtError &failure) {
    throw StoreFailure(failure);
  }
}

// Runs one step with its run-time errors ignored, as vbrt::IgnoreErrors does, except a failed
// write: a StoreFailure reaches the caller. Gives true when the step completed.
template <class Step> bool IgnoreErrorsButFailedStores(Step &&step) {
  std::exception_ptr failedStore;
  const bool completed = vbrt::IgnoreErrors([&] {
    try {
      step();
    } catch (const StoreFailure &) {
      failedStore = std::current_exception();
    }
  });
  if (failedStore)
    std::rethrow_exception(failedStore);
  return completed;
}

} // namespace kova
