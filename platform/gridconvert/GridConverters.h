#pragma once
// The grid conversions of the picture export: each reads a .idw grid file and writes the
// grid for another mapping program. Paths are absolute; the process's current folder is
// never changed (dialogs and the estimation work files share it).
#include <filesystem>
#include <string>

namespace gridconvert {

// Earth Vision 2D (3D) grid from `idwPath`, written as `destinationFolder`/`destinationName`.
// Greater than 0 when written; 0 or less otherwise, with `error` set.
int Idw2DInEvOut(const std::filesystem::path &idwPath, const std::string &destinationName,
                 const std::filesystem::path &destinationFolder, std::string &error);
int Idw3DInEvOut(const std::filesystem::path &idwPath, const std::string &destinationName,
                 const std::filesystem::path &destinationFolder, std::string &error);
// ESRI ASCII grid from `idwPath`, written as `gridPath` + ".asc" (the grid's name without
// an ending). Not 0 when written; 0 otherwise, with `error` set.
int write_grid(const std::filesystem::path &idwPath, const std::filesystem::path &gridPath,
               std::string &error);

} // namespace gridconvert
