#pragma once
// Overlay files named in a project file may come from anywhere: only a regular file on a
// local path is read, never a device, a pipe, a folder or a GDAL virtual path (/vsi...,
// scheme://) that would fetch, unpack or block.
#include <string>

namespace gis {

bool IsRegularLocalFile(const std::string &path);

// Why `path` is not read as an overlay file ("does not exist", "is a named pipe (FIFO), not
// a regular file", ...), or empty when it is a regular local file.
std::string WhyNotARegularLocalFile(const std::string &path);

} // namespace gis
