# Precompiled Qt headers for our libraries. Parsing Qt's headers is about half of the compile
# time of a typical source file here; one header per kind of library (Qt Core only, or with
# Qt Widgets) is compiled once and reused by every library of that kind. A library gets the
# widget header only when it links Qt Widgets itself, so a Qt Core library still fails to
# compile when it includes a widget header. A library whose objects must not need Qt at all
# (some of them are linked into programs without Qt) sets the property VEXA_NO_PCH: the Qt
# headers of a precompiled header would tie every one of its objects to Qt Core.

set(VEXA_CORE_PCH_HEADERS
  <QByteArray> <QDateTime> <QDir> <QElapsedTimer> <QFile> <QFileInfo> <QHash> <QList>
  <QObject> <QString> <QStringList> <QTimer> <QVariant>
  <algorithm> <array> <functional> <memory> <optional> <string> <vector>)
set(VEXA_WIDGETS_PCH_HEADERS ${VEXA_CORE_PCH_HEADERS}
  <QApplication> <QImage> <QLabel> <QPainter> <QPixmap> <QPushButton> <QWidget>)

# The Qt modules a target sees (its own links and what they pass on), as "Qt6::Core" etc.
function(vexa_visible_links target out)
  set(seen "")
  set(queue "")
  get_target_property(links ${target} LINK_LIBRARIES)
  if(links)
    list(APPEND queue ${links})
  endif()
  while(queue)
    list(POP_FRONT queue item)
    if(item MATCHES "^\\$<LINK_ONLY:" OR item IN_LIST seen OR NOT TARGET ${item})
      continue()
    endif()
    list(APPEND seen ${item})
    get_target_property(more ${item} INTERFACE_LINK_LIBRARIES)
    if(more)
      list(APPEND queue ${more})
    endif()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(vexa_collect_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    vexa_collect_targets(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Call once, after every target exists.
function(vexa_precompile_libraries)
  file(WRITE ${CMAKE_BINARY_DIR}/vexa_pch.cpp "// holds a precompiled header\n")
  add_library(vexa_pch_core STATIC ${CMAKE_BINARY_DIR}/vexa_pch.cpp)
  target_link_libraries(vexa_pch_core PRIVATE Qt6::Core)
  target_precompile_headers(vexa_pch_core PRIVATE ${VEXA_CORE_PCH_HEADERS})
  add_library(vexa_pch_widgets STATIC ${CMAKE_BINARY_DIR}/vexa_pch.cpp)
  target_link_libraries(vexa_pch_widgets PRIVATE Qt6::Widgets)
  target_precompile_headers(vexa_pch_widgets PRIVATE ${VEXA_WIDGETS_PCH_HEADERS})

  vexa_collect_targets(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|MODULE_LIBRARY|SHARED_LIBRARY)$" OR target MATCHES "^vexa_pch_")
      continue()
    endif()
    get_target_property(noPch ${target} VEXA_NO_PCH)
    if(noPch)
      # Nor compiled in unity batches: one batch is one object, which would tie the Qt-free
      # files to the others in the program that links them.
      set_target_properties(${target} PROPERTIES UNITY_BUILD OFF)
      continue()
    endif()
    get_target_property(ownPch ${target} PRECOMPILE_HEADERS)
    get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
    if(ownPch OR reused)
      continue()
    endif()
    vexa_visible_links(${target} links)
    if("Qt6::Widgets" IN_LIST links)
      target_precompile_headers(${target} REUSE_FROM vexa_pch_widgets)
    elseif("Qt6::Core" IN_LIST links)
      target_precompile_headers(${target} REUSE_FROM vexa_pch_core)
    endif()
  endforeach()
endfunction()
