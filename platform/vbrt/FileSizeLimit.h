#pragma once
// A write past the file-size limit of the process (ulimit -f) raises SIGXFSZ, which ends the
// program on the spot, in the middle of a save and without a word, unless it is ignored.
// Ignored, the write fails with EFBIG ("File too large") and every writer says so as it says
// any failed write, leaving the old file as it was. Each deliverable calls this where its host
// starts it: the program's entry, the risk library's start (plova::InstallLibraryWindows) and
// the making of the 3D viewer control (oxel::CreateOxel3D).
namespace vbrt {

// Ignores SIGXFSZ unless the host has a handler of its own for it (that one stays).
void KeepRunningPastTheFileSizeLimit();

} // namespace vbrt
