# Collects every source file of a layer folder into one static library.
# New files are picked up at the next build (CONFIGURE_DEPENDS), so adding a
# class never means editing this list. Files under a "detail/" folder belong to
# the layer too; they are private by convention, not by the build.
function(cupcake_layer_library name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(FILTER srcs EXCLUDE REGEX ".*_test\\.cpp$")
  # An empty generated unit keeps a layer that has no classes yet buildable.
  set(stub ${CMAKE_CURRENT_BINARY_DIR}/${name}_layer.cpp)
  if(NOT EXISTS ${stub})
    file(WRITE ${stub} "")
  endif()
  add_library(${name} STATIC ${srcs} ${stub})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()

# One test executable per tests/<layer> folder, each case registered with ctest.
function(cupcake_test_suite name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*_test.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARGN} cupcake_test_support GTest::gtest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "CUPCAKE_ASSETS=${CUPCAKE_ASSET_DIR}"
               LABELS ${name})
endfunction()
