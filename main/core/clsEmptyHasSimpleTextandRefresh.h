#pragma once
// An object that answers a refresh request and has nothing to refresh: it stands where a
// caller wants something with a Refresh operation but no display goes with it.
class clsEmptyHasSimpleTextandRefresh {
public:
  void Refresh() {}
};
