#pragma once
// A disk that fills up under SQLite's files, as SQLite's own tests make one: every file the
// process opens through SQLite goes through a file system of the tests' own (installed as
// SQLite's default when the test program starts), which passes everything on until it is
// armed; then from the n-th write on, every write that needs room the file does not have yet
// (the journal, a page past the end, also the writes of a commit) is refused with
// SQLITE_FULL, as a full disk refuses them, until the room is freed again.
namespace kova::test {

// The n-th write from now (1 = the next one) and every later one that needs room are refused;
// 0 frees the room.
void FillDiskFromWrite(long n);
// Writes to SQLite's files since FillDiskFromWrite was last called.
long WritesSinceDiskArmed();
// Writes refused since FillDiskFromWrite was last called.
long WritesRefusedForAFullDisk();

} // namespace kova::test
