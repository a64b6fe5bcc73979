#pragma once
// A plot window of known size with an open project and a north-up map scale: the canvas is
// 400 x 200 pixels showing x 0..200 and y 0..100 (0.5 map units per pixel), so a map point
// and its pixel are easy to tell apart. Message boxes are answered by the scripted
// responder; redraws are counted by the dispatcher fake. Mouse and key events are sent to
// the canvas as the window system would deliver them.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include "main/core/CanvasEditingState.h"
#include "main/core/Session.h"
#include "main/core/clsPictureProperties.h"
#include "main/core/modGlobalVariables.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "main/ui/plot/frmMap.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/plot/PictureDispatcherFake.h"

class PlotWindowFixture : public ::testing::Test {
protected:
  void SetUp() override {
    // The main window and its step panel first: their creation and first command state
    // run set program-wide state of their own.
    frmTheMainForm &frame = frmTheMainForm::DefaultInstance();
    frame.ControlPanel();
    frame.ControlMenuAndToolBarPropertiesOfMainForm();
    modGlobalVariables::CreateGlobalObjects();
    kova::CurrentSession().SetProjectFileName("site.kvd");
    modGlobalVariables::glPictureContent = 1;
    plot::SetPictureDispatcher(&dispatcher);
    map.resize(400, 200);
    map.show();
    map.MatchThePictureToTheForm();
    canvas().resize(400, 200);
    canvas().Scale(0, 100, 200, 0);
    // The window draws its picture anew when it is sized; the tests count what they do.
    dispatcher.redraws = 0;
  }
  void TearDown() override {
    plot::SetPictureDispatcher(nullptr);
    kova::CurrentSession().SetProjectFileName("");
  }
  PlotCanvas &canvas() { return *map.GraphicsPictureBox; }
  // The pixel of a map point.
  QPoint Pixel(double x, double y) { return canvas().ToDevice(x, y).toPoint(); }
  void Send(QEvent::Type type, double x, double y, Qt::MouseButton button, Qt::MouseButtons held) {
    const QPointF at(Pixel(x, y));
    QMouseEvent event(type, at, canvas().mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(&canvas(), &event);
  }
  void Press(double x, double y, Qt::MouseButton button = Qt::LeftButton) {
    Send(QEvent::MouseButtonPress, x, y, button, button);
  }
  void Release(double x, double y, Qt::MouseButton button = Qt::LeftButton) {
    Send(QEvent::MouseButtonRelease, x, y, button, Qt::NoButton);
  }
  void MoveTo(double x, double y, Qt::MouseButtons held = Qt::NoButton) {
    Send(QEvent::MouseMove, x, y, Qt::NoButton, held);
  }
  void Drag(double x0, double y0, double x1, double y1, Qt::MouseButton button = Qt::LeftButton) {
    Press(x0, y0, button);
    MoveTo(x1, y1, button);
    Release(x1, y1, button);
  }
  // The platform's order: press, release, double click, release (no second press).
  void DoubleClick(double x, double y) {
    Press(x, y);
    Release(x, y);
    Send(QEvent::MouseButtonDblClick, x, y, Qt::LeftButton, Qt::LeftButton);
    Release(x, y);
  }
  void DeleteKey() {
    QKeyEvent event(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(&canvas(), &event);
  }

  PictureDispatcherFake dispatcher;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  frmMap map;
};
