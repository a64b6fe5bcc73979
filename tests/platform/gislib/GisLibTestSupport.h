#pragma once
// Work files as the program's method routines write them, and readers for the outputs
// and the reference tables, for the estimation library's tests.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace gislib::test {

namespace fs = std::filesystem;

struct Sample {
  double x, y, z, v;
};

// One work-file item: a number in the general form with a blank before (a minus sign
// instead when negative) and a blank after, or a text written as it stands.
std::string Num(double v);
std::string Line(const std::vector<double> &numbers);

void WriteText(const fs::path &file, const std::string &content);
std::string ReadText(const fs::path &file);
std::vector<double> ReadNumbers(const fs::path &file);
std::vector<std::string> ReadLines(const fs::path &file); // without line ends

// temp.dat: x y z v per line; `ikHeader` puts the line " 4 " first.
void WriteTempDat(const fs::path &folder, const std::vector<Sample> &samples, bool ikHeader = false);

struct Grid {
  int nx = 1, ny = 1;
  double x0 = 0, y0 = 0, xsize = 1, ysize = 1; // lower-left corner of the super block
  double vip = 0, thickness = 0;               // layer interpolation point and thickness
};

struct Search {
  int ndmin = 1, ndmax = 1000, octant = 0;
  double radius = 1.0e6;
  double ang1 = 0, ang2 = 0, ang3 = 0, anis1 = 1, anis2 = 1;
};

struct Structure {
  double id = 1, range = 1, contribution = 1;
  double ang1 = 0, ang2 = 0, ang3 = 0, anis1 = 1, anis2 = 1;
};

struct Cutoff {
  double threshold = 0, cdf = 0, nugget = 0;
  std::vector<Structure> structures;
};

void WriteKt3dPar(const fs::path &folder, const Grid &g, const Search &s, double mean, double nugget,
                  const std::vector<Structure> &structures, bool threeD);
void WriteIdPar(const fs::path &folder, const Grid &g, const Search &s, double power);
void WriteNnDat(const fs::path &folder, const Grid &g, int samples);
void WriteIk3dPar(const fs::path &folder, const Grid &g, const Search &s, const std::vector<Cutoff> &cutoffs,
                  bool threeD, const std::string &outputName = "ik3dSuperYSuperX1_11.out");
void WritePostikPar(const fs::path &folder, const std::string &input, int option, double parameter,
                    const std::vector<double> &thresholds, double zmin, double zmax, int width, int height);

// A CSV of numbers with a header line; "NA" reads as NaN.
struct Table {
  std::vector<std::string> columns;
  std::vector<std::vector<double>> rows;
  double At(std::size_t row, const std::string &column) const;
};
Table ReadCsv(const fs::path &file);
std::vector<Sample> SamplesFromCsv(const fs::path &file);
fs::path ReferenceFolder();

// The nodes of the reference tables: 9 × 8 blocks of 11.5 × 12.7 whose first centre is
// (5, 3), on a layer with the given interpolation point and thickness.
Grid ReferenceGrid(double vip = 0, double thickness = 0);

// A fresh folder for one test's work files.
fs::path Scratch(const std::string &name);

} // namespace gislib::test
