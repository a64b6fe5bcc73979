#pragma once
// What a save window's answer says before anything is written under it: a folder for the new
// file that is not there, and where the window opens again so that the analyst picks another.
#include <string>

namespace vbrt {

// The folder the path names for its file when nothing stands under that name; empty when it
// exists (a file of that name too) or the path names no folder.
std::string MissingFolderOf(const std::string &path);
// The analyst's words for a missing folder.
std::string MissingFolderMessage(const std::string &folder);
// The path's file name in the nearest folder above it that exists: the save window opens there
// again with the name the analyst gave.
std::string InNearestExistingFolder(const std::string &path);

} // namespace vbrt
