#pragma once
// Small overlay files the site-space tests make themselves: a shape file written with
// shapelib and DXF drawings of lines.
#include <shapefil.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/TestHome.h"

namespace overlayfixtures {

using Part = std::vector<std::pair<double, double>>;

// One record of the given shapelib type with the given parts; gives the ".shp" path.
inline std::string WriteShapeFile(const std::string &name, int type, const std::vector<Part> &parts) {
  const std::string base = kova::test::MakeScratchFolder("shapes") + "/" + name;
  SHPHandle h = SHPCreate(base.c_str(), type);
  std::vector<int> starts;
  std::vector<double> x, y;
  for (const auto &part : parts) {
    starts.push_back(static_cast<int>(x.size()));
    for (const auto &[px, py] : part) {
      x.push_back(px);
      y.push_back(py);
    }
  }
  SHPObject *o = SHPCreateObject(type, -1, static_cast<int>(starts.size()), starts.data(), nullptr,
                                 static_cast<int>(x.size()), x.data(), y.data(), nullptr, nullptr);
  SHPWriteObject(h, -1, o);
  SHPDestroyObject(o);
  SHPClose(h);
  return base + ".shp";
}

// A DXF drawing of LINE entities (x1, y1, x2, y2 each); gives its path.
inline std::string WriteDxfLines(const std::string &name, const std::vector<std::vector<double>> &lines) {
  const std::string path = kova::test::MakeScratchFolder("dxf") + "/" + name;
  std::ofstream out(path, std::ios::binary);
  out << "0\nSECTION\n2\nENTITIES\n";
  for (const auto &l : lines)
    out << "0\nLINE\n8\n0\n10\n"
        << l[0] << "\n20\n"
        << l[1] << "\n30\n0\n11\n"
        << l[2] << "\n21\n"
        << l[3] << "\n31\n0\n";
  out << "0\nENDSEC\n0\nEOF\n";
  return path;
}

} // namespace overlayfixtures
