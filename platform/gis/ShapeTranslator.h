#pragma once
// Shape-file translation: turns an ESRI shape file into the line-per-item text file that
// the overlay code parses (type, version, bounds, record count, then the records).
#include <string>

namespace gis {

// Writes the translation of `shapeFilePath` into `outputPath`. Point (1), polyline (3) and
// polygon (5) files are translated with their records; any other type is described by its
// header with no records. A file shapelib cannot open, and a damaged one (ShapeFileCheck.h),
// give a file whose first line is -1 followed by a line with the reason, which names the file
// and the header or the record at fault; nothing of a damaged file is translated. Returns
// true when the translation itself succeeded; false when only the failure file was written. The
// output replaces an earlier file only when it is complete (vbrt::FileReplacement). Throws
// vbrt::RtError when the output file cannot be written, with the runtime's number for the
// system's error (vbrt::FileErrorNumber): 76 for a missing folder on the way, 75 for a
// refused write or something that is no plain file in its place, 61 for a full disk.
[[nodiscard]] bool TranslateShapeFile(const std::string &shapeFilePath, const std::string &outputPath);

} // namespace gis
