#pragma once
// Runs one statement of a routine that ignores errors statement by statement: whatever the
// statement raises is dropped and the routine goes on with the next one.
namespace kova {
template <typename F> void IgnoringErrors(F &&statement) {
  try {
    statement();
  } catch (...) {
  }
}
} // namespace kova
