#pragma once
// The hourglass pointer while a long operation runs: shown for the lifetime of the
// object and restored when it goes, also when the operation ends with an error.
namespace forms {

enum MousePointerValue : int { vbDefault = 0, vbArrow = 1, vbHourglass = 11 };

// The screen's mouse pointer set and reset by code across procedures (11 = hourglass,
// 0 = default). Setting it again replaces it; it does not stack.
int ScreenMousePointer();
void SetScreenMousePointer(int pointer);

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
