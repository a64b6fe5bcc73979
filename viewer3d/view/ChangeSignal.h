#pragma once
// The one change notification a camera record raises: listeners run at once, in the order
// they connected, so the view repaints from values that are already stored.
#include <functional>
#include <map>
#include <vector>

namespace oxel {

template <class Sender> class ChangeSignal {
public:
  using Listener = std::function<void(Sender &)>;

  // The number given back disconnects the listener.
  int connect(Listener listener) {
    mListeners.emplace(mNext, std::move(listener));
    return mNext++;
  }
  void disconnect(int id) { mListeners.erase(id); }
  void raise(Sender &sender) {
    // A listener may disconnect itself while it is told.
    std::vector<Listener> listeners;
    for (const auto &[id, listener] : mListeners)
      listeners.push_back(listener);
    for (const Listener &listener : listeners)
      listener(sender);
  }

private:
  std::map<int, Listener> mListeners;
  int mNext = 1;
};

} // namespace oxel
