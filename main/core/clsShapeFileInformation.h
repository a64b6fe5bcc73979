#pragma once
// One shape-file overlay: the shape file's path, its translated contents, its colour and
// whether it is switched on. It runs the translator, reads the translation and draws it.
#include <memory>
#include <string>

#include "main/core/clsShape.h"

namespace forms {
class Canvas;
}

class clsShapeFileInformation {
public:
  clsShapeFileInformation();
  // Draws the contents in the canvas's user scale, in the shape's colour.
  void DrawTheShapeFile(forms::Canvas &picture) const;
  const std::shared_ptr<clsShape> &ShapeFileClass() const { return mvarShapeFileClass; }
  void setShapeFileClass(std::shared_ptr<clsShape> value) { mvarShapeFileClass = std::move(value); }
  bool ShapeFileLayerIsOn() const { return mvarShapeFileLayerIsOn; }
  void setShapeFileLayerIsOn(bool value) { mvarShapeFileLayerIsOn = value; }
  // Whether the last translation and reading succeeded, and what the analyst is told when
  // it did not.
  bool Translated() const { return mvarTranslated; }
  const std::string &TranslationFailure() const { return mvarTranslationFailure; }
  // Translates ShapeFileName into a private temporary file, refills ShapeFileClass from it
  // (keeping its colour) and sets Translated; the file is removed afterwards. A translator
  // that cannot write its file raises to the caller and changes nothing.
  void TranslateShapeFile();
  long ShapeFileColor() const { return mvarShapeFileClass->color(); }
  void setShapeFileColor(long value) { mvarShapeFileClass->setcolor(value); }
  const std::string &ShapeFileName() const { return mvarShapeFileName; }
  void setShapeFileName(const std::string &value) { mvarShapeFileName = value; }

  // Reads a translation file into `shape`; false, with what the analyst is told in
  // `failure`, when the file reports the translator's failure or cannot be read.
  static bool ReadTranslationFile(const std::string &path, clsShape &shape, std::string &failure);

private:
  std::string mvarShapeFileName;
  std::shared_ptr<clsShape> mvarShapeFileClass;
  bool mvarShapeFileLayerIsOn = false;
  bool mvarTranslated = false;
  std::string mvarTranslationFailure;
};
