# Precompiled headers: the Qt and GoogleTest headers cost most of each file's compile time,
# and nearly every file of a target includes the same few. Off with -DORVIK_PCH=OFF.
option(ORVIK_PCH "Precompile the Qt, GoogleTest and standard headers" ON)

set(ORVIK_PCH_STD <algorithm> <array> <cstdint> <filesystem> <functional> <optional> <span>
  <string> <string_view> <vector>)
set(ORVIK_PCH_QT <QAction> <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDialog>
  <QFormLayout> <QGridLayout> <QGroupBox> <QHeaderView> <QKeyEvent> <QLabel> <QLineEdit>
  <QMdiArea> <QMdiSubWindow> <QMenu> <QPushButton> <QString> <QTabWidget> <QTableWidget>
  <QTimer> <QWidget>)

function(orvik_precompile target)
  if(ORVIK_PCH)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()
