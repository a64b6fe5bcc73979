#pragma once
// Overlay files named in a project file may come from anywhere: only a regular file on a
// local path is read, never a device, a pipe, a folder or a GDAL virtual path (/vsi...,
// scheme://) that would fetch, unpack or block.
#include <string>

namespace gis {

bool IsRegularLocalFile(const std::string &path);

} // namespace gis
