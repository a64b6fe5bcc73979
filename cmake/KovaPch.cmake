# Precompiled headers for the Qt-heavy libraries: the Qt and standard headers that nearly
# every source of those libraries includes are parsed once per library. Headless libraries
# (HEADLESS) get the same set without the widget headers, so that nothing of Qt Widgets
# reaches their sources unseen.
function(kova_qt_pch target)
  cmake_parse_arguments(ARG "HEADLESS" "" "" ${ARGN})
  set(widget <QWidget>)
  set(dialog <QDialog>)
  if(ARG_HEADLESS)
    set(widget)
    set(dialog)
  endif()
  target_precompile_headers(${target} PRIVATE
    <string> <vector> <memory> <map> <functional> <optional>
    <QString> <QStringList> <QObject> ${widget} <QVariant> <QList> <QPainter> ${dialog})
endfunction()
