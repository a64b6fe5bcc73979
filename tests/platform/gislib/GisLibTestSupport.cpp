/*
 * Builds the text work files that the estimation calls read and turns their outputs back into
 * numbers. The writers join pieces from Num and Line into one string and hand it to WriteText, so
 * a file is replaced as a whole. A test puts temp.dat and a parameter file into one folder, makes
 * the call, then reads the output there. Reference tables take another path, ReadCsv, and are
 * looked up by column name.
 */
#include "tests/platform/gislib/GisLibTestSupport.h"
#include "tests/support/TestPaths.h"

#include "tests/support/TestHome.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace gislib::test {

// std::to_chars gives the shortest text that reads back as the same double, so the work files lose
// no precision. Shortest wins over plain: 0.0001 comes out as 1E-04.
std::string Num(double v) {
  char buffer[32];
  auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
  std::string text(buffer, ptr);
  for (char &c : text)
    if (c == 'e')
      c = 'E'; // the general form writes 1E+20
  return (v < 0 ? "" : " ") + text + " ";
}

std::string Line(const std::vector<double> &numbers) {
  std::string line;
  for (double v : numbers)
    line += Num(v);
  return line + "\r\n";
}

// Binary mode keeps CR LF as written where Windows text mode would add a second CR. Truncation
// lets a test rewrite a file in the same folder.
void WriteText(const fs::path &file, const std::string &content) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << content;
  if (!out)
    throw std::runtime_error("cannot write " + file.string());
}

// A file that cannot be opened gives an empty string, not an error, so a debug file can go into a
// failure message whether or not it exists.
std::string ReadText(const fs::path &file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Flattens the file into one list, so line breaks are lost and callers find a value by record
// number times fields per record.
std::vector<double> ReadNumbers(const fs::path &file) {
  const std::string text = ReadText(file);
  std::vector<double> values;
  const char *p = text.data();
  const char *end = p + text.size();
  while (p < end) {
    while (p < end && (*p == ' ' || *p == ',' || *p == '\r' || *p == '\n' || *p == '\t'))
      ++p;
    if (p == end)
      break;
    double v;
    auto [next, ec] = std::from_chars(p, end, v);
    if (ec != std::errc())
      throw std::runtime_error("not a number in " + file.string());
    values.push_back(v);
    p = next;
  }
  return values;
}

std::vector<std::string> ReadLines(const fs::path &file) {
  std::string text = ReadText(file);
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find("\r\n", start);
    // A last line without CR LF is still returned; text ending in CR LF adds no empty line, since
    // start then equals the size.
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

void WriteTempDat(const fs::path &folder, const std::vector<Sample> &samples, bool ikHeader) {
  std::string text = ikHeader ? Line({4}) : "";
  for (const auto &s : samples)
    text += Line({s.x, s.y, s.z, s.v});
  WriteText(folder / "temp.dat", text);
}

namespace {
// The work file takes the first block's centre while Grid holds the corner, hence the half block.
// A zero thickness is written as 0.0001 and a negative one loses its sign.
std::string GridLines(const Grid &g) {
  return Line({double(g.nx), g.x0 + g.xsize / 2, g.xsize}) +
         Line({double(g.ny), g.y0 + g.ysize / 2, g.ysize}) +
         Line({1, g.vip, g.thickness == 0 ? 0.0001 : std::fabs(g.thickness)});
}
// The two-dimensional form writes 0, 0 and 1 in place of ang2, ang3 and anis2, so vertical values
// set in a Structure do not reach the file.
std::string StructureLines(const Structure &s, bool threeD) {
  return Line({s.id, s.range, s.contribution}) +
         (threeD ? Line({s.ang1, s.ang2, s.ang3, s.anis1, s.anis2}) : Line({s.ang1, 0, 0, s.anis1, 1}));
}
std::string SearchAngles(const Search &s) {
  return Line({s.ang1, s.ang2, s.ang3, s.anis1, s.anis2});
}
} // namespace

void WriteKt3dPar(const fs::path &folder, const Grid &g, const Search &s, double mean, double nugget,
                  const std::vector<Structure> &structures, bool threeD) {
  std::string t = "'temp.dat'\r\n" + Line({1, 2, 3, 4}) + Line({-1e20, 1e20}) + "'kt3d.out'\r\n" + Line({0}) +
                  "'kt3d.dbg'\r\n" + GridLines(g) + Line({1, 1, 1}) +
                  Line({double(s.ndmin), double(s.ndmax)}) + Line({double(s.octant)}) + Line({s.radius}) +
                  SearchAngles(s) + Line({0, mean}) + Line({0, 0, 0, 0, 0, 0, 0, 0, 0}) + Line({0}) +
                  Line({0}) + Line({4}) + "'extdrift.dat'\r\n" + Line({4}) +
                  Line({double(structures.size()), nugget});
  for (const auto &st : structures)
    t += StructureLines(st, threeD);
  WriteText(folder / "kt3d.par", t);
}

void WriteIdPar(const fs::path &folder, const Grid &g, const Search &s, double power) {
  WriteText(folder / "id.par", "'temp.dat'\r\n" + Line({1, 2, 3, 4}) + "'id.out'\r\n'id.dbg'\r\n" +
                                   GridLines(g) + Line({double(s.ndmin), double(s.ndmax)}) +
                                   Line({double(s.octant)}) + Line({s.radius}) + SearchAngles(s) +
                                   Line({power}));
}

void WriteNnDat(const fs::path &folder, const Grid &g, int samples) {
  // nn.dat takes the layer's bottom, not its level: point 4 with thickness 3 gives 2.5, and half
  // the thickness leads back to 4.
  const double bottom = g.thickness != 0 ? g.vip - g.thickness / 2 : g.vip;
  WriteText(folder / "nn.dat", Line({g.x0, g.y0, bottom}) + Line({g.xsize, g.ysize, g.thickness}) +
                                   Line({double(g.nx), double(g.ny), 1}) + Line({double(samples)}));
}

namespace {
// Removes the blanks Num adds: " 10 " becomes "10", while "-2.5 " has no leading blank and loses
// just its last character.
std::string General(double v) {
  std::string s = Num(v);
  return s.substr(s.front() == ' ' ? 1 : 0, s.size() - (s.front() == ' ' ? 2 : 1));
}
} // namespace

// Unlike in kt3d.par, the octant line comes after the search angles, and outputName goes in
// without quotes.
void WriteIk3dPar(const fs::path &folder, const Grid &g, const Search &s, const std::vector<Cutoff> &cutoffs,
                  bool threeD, const std::string &outputName) {
  std::string t = "'temp.dat'\r\n" + Line({1, 2, 3, 4}) + "'directik'\r\n" + Line({-1e20, 1e20}) +
                  outputName + "\r\n" + Line({0}) + "'ik3d.dbg'\r\n" + GridLines(g) +
                  Line({double(s.ndmin), double(s.ndmax)}) + Line({s.radius}) + SearchAngles(s) +
                  Line({double(s.octant)}) + Line({0, 0}) + Line({1}) + Line({double(cutoffs.size())});
  for (const auto &c : cutoffs) {
    // Threshold 10 with cdf 0.3, one structure and nugget 0.05 gives "10 0.3 1 0.05"; with no
    // structures the next cutoff follows at once.
    t += General(c.threshold) + " " + General(c.cdf) + " " + General(double(c.structures.size())) + " " +
         General(c.nugget) + "\r\n";
    for (const auto &st : c.structures)
      t += StructureLines(st, threeD);
  }
  WriteText(folder / "ik3d.par", t);
}

void WritePostikPar(const fs::path &folder, const std::string &input, int option, double parameter,
                    const std::vector<double> &thresholds, double zmin, double zmax, int width, int height) {
  std::string t =
      input + "\r\n'postik.out'\r\n" + Line({double(option), parameter}) + Line({double(thresholds.size())});
  for (double z : thresholds)
    t += Line({z});
  t += Line({0, 1, 0}) + "'temp.dat'\r\n" + Line({4, 0, zmin, zmax}) + Line({zmin, zmax}) + Line({1, 1}) +
       Line({1, 1}) + Line({1, 1}) + Line({100}) + Line({0}) + Line({double(width), 1}) +
       Line({double(height), 1}) + Line({1, 1});
  WriteText(folder / "postik.par", t);
}

// An unknown column throws here; a bad row number or a row shorter than the header throws
// std::out_of_range from at().
double Table::At(std::size_t row, const std::string &column) const {
  for (std::size_t c = 0; c < columns.size(); ++c)
    if (columns[c] == column)
      return rows.at(row).at(c);
  throw std::runtime_error("no column " + column);
}

Table ReadCsv(const fs::path &file) {
  std::ifstream in(file);
  if (!in)
    throw std::runtime_error("cannot open " + file.string());
  Table t;
  std::string line;
  std::getline(in, line);
  std::stringstream header(line);
  for (std::string c; std::getline(header, c, ',');)
    t.columns.push_back(c);
  while (std::getline(in, line)) {
    if (line.empty())
      continue;
    std::stringstream cells(line);
    std::vector<double> row;
    // In the reference results NaN marks a block left unestimated. Other text that does not start
    // as a number makes std::stod throw.
    for (std::string c; std::getline(cells, c, ',');)
      row.push_back(c == "NA" ? std::numeric_limits<double>::quiet_NaN() : std::stod(c));
    t.rows.push_back(row);
  }
  return t;
}

std::vector<Sample> SamplesFromCsv(const fs::path &file) {
  Table t = ReadCsv(file);
  std::vector<Sample> samples;
  for (std::size_t r = 0; r < t.rows.size(); ++r)
    samples.push_back({t.At(r, "x"), t.At(r, "y"), t.At(r, "z"), t.At(r, "v")});
  return samples;
}

Grid ReferenceGrid(double vip, double thickness) {
  Grid g;
  g.nx = 9;
  g.ny = 8;
  g.xsize = 11.5;
  g.ysize = 12.7;
  // Corner from centre: 5 - 11.5 / 2 = -0.75. GridLines adds the half block back.
  g.x0 = 5 - g.xsize / 2;
  g.y0 = 3 - g.ysize / 2;
  g.vip = vip;
  g.thickness = thickness;
  return g;
}

fs::path Scratch(const std::string &name) {
  return kova::test::MakeScratchFolder(name);
}

fs::path ReferenceFolder() {
  return fs::path(kova::test::SourceDir()) / "tests" / "reference" / "gislib";
}

} // namespace gislib::test
