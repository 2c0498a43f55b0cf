# quillmere_add_tool(group/OW_Name [MODIFIER] [SOURCES extra.cpp ...] [ISA])
#
# Builds tools/group/OW_Name/OW_Name.cpp (and any extra sources of that folder) as the plug-in
# file OW_Name.so in the plug-in folder, with the framework compiled in under hidden visibility
# (the file exports nothing: its static registration is its only entry), embeds OW_Name.bmp as
# the tool's bitmap (its resource number is the one in the tool's identity), and adds the
# tool's test suite tests/tools/group/OW_Name_test.cpp when it exists. One line in
# tools/CMakeLists.txt per tool. A MODIFIER (a class that gives a number or a text, not an image)
# has no bitmap. ISA: the tool has vector paths, so its suite also runs under each instruction
# set (quillmere_add_isa_runs).
function(quillmere_add_tool path)
  cmake_parse_arguments(TOOL "MODIFIER;ISA" "" "SOURCES" ${ARGN})
  get_filename_component(name ${path} NAME)
  get_filename_component(group ${path} DIRECTORY)
  set(dir ${CMAKE_CURRENT_SOURCE_DIR}/${path})

  set(sources ${dir}/${name}.cpp)
  foreach(extra ${TOOL_SOURCES})
    list(APPEND sources ${dir}/${extra})
  endforeach()
  if(NOT TOOL_MODIFIER)
    set(generated ${CMAKE_CURRENT_BINARY_DIR}/${name}_bitmap.cpp)
    quillmere_embed_bitmap(${dir}/${name}.bmp ${generated})
    list(APPEND sources ${generated})
  endif()

  add_library(${name} MODULE ${sources})
  set_target_properties(${name} PROPERTIES
    PREFIX ""
    LIBRARY_OUTPUT_DIRECTORY ${QUILLMERE_PLUGIN_DIR}
    BUILD_RPATH "$ORIGIN/../../lib"
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  target_link_libraries(${name} PRIVATE quillmere_framework hostkit)
  # -fno-gnu-unique keeps template statics file-local, so unloading the file really unloads it.
  target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-fno-gnu-unique>)
  target_link_options(${name} PRIVATE -Wl,--exclude-libs,ALL -Wl,-z,defs)
  set_property(GLOBAL APPEND PROPERTY QUILLMERE_TOOL_TARGETS ${name})

  set(test_source ${PROJECT_SOURCE_DIR}/tests/tools/${group}/${name}_test.cpp)
  if(QUILLMERE_TESTS AND EXISTS ${test_source})
    if(TOOL_ISA)
      quillmere_add_test(${name}_test ${test_source} PLUGINS ${name} ISA)
    else()
      quillmere_add_test(${name}_test ${test_source} PLUGINS ${name})
    endif()
  endif()
endfunction()

# Writes a C++ file that holds the bitmap's bytes, which the tool's registration puts in the
# host's resource table while the file is loaded. The bytes are fw::kToolBitmap and its size
# fw::kToolBitmapSize, or fw::<symbol> and fw::<symbol>Size when a third argument names them
# (a file with more than one bitmap).
function(quillmere_embed_bitmap bmp out)
  set(symbol kToolBitmap)
  if(ARGC GREATER 2)
    set(symbol ${ARGV2})
  endif()
  if(NOT EXISTS ${bmp})
    message(FATAL_ERROR "bitmap ${bmp} is missing")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${bmp})
  file(READ ${bmp} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
  file(WRITE ${out}.tmp
"// Generated from ${bmp}.\n#include \"framework/Tool.h\"\n\nnamespace fw {\nextern const uint8_t ${symbol}[];\nextern const size_t ${symbol}Size;\nconst uint8_t ${symbol}[] = {\n${bytes}};\nconst size_t ${symbol}Size = sizeof ${symbol};\n}  // namespace fw\n")
  file(COPY_FILE ${out}.tmp ${out} ONLY_IF_DIFFERENT)
endfunction()

# quillmere_add_test(name source... [PLUGINS target...] [LIBS library...] [ISA])
#
# A GoogleTest suite run by CTest twice: on one row thread and on all of them. The suites load
# the real plug-in files from the plug-in folder, so the plug-ins they need are built first.
# ISA marks a suite whose code has vector paths: it also runs once under each instruction set
# (see quillmere_add_isa_runs).
function(quillmere_add_test name)
  cmake_parse_arguments(T "ISA" "" "PLUGINS;LIBS" ${ARGN})
  add_executable(${name} ${T_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE quillmere_testing ${T_LIBS})
  if(T_PLUGINS)
    add_dependencies(${name} ${T_PLUGINS})
  endif()
  # Under ThreadSanitizer, reports that start in uninstrumented image libraries are set aside;
  # under LeakSanitizer, fontconfig's own leaks.
  set(tsan "TSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/tsan.supp")
  set(lsan "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QUILLMERE_THREADS=0;${tsan};${lsan}")
  add_test(NAME ${name}.1thread COMMAND ${name})
  set_tests_properties(${name}.1thread PROPERTIES ENVIRONMENT "QUILLMERE_THREADS=1;${tsan};${lsan}")
  if(T_ISA)
    quillmere_add_isa_runs(${name})
  endif()
endfunction()

# quillmere_add_isa_runs(name)
#
# Runs the suite `name` (a test program already built) under QUILLMERE_ISA=scalar, sse2 and vex
# as the tests name.isa-scalar, name.isa-sse2 and name.isa-vex, on all row threads, so that every
# vector path runs on every machine: the default run takes only the best set the machine has. A
# processor that lacks a set stops the program at its start with status 77, which CTest reports
# as skipped. A suite is given its runs once, however many places ask for them.
function(quillmere_add_isa_runs name)
  get_property(done GLOBAL PROPERTY QUILLMERE_ISA_SUITES)
  if(name IN_LIST done)
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY QUILLMERE_ISA_SUITES ${name})
  set(tsan "TSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/tsan.supp")
  set(lsan "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp")
  foreach(isa scalar sse2 vex)
    add_test(NAME ${name}.isa-${isa} COMMAND ${name})
    set_tests_properties(${name}.isa-${isa} PROPERTIES
      ENVIRONMENT "QUILLMERE_THREADS=0;QUILLMERE_ISA=${isa};${tsan};${lsan}"
      SKIP_RETURN_CODE 77)
  endforeach()
endfunction()
