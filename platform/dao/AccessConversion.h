#pragma once
// Limits of the child process that copies an Access file for the database layer. Analysts
// pick arbitrary files, and a damaged one can drive the reader to unbounded memory or time;
// the program sets these from its settings at start-up.
namespace dao::mdb {

struct ConvertLimits {
  long seconds = 300;                   // processor time
  long long maxOutputBytes = 4LL << 30; // size of the copy
  long long memoryBytes = 1LL << 30;    // address space of the child
  long wallSeconds = 60;                // time on the clock, whatever the child does
};
void SetConvertLimits(const ConvertLimits &limits);
ConvertLimits CurrentConvertLimits();

} // namespace dao::mdb
