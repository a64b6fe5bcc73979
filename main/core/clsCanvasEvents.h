/*
 * Records the canvas tools as independent on/off flags and answers questions about them by
 * combining the flags with "or". Callers switch the flags through the setters, and the in-progress
 * queries read them afresh at each call. As several flags can be on together, code that changes
 * tools has to clear the old flag itself.
 */
#pragma once
// Which mouse tool of the plot window's canvas is active, the two measured points, and
// whether a tool other than a given one is in use (the command state rules disable the
// other tool buttons meanwhile). Setting one tool does not switch another off.
class clsCanvasEvents {
public:
  // True when at least one of the six tool flags is on. mvarActualMeasuringInProgress is not among
  // them, so setting it alone does not count as a tool in use.
  bool CanvasEventInProgress() const {
    return mvarShiftingPicture || mvarMeasuringDistance || mvarZoomingIn || mvarZoomingOut ||
           mvarPolygonEditingIsOn || mvarAddingJudgmentalPoints;
  }
  // This query and the five after it each test every tool flag except the one they are named for.
  // With only shifting on, this one is false and the other five are true; with shifting and
  // zooming in both on, all six are true.
  bool NonShiftingEventInProgress() const {
    return mvarMeasuringDistance || mvarZoomingIn || mvarZoomingOut || mvarPolygonEditingIsOn ||
           mvarAddingJudgmentalPoints;
  }
  // Leaves out mvarZoomingIn, so zooming in by itself gives false.
  bool NonZoomInEventInProgress() const {
    return mvarShiftingPicture || mvarMeasuringDistance || mvarZoomingOut || mvarPolygonEditingIsOn ||
           mvarAddingJudgmentalPoints;
  }
  bool NonZoomOutEventInProgress() const {
    return mvarShiftingPicture || mvarMeasuringDistance || mvarZoomingIn || mvarPolygonEditingIsOn ||
           mvarAddingJudgmentalPoints;
  }
  // Leaves out mvarMeasuringDistance, so measuring does not count as a conflict with itself.
  bool NonMeasuringEventInProgress() const {
    return mvarShiftingPicture || mvarZoomingIn || mvarZoomingOut || mvarPolygonEditingIsOn ||
           mvarAddingJudgmentalPoints;
  }
  bool NonJudgmentalEventInProgress() const {
    return mvarShiftingPicture || mvarMeasuringDistance || mvarZoomingIn || mvarZoomingOut ||
           mvarPolygonEditingIsOn;
  }
  // Leaves out mvarPolygonEditingIsOn; adding judgmental points does count here.
  bool NonPolygonEventIsInProgress() const {
    return mvarShiftingPicture || mvarMeasuringDistance || mvarZoomingIn || mvarZoomingOut ||
           mvarAddingJudgmentalPoints;
  }

  bool PolygonEditingIsOn() const { return mvarPolygonEditingIsOn; }
  void setPolygonEditingIsOn(bool value) { mvarPolygonEditingIsOn = value; }
  bool ShiftingPicture() const { return mvarShiftingPicture; }
  void setShiftingPicture(bool value) { mvarShiftingPicture = value; }
  bool AddingJudgmentalPoints() const { return mvarAddingJudgmentalPoints; }
  void setAddingJudgmentalPoints(bool value) { mvarAddingJudgmentalPoints = value; }
  bool ZoomingIn() const { return mvarZoomingIn; }
  void setZoomingIn(bool value) { mvarZoomingIn = value; }
  bool ZoomingOut() const { return mvarZoomingOut; }
  void setZoomingOut(bool value) { mvarZoomingOut = value; }
  bool MeasuringDistance() const { return mvarMeasuringDistance; }
  void setMeasuringDistance(bool value) { mvarMeasuringDistance = value; }
  // Kept apart from MeasuringDistance: neither setter touches the other flag, so the caller keeps
  // the two in step.
  bool ActualMeasuringInProgress() const { return mvarActualMeasuringInProgress; }
  void setActualMeasuringInProgress(bool value) { mvarActualMeasuringInProgress = value; }
  // Each coordinate is stored singly, so a point is complete only after its X, Y and Z have all
  // been set. Turning measuring off does not clear them.
  double FirstMeasuredX() const { return mvarFirstMeasuredX; }
  void setFirstMeasuredX(double value) { mvarFirstMeasuredX = value; }
  double FirstMeasuredY() const { return mvarFirstMeasuredY; }
  void setFirstMeasuredY(double value) { mvarFirstMeasuredY = value; }
  double FirstMeasuredZ() const { return mvarFirstMeasuredZ; }
  void setFirstMeasuredZ(double value) { mvarFirstMeasuredZ = value; }
  double SecondMeasuredX() const { return mvarSecondMeasuredX; }
  void setSecondMeasuredX(double value) { mvarSecondMeasuredX = value; }
  double SecondMeasuredY() const { return mvarSecondMeasuredY; }
  void setSecondMeasuredY(double value) { mvarSecondMeasuredY = value; }
  double SecondMeasuredZ() const { return mvarSecondMeasuredZ; }
  void setSecondMeasuredZ(double value) { mvarSecondMeasuredZ = value; }

private:
  // A further tool flag has to be added to CanvasEventInProgress and to each of the queries for
  // the other tools, or they will miss it.
  bool mvarPolygonEditingIsOn = false;
  bool mvarShiftingPicture = false;
  bool mvarAddingJudgmentalPoints = false;
  bool mvarZoomingIn = false;
  bool mvarZoomingOut = false;
  bool mvarMeasuringDistance = false;
  bool mvarActualMeasuringInProgress = false;
  // The points start at 0, which cannot be told from a point measured at the origin.
  double mvarFirstMeasuredX = 0;
  double mvarFirstMeasuredY = 0;
  double mvarSecondMeasuredX = 0;
  double mvarSecondMeasuredY = 0;
  double mvarFirstMeasuredZ = 0;
  double mvarSecondMeasuredZ = 0;
};
