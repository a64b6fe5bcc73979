#pragma once
// Identity of the risk and statistics library as the main program sees it.
namespace plova {
const char *LibraryName();
}
