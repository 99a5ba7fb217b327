# Compiler flags and launcher shared by every target of the tree.
add_compile_options(-Wall -Wextra)

# ccache with the source folder as base, so that a fresh clone in another folder hits the cache
# filled by an earlier build of the same preset. The precompiled headers (cmake/TesselPrecompiled.cmake) need the
# pch_defines and include_file sloppiness: a source's own defines follow the precompiled header, and the header
# is written during the build, just before the sources that use it.
find_program(TESSEL_CCACHE ccache)
if(TESSEL_CCACHE)
  set(_launcher ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
                CCACHE_SLOPPINESS=time_macros,pch_defines,include_file_mtime,include_file_ctime ${TESSEL_CCACHE})
  set(CMAKE_C_COMPILER_LAUNCHER ${_launcher})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${_launcher})
endif()

if(TESSEL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # Clang checks the inline code of the system's headers as ours; what they do that we cannot mend is listed.
    # The path is relative to the build folder (where every compile runs), so the cache key is the same in
    # every clone.
    file(RELATIVE_PATH _ignore ${CMAKE_BINARY_DIR} ${PROJECT_SOURCE_DIR}/cmake/SanitizerIgnore.txt)
    add_compile_options(-fsanitize-ignorelist=${_ignore})
  endif()
endif()

# Coverage for libFuzzer in every library; only the fuzz targets link its driver.
if(TESSEL_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(TESSEL_LLD ld.lld)
if(TESSEL_LLD)
  add_link_options(-fuse-ld=lld)
endif()
