#pragma once
// One contaminant in one record: its name, CAS number, medium, number and radionuclide
// indicator, with the points of its samples (easting, northing, depth, value and three
// per-point flags). Setting the number of points sizes every per-point list to points
// 0..n, cleared; a point outside them, or before the number was set, raises error 9.
#include "platform/vbrt/Array.h"

#include <cstdint>
#include <string>

class clsContaminantInformation {
public:
  const std::string &ContaminantName() const { return mvarContaminantName; }
  void setContaminantName(const std::string &value) { mvarContaminantName = value; }
  const std::string &CASNumber() const { return mvarCASNumber; }
  void setCASNumber(const std::string &value) { mvarCASNumber = value; }
  long MediaType() const { return mvarMediaType; }
  void setMediaType(long value) { mvarMediaType = value; }
  long ChemicalID() const { return mvarChemicalID; }
  void setChemicalID(long value) { mvarChemicalID = value; }
  std::int16_t NonRadID() const { return mvarNonRadID; }
  void setNonRadID(std::int16_t value) { mvarNonRadID = value; }
  bool ThreeDimensional() const { return mvarThreeDimensional; }
  void setThreeDimensional(bool value) { mvarThreeDimensional = value; }

  long NumberOfPointers() const { return mvarNumberOfPointers; }
  void setNumberOfPointers(long n);

  double X(long point) const { return mvarX(point); }
  void setX(long point, double value) { mvarX(point) = value; }
  double Y(long point) const { return mvarY(point); }
  void setY(long point, double value) { mvarY(point) = value; }
  double Z(long point) const { return mvarZ(point); }
  void setZ(long point, double value) { mvarZ(point) = value; }
  double v(long point) const { return mvarV(point); }
  void setv(long point, double value) { mvarV(point) = value; }
  bool SelectID(long point) const { return mvarSelectID(point) != 0; }
  void setSelectID(long point, bool value) { mvarSelectID(point) = value ? 1 : 0; }
  std::int16_t IncludeID(long point) const { return mvarIncludeID(point); }
  void setIncludeID(long point, std::int16_t value) { mvarIncludeID(point) = value; }
  std::int16_t DetectID(long point) const { return mvarDetectID(point); }
  void setDetectID(long point, std::int16_t value) { mvarDetectID(point) = value; }

private:
  std::string mvarContaminantName, mvarCASNumber;
  long mvarMediaType = 0, mvarChemicalID = 0, mvarNumberOfPointers = 0;
  std::int16_t mvarNonRadID = 0;
  bool mvarThreeDimensional = false;
  vbrt::Array<double> mvarX, mvarY, mvarZ, mvarV;
  vbrt::Array<std::uint8_t> mvarSelectID; // a flag per point
  vbrt::Array<std::int16_t> mvarIncludeID, mvarDetectID;
};
