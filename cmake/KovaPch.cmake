# Precompiled headers for the Qt-heavy libraries: the Qt and standard headers that nearly
# every source of those libraries includes are parsed once per library.
function(kova_qt_pch target)
  target_precompile_headers(${target} PRIVATE
    <string> <vector> <memory> <map> <functional> <optional>
    <QString> <QStringList> <QObject> <QWidget> <QVariant> <QList> <QPainter> <QDialog>)
endfunction()
