# Precompiled headers. Most of a source's compile time here is spent parsing the same standard library and Qt
# headers (about 80,000 lines for a widget); with them precompiled once per build folder, a widget's source
# compiles in about half the time. Two precompiled sets: one for the system's libraries and plug-ins, one for the
# test programs (the same plus gtest and gmock). Each target that compiles Qt code reuses one of them.
#
# The compiler cache keeps hitting across clones: the sets name only system headers in angle brackets, so the
# generated header and the precompiled file are the same in every folder (the launcher makes the paths on the
# command line relative to the source folder). With GCC only: clang writes the absolute path of the generated
# header into its precompiled file, so every source that uses it would miss the cache in another folder.
option(TESSEL_PCH "Precompile the common standard library, Qt and gtest headers" ON)

set(TESSEL_PCH_STD
  algorithm array atomic bit cctype cerrno chrono clocale compare cstddef cstdint cstdio cstdlib ctime cwchar
  exception functional initializer_list iosfwd iterator limits list map memory mutex new numeric ratio stdexcept
  streambuf string string_view system_error tuple type_traits typeinfo unordered_map utility variant vector)
set(TESSEL_PCH_QT
  QtCore/qglobal.h QtCore/qalgorithms.h QtCore/qbytearray.h QtCore/qbytearraylist.h QtCore/qchar.h
  QtCore/qcoreevent.h QtCore/qdatastream.h QtCore/qhash.h QtCore/qiodevice.h QtCore/qline.h QtCore/qlist.h
  QtCore/qmap.h QtCore/qmargins.h QtCore/qmetatype.h QtCore/qnamespace.h QtCore/qobject.h QtCore/qpair.h
  QtCore/qpoint.h QtCore/qrect.h QtCore/qregexp.h QtCore/qscopedpointer.h QtCore/qshareddata.h
  QtCore/qsharedpointer.h QtCore/qsize.h QtCore/qstring.h QtCore/qstringlist.h QtCore/qstringview.h
  QtCore/qvariant.h QtCore/qvarlengtharray.h QtCore/qvector.h
  QtGui/qbrush.h QtGui/qcolor.h QtGui/qfont.h QtGui/qimage.h QtGui/qmatrix.h QtGui/qpaintdevice.h
  QtGui/qpixelformat.h QtGui/qpixmap.h QtGui/qpolygon.h QtGui/qregion.h QtGui/qrgb.h QtGui/qrgba64.h
  QtGui/qtransform.h QtGui/qwindowdefs.h)
# What nearly every widget's source and test program includes besides.
set(TESSEL_PCH_STD_TESTS
  any cassert cmath condition_variable cstdarg cwctype iomanip ios iostream istream locale optional ostream set
  sstream thread)
set(TESSEL_PCH_QT_TESTS
  QtCore/qabstractitemmodel.h QtCore/qcoreapplication.h QtCore/qdatetime.h QtCore/qeventloop.h QtCore/qpointer.h
  QtGui/qcursor.h QtGui/qfontinfo.h QtGui/qfontmetrics.h QtGui/qicon.h QtGui/qkeysequence.h QtGui/qpalette.h
  QtWidgets/qsizepolicy.h QtWidgets/qwidget.h)

function(_tessel_pch_entries out)
  set(entries)
  foreach(header IN LISTS ARGN)
    list(APPEND entries "$<$<COMPILE_LANGUAGE:CXX>:<${header}>>")
  endforeach()
  set(${out} ${entries} PARENT_SCOPE)
endfunction()

# The targets of a folder and of the folders below it.
function(_tessel_pch_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _tessel_pch_targets(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Whether <target> links <wanted>, directly or through what it links.
function(_tessel_pch_links target wanted out)
  set(seen)
  set(queue ${target})
  set(found FALSE)
  while(queue)
    list(POP_FRONT queue current)
    if(current IN_LIST seen OR NOT TARGET "${current}")
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(real ${current} ALIASED_TARGET)
    if(real)
      set(current ${real})
    endif()
    if(current STREQUAL wanted)
      set(found TRUE)
      break()
    endif()
    get_target_property(type ${current} TYPE)
    set(links)
    if(NOT type STREQUAL "INTERFACE_LIBRARY" AND NOT current MATCHES "::")
      get_target_property(links ${current} LINK_LIBRARIES)
    endif()
    get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
    foreach(link IN LISTS links interface)
      # Drop generator expressions that only wrap a target name ($<LINK_ONLY:x>).
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      if(link AND NOT link MATCHES "^\\$<" AND TARGET "${link}")
        list(APPEND queue ${link})
      endif()
    endforeach()
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# tessel_precompile_headers(): called once, after every folder. Gives every target that compiles C++ against Qt's
# widgets one of the two precompiled sets.
function(tessel_precompile_headers)
  if(NOT TESSEL_PCH OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    return()
  endif()
  set(empty ${CMAKE_BINARY_DIR}/tessel_pch.cpp)
  file(CONFIGURE OUTPUT ${empty} CONTENT "// The host of a set of precompiled headers.\n")

  _tessel_pch_entries(system ${TESSEL_PCH_STD} ${TESSEL_PCH_QT})
  add_library(tessel_pch OBJECT ${empty})
  target_link_libraries(tessel_pch PRIVATE Qt5::Widgets)
  target_precompile_headers(tessel_pch PRIVATE ${system})

  set(have_tests FALSE)
  if(TARGET GTest::gmock)
    set(have_tests TRUE)
    _tessel_pch_entries(tests ${TESSEL_PCH_STD} ${TESSEL_PCH_STD_TESTS} ${TESSEL_PCH_QT} ${TESSEL_PCH_QT_TESTS}
                        gtest/gtest.h gmock/gmock.h)
    add_library(tessel_pch_tests OBJECT ${empty})
    target_link_libraries(tessel_pch_tests PRIVATE Qt5::Widgets GTest::gtest GTest::gmock)
    target_precompile_headers(tessel_pch_tests PRIVATE ${tests})
  endif()

  _tessel_pch_targets(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    if(target MATCHES "^tessel_pch")
      continue()
    endif()
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    # A set is for C++ only: a target with C sources keeps its own way.
    get_target_property(sources ${target} SOURCES)
    set(cxx FALSE)
    set(c FALSE)
    foreach(source IN LISTS sources)
      if(source MATCHES "\\.c$")
        set(c TRUE)
      elseif(source MATCHES "\\.(cpp|cxx|cc)$")
        set(cxx TRUE)
      endif()
    endforeach()
    if(c OR NOT cxx)
      continue()
    endif()
    _tessel_pch_links(${target} Qt5::Widgets widgets)
    if(NOT widgets)
      continue()
    endif()
    set(host tessel_pch)
    if(have_tests)
      _tessel_pch_links(${target} GTest::gmock gmock)
      if(gmock)
        set(host tessel_pch_tests)
      endif()
    endif()
    target_precompile_headers(${target} REUSE_FROM ${host})
  endforeach()
endfunction()
