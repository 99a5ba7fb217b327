# Every dependency comes from the distribution's packages, through its own CMake or pkg-config files.
find_package(Threads REQUIRED)
find_package(Qt5 5.15 REQUIRED COMPONENTS Core Gui Widgets Network Xml Svg Multimedia Concurrent LinguistTools)
find_package(Boost 1.74 REQUIRED COMPONENTS system thread)
find_package(log4cxx CONFIG REQUIRED)
find_package(jsoncpp CONFIG REQUIRED)
find_package(LibXml2 REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(PkgConfig REQUIRED)
pkg_check_modules(TINYXML REQUIRED IMPORTED_TARGET tinyxml)

if(TESSEL_BUILD_TESTS)
  find_package(GTest REQUIRED)
  # Qt's test library defines the build folder's absolute path for QFINDTESTDATA, which no test uses: on every
  # source of a test program that links it, it made a clone in another folder miss the compiler cache.
  find_package(Qt5 5.15 REQUIRED COMPONENTS Test)
  get_target_property(_qt_test_definitions Qt5::Test INTERFACE_COMPILE_DEFINITIONS)
  list(FILTER _qt_test_definitions EXCLUDE REGEX "^QT_TESTCASE_BUILDDIR=")
  set_target_properties(Qt5::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${_qt_test_definitions}")
endif()
if(TESSEL_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
