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

# ccache compiles a file that uses a precompiled header only with these relaxations; without
# them every such file would miss the cache.
if(ORVIK_PCH AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache$")
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

# A layer's library shares the precompiled header of the library at its ground, so the
# headers are compiled once per kind (plain or Qt) rather than once per folder.
function(orvik_reuse_precompiled target from)
  if(ORVIK_PCH)
    target_precompile_headers(${target} REUSE_FROM ${from})
  endif()
endfunction()
