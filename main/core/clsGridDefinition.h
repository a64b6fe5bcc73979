#pragma once
// A regular block grid in the horizontal plane: every estimation, sample design, prior and
// stored result grid is one. -999 in any of the six numbers means "not set"; the record
// treats it as an ordinary number, so readers test for it before using the ends.
// Block (i, j) has its centre at Xbegin + (i-1)*XSize + XSize/2, Ybegin + (j-1)*YSize + YSize/2.
#include <memory>

class clsGridDefinition {
public:
  static constexpr double kNotSet = -999;

  std::shared_ptr<clsGridDefinition> Clone() const;

  // Xbegin + NumberOfX * XSize (the count taken as a double); raises overflow (6) outside
  // the double range.
  double XEnd() const;
  double YEnd() const;

  bool GridIsStatic() const { return mvarGridIsStatic; }
  void setGridIsStatic(bool value) { mvarGridIsStatic = value; }
  bool GridSpecificationBySize() const { return mvarGridSpecificationBySize; }
  void setGridSpecificationBySize(bool value) { mvarGridSpecificationBySize = value; }
  long NumberOfX() const { return mvarNumberOfX; }
  void setNumberOfX(long value) { mvarNumberOfX = value; }
  long NumberOfY() const { return mvarNumberOfY; }
  void setNumberOfY(long value) { mvarNumberOfY = value; }
  double Xbegin() const { return mvarXbegin; }
  void setXbegin(double value) { mvarXbegin = value; }
  double Ybegin() const { return mvarYbegin; }
  void setYbegin(double value) { mvarYbegin = value; }
  // A size set is the size given as well.
  double XSize() const { return mvarXSize; }
  void setXSize(double value) { mvarXSize = mvarGivenXSize = value; }
  double YSize() const { return mvarYSize; }
  void setYSize(double value) { mvarYSize = mvarGivenYSize = value; }
  // A grid given by size keeps the sizes the analyst gave apart from the sizes they are fitted to
  // over the site the grid is laid on (cells that cover it exactly): a run over another site fits
  // the analyst's sizes anew, and the file keeps them.
  double GivenXSize() const { return mvarGivenXSize; }
  double GivenYSize() const { return mvarGivenYSize; }
  void setFittedSizes(double xSize, double ySize) {
    mvarXSize = xSize;
    mvarYSize = ySize;
  }

private:
  double mvarXbegin = kNotSet;
  double mvarYbegin = kNotSet;
  double mvarXSize = kNotSet;
  double mvarYSize = kNotSet;
  double mvarGivenXSize = kNotSet;
  double mvarGivenYSize = kNotSet;
  long mvarNumberOfX = -999;
  long mvarNumberOfY = -999;
  bool mvarGridIsStatic = false;
  bool mvarGridSpecificationBySize = false;
};
