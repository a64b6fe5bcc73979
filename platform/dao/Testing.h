#pragma once
// Failure injection for tests of the callers: makes the layer fail a chosen write, so a
// test can check that a save, import or table rewrite loses nothing when a write fails.
namespace dao::testing {

// The n-th write from now (1 = the next one) fails with error 3043; 0 switches it off.
// A write is one row added, changed or deleted, one statement that changes data, or one
// change of a table's structure.
void FailNthWrite(long n);
// The n-th write from now and every write after it fail with error 3043 (a disk that
// stays unwritable), or with `error` (3026 for a disk that is full), until FailNthWrite or
// FailEveryWriteFrom is called again; 0 switches it off.
void FailEveryWriteFrom(long n, long error = 3043);
// Number of writes counted since the last FailNthWrite or FailEveryWriteFrom call.
long WritesSinceArmed();

} // namespace dao::testing
