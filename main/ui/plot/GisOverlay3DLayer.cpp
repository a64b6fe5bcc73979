/*
 * Answers the viewer's layer interface by sharing the work between a 2D overlay and a private
 * scene layer. Extent, colour, on flag and file name are read from the overlay; height, picture
 * box, key, display list flag and transparency from the scene layer. followOverlay carries the
 * overlay's translated drawing across. It runs at construction, after Translate and again before
 * scene drawing, because the overlay is shared and can change from outside.
 */
#include "main/ui/plot/GisOverlay3DLayer.h"

#include "main/core/clsGISDraw.h"
#include "main/site/GisOverlayList.h"
#include "platform/vbrt/RtError.h"
#include "viewer3d/scene/clsGISStructurePrintOxel3D.h"

GisOverlay3DLayer::GisOverlay3DLayer(std::shared_ptr<clsGISDraw> overlay)
    : mOverlay(std::move(overlay)), mLayer(std::make_unique<oxel::clsGISStructurePrintOxel3D>()) {
  // Reads the overlay at once, so the constructor must not be given a null pointer.
  followOverlay();
}

// Defaulted here because the header only forward declares the scene layer's class, and unique_ptr
// needs the complete type to delete it.
GisOverlay3DLayer::~GisOverlay3DLayer() = default;

void GisOverlay3DLayer::followOverlay() {
  // Without a translated drawing the scene layer keeps what it had before.
  if (mOverlay->IsAShapeFile() || !mOverlay->Translated())
    return;
  // Handed over only when the drawing or the file name differs, so repeated calls on an unchanged
  // overlay leave the scene layer alone.
  if (mLayer->Drawing() != mOverlay->Drawing() || mLayer->DXFFile() != mOverlay->DXFFile())
    mLayer->useDrawing(mOverlay->DXFFile(), mOverlay->Drawing());
}

long GisOverlay3DLayer::LayerColor() const {
  return site::LayerColour(*mOverlay);
}

void GisOverlay3DLayer::setLayerColor(long value) {
  site::SetLayerColour(*mOverlay, value);
}

bool GisOverlay3DLayer::LayerOn() const {
  return site::LayerIsShown(*mOverlay);
}

void GisOverlay3DLayer::setLayerOn(bool value) {
  site::SetLayerShown(*mOverlay, value);
}

double GisOverlay3DLayer::Z() const {
  return mLayer->Z();
}

void GisOverlay3DLayer::setZ(double value) {
  mLayer->setZ(value);
}

double GisOverlay3DLayer::MaxY() const {
  return mOverlay->MaxY();
}

double GisOverlay3DLayer::MaxX() const {
  return mOverlay->MaxX();
}

double GisOverlay3DLayer::MinY() const {
  return mOverlay->MinY();
}

double GisOverlay3DLayer::MinX() const {
  return mOverlay->MinX();
}

forms::Canvas *GisOverlay3DLayer::PictureBox() const {
  return mLayer->PictureBox();
}

void GisOverlay3DLayer::setPictureBox(forms::Canvas *value) {
  mLayer->setPictureBox(value);
}

std::string GisOverlay3DLayer::KeyforClsGISStructurePrintsIAmIn() const {
  return mLayer->KeyforClsGISStructurePrintsIAmIn();
}

void GisOverlay3DLayer::setKeyforClsGISStructurePrintsIAmIn(const std::string &value) {
  mLayer->setKeyforClsGISStructurePrintsIAmIn(value);
}

bool GisOverlay3DLayer::bOpenGLDisplayListSetUp() const {
  return mLayer->bOpenGLDisplayListSetUp();
}

void GisOverlay3DLayer::setbOpenGLDisplayListSetUp(bool value) {
  mLayer->setbOpenGLDisplayListSetUp(value);
}

double GisOverlay3DLayer::AlphaforTransparency() const {
  return mLayer->AlphaforTransparency();
}

void GisOverlay3DLayer::setAlphaforTransparency(double value) {
  mLayer->setAlphaforTransparency(value);
}

std::string GisOverlay3DLayer::DXFFile() const {
  return mOverlay->DXFFile();
}

void GisOverlay3DLayer::setDXFFile(const std::string &value) {
  mOverlay->setDXFFile(value);
  mLayer->setDXFFile(value);
  // The callback is optional and comes last, after both the overlay and the scene layer were given
  // the new name.
  if (NewDXFFile)
    NewDXFFile(*this);
}

void GisOverlay3DLayer::Translate() {
  mOverlay->Translate();
  followOverlay();
}

bool GisOverlay3DLayer::Translated() const {
  return !mOverlay->IsAShapeFile() && mOverlay->Translated();
}

void GisOverlay3DLayer::DrawMap() {
  // With no picture box a translated overlay raises run-time error 91 (object variable not set),
  // while a shape file or an untranslated overlay is passed over silently.
  if (forms::Canvas *picture = mLayer->PictureBox())
    mOverlay->DrawMap(*picture);
  else if (Translated())
    vbrt::Raise(91);
}

void GisOverlay3DLayer::PrintMap(forms::Canvas &printer, double xMin, double xMax, double yMin, double yMax,
                                 double ClipXMin, double ClipXMax, double ClipYMin, double ClipYMax) {
  mOverlay->PrintMap(printer, xMin, xMax, yMin, yMax, ClipXMin, ClipXMax, ClipYMin, ClipYMax);
}

void GisOverlay3DLayer::WriteOpenGL(bool overrideColor, long lngColorIfOverride) {
  if (!Translated())
    return;
  followOverlay();
  // setLayerColor writes to the overlay alone, so the colour is copied on each draw; without this
  // a changed colour would not reach the scene layer.
  mLayer->setLayerColor(LayerColor());
  mLayer->WriteOpenGL(overrideColor, lngColorIfOverride);
}
