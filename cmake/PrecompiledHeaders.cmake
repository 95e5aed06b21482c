# The Qt, standard and test-framework headers that nearly every file of a target includes, parsed once for the
# target instead of once for each of its files: they are most of what the compiler reads (a window test reads
# about 190,000 lines for its own few hundred).
#   varola_precompiled_headers(target CORE|WIDGETS|TESTS|WIDGET_TESTS)
# CORE is what core/ may see (QtCore and the standard library); WIDGETS adds the window headers; TESTS adds
# GoogleTest and the printers that let every test file show Qt texts readably in its failures; WIDGET_TESTS is
# all of these and Qt's test library. A header here is no excuse to leave it out of a file that uses it.
# The compiler takes a precompiled header only as the first thing a file includes, so nothing may be forced in
# ahead of it: an -include option would silently turn it off.

set(VAROLA_PCH_CORE
    <QByteArray> <QDir> <QFile> <QFileInfo> <QHash> <QIODevice> <QObject> <QString> <QStringList> <QStringView>
    <algorithm> <array> <cstdint> <functional> <memory> <optional> <utility> <vector>)
set(VAROLA_PCH_WIDGETS
    <QAction> <QApplication> <QCheckBox> <QComboBox> <QDialog> <QEvent> <QFont> <QFontMetrics> <QGridLayout>
    <QHBoxLayout> <QImage> <QLabel> <QLineEdit> <QMdiArea> <QMdiSubWindow> <QPainter> <QPixmap> <QPointer>
    <QPushButton> <QScreen> <QTimer> <QVBoxLayout> <QWidget> <QWindow>)
set(VAROLA_PCH_TESTS <gtest/gtest.h> <QTemporaryDir> ${PROJECT_SOURCE_DIR}/tests/support/QtPrinters.h)
set(VAROLA_PCH_QT_TESTS <QSignalSpy> <QTest>)

function(varola_precompiled_headers target kind)
  if(kind STREQUAL "CORE")
    set(headers ${VAROLA_PCH_CORE})
  elseif(kind STREQUAL "WIDGETS")
    set(headers ${VAROLA_PCH_CORE} ${VAROLA_PCH_WIDGETS})
  elseif(kind STREQUAL "TESTS")
    set(headers ${VAROLA_PCH_CORE} ${VAROLA_PCH_TESTS})
  elseif(kind STREQUAL "WIDGET_TESTS")
    set(headers ${VAROLA_PCH_CORE} ${VAROLA_PCH_WIDGETS} ${VAROLA_PCH_QT_TESTS} ${VAROLA_PCH_TESTS})
  else()
    message(FATAL_ERROR "varola_precompiled_headers: unknown kind ${kind}")
  endif()
  # The window libraries build with the same options, and so do the test programs of each kind: each group
  # shares the headers its first target compiled rather than compiling them again. The compiler takes them
  # only where every macro defined as they were compiled is defined the same, so a group's first target
  # defines no more than the others.
  if(kind STREQUAL "WIDGETS" OR kind STREQUAL "TESTS" OR kind STREQUAL "WIDGET_TESTS")
    get_property(first GLOBAL PROPERTY VAROLA_PCH_FIRST_${kind})
    if(first)
      target_precompile_headers(${target} REUSE_FROM ${first})
      return()
    endif()
    set_property(GLOBAL PROPERTY VAROLA_PCH_FIRST_${kind} ${target})
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
