#pragma once
// How the library's routines that store in several steps stay all or nothing: the work
// runs in one transaction of the engine's workspace, which is committed when the work ends
// normally and rolled back (the error then passes on) when it raises.
#include <functional>

namespace plova {

void InOneTransaction(const std::function<void()> &work);

} // namespace plova
