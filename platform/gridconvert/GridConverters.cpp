#include "platform/gridconvert/GridConverters.h"

#include "platform/gridconvert/EarthVisionGrid.h"
#include "platform/gridconvert/EsriAsciiGrid.h"
#include "platform/gridconvert/IdwGrid.h"

namespace gridconvert {

namespace {
using GridWriter = bool (*)(const IdwGrid &, const std::filesystem::path &, std::string &);

int Convert(const std::filesystem::path &idwPath, const std::filesystem::path &destination, GridWriter write,
            std::string &error) {
  IdwGrid grid;
  if (!ReadIdwFile(idwPath, grid, error))
    return 0;
  return write(grid, destination, error) ? 1 : 0;
}

// A destination name is one file name: a name that reaches into another folder is refused.
bool IsPlainFileName(const std::string &name) {
  return !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
}

int ConvertToEarthVision(const std::filesystem::path &idwPath, const std::string &destinationName,
                         const std::filesystem::path &destinationFolder, GridWriter write,
                         std::string &error) {
  if (!IsPlainFileName(destinationName)) {
    error = "\"" + destinationName + "\" is not a file name";
    return 0;
  }
  return Convert(idwPath, destinationFolder / destinationName, write, error);
}
} // namespace

int Idw2DInEvOut(const std::filesystem::path &idwPath, const std::string &destinationName,
                 const std::filesystem::path &destinationFolder, std::string &error) {
  return ConvertToEarthVision(idwPath, destinationName, destinationFolder, WriteEarthVision2DGrid, error);
}

int Idw3DInEvOut(const std::filesystem::path &idwPath, const std::string &destinationName,
                 const std::filesystem::path &destinationFolder, std::string &error) {
  return ConvertToEarthVision(idwPath, destinationName, destinationFolder, WriteEarthVision3DGrid, error);
}

int write_grid(const std::filesystem::path &idwPath, const std::filesystem::path &gridPath,
               std::string &error) {
  return Convert(idwPath, std::filesystem::path(gridPath.string() + ".asc"), WriteEsriAsciiGrid, error);
}

} // namespace gridconvert
