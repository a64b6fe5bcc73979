#pragma once
// The box of a box cut and the chair-cut lengths, set as a whole by the grid's set-up and
// by the cut drawing, saved with the grid's state.
namespace oxel {

struct BoxCutRecord {
  double XMin = 0, XMax = 0, YMin = 0, YMax = 0, ZMin = 0, ZMax = 0;
  bool AtXMin = false, AtYMin = false, AtZMin = false;
  double xLength = 0, yLength = 0, zLength = 0;
};

// The cuts call the record by this name.
using BoxCutSettings = BoxCutRecord;

} // namespace oxel
