# brinefall_add_test(NAME name SOURCES ... LIBS ... [QT])
# Builds one GoogleTest program and registers its cases with CTest. QT tests get a QApplication
# (offscreen, silent audio) from tests/support/QtTestMain.cpp.
function(brinefall_add_test)
  cmake_parse_arguments(T "QT" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_include_directories(${T_NAME} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  if(T_QT)
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} brinefall_qt_test_main GTest::gtest GTest::gmock)
  else()
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest_main GTest::gmock)
  endif()
  gtest_discover_tests(${T_NAME}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests
    PROPERTIES ENVIRONMENT
      "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=dummy;BRINEFALL_DATA_DIR=${BRINEFALL_DATA_DIR};BRINEFALL_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()
