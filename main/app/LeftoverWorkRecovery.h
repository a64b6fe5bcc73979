#pragma once
// At start, what programs that ended without cleaning up left behind: the files no running
// program owns are removed, the complete new contents of files whose save was broken off are
// put back in place or named to the analyst, and the working copies holding changes that were
// never saved are offered back to the analyst one by one.
namespace app {

// Yes opens the leftover's project with its changes (and the leftover goes), No deletes the
// leftover, Cancel keeps it for the next start. True when a project was opened from one; the
// others are then kept for the next start.
bool OfferToRecoverLeftoverWork();

} // namespace app
