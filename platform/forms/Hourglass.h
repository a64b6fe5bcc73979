#pragma once
// The hourglass pointer while a long operation runs: shown for the lifetime of the
// object and restored when it goes, also when the operation ends with an error.
namespace forms {

class Hourglass {
public:
  Hourglass();
  ~Hourglass();
  Hourglass(const Hourglass &) = delete;
  Hourglass &operator=(const Hourglass &) = delete;
  // Restores the pointer before the end of the scope.
  void restore();

private:
  bool mActive = false;
};

} // namespace forms
