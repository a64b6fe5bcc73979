#pragma once
#include <filesystem>
#include <string>

// The estimation functions of the program: each works on the work files of one folder
// (the current folder for the forms without an argument), reads "temp.dat" and the
// method's parameter file, and writes the method's output file. The output is written
// in one piece and only when the whole call succeeded; otherwise no output file is left
// and the reason goes to the method's debug file. The result says whether the output
// was written (the program itself only looks for the output file).
namespace gislib {

bool DoInvDist();
bool DoInvDist(const std::filesystem::path &folder);

bool DoKrig();
bool DoKrig(const std::filesystem::path &folder);

bool DoIK();
bool DoIK(const std::filesystem::path &folder);

bool DoPostIK();
bool DoPostIK(const std::filesystem::path &folder);

bool DoNearNeighbor();
bool DoNearNeighbor(const std::filesystem::path &folder);

// What the last call on this thread wrote to its debug file: the reason it wrote no output
// (the debug file puts "No output written: " before it), or why it could estimate no block
// at all ("No block could be estimated: ..."); empty after a call that estimated. The
// caller reads it here when the debug file's folder cannot be written.
std::string LastEstimationNote();

// The largest number of data one search may use; a parameter file asking for more is
// refused (larger kriging systems cost cubic time and gain nothing).
inline constexpr int kMaximumDataPerSearch = 1000;

// Marker the functions write for a block they could not estimate.
inline constexpr double kMissing = -999.0;

} // namespace gislib
