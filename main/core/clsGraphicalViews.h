#pragma once
// One position of a title or an axis, per kind of view: the plan view of a map, the two
// vertical sections and x-y graphs. Maps take the plan-view value, graphs the graph value.
class clsGraphicalViews {
public:
  double XYView() const { return mvarXYView; }
  void setXYView(double value) { mvarXYView = value; }
  double XZView() const { return mvarXZView; }
  void setXZView(double value) { mvarXZView = value; }
  double YZView() const { return mvarYZView; }
  void setYZView(double value) { mvarYZView = value; }
  double GeneralGraph() const { return mvarGeneralGraph; }
  void setGeneralGraph(double value) { mvarGeneralGraph = value; }

private:
  double mvarXYView = 0;
  double mvarXZView = 0;
  double mvarYZView = 0;
  double mvarGeneralGraph = 0;
};
