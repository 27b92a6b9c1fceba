# Module helpers. Every folder under src/ is one module: its *.cpp files form a plain
# library (no Qt); its ui/*.cpp files form a Qt library of the same name with "_ui".
# Folders may be empty while a subsystem is being built; they then become header-only.

function(drn_module name)
  cmake_parse_arguments(M "" "" "DEPS;UI_DEPS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  file(GLOB _hdr CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(_src)
    add_library(${name} STATIC ${_src} ${_hdr})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${M_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${M_DEPS})
  endif()

  if(NOT DRN_PLAIN_ONLY)
    file(GLOB _uisrc CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.cpp)
    file(GLOB _uihdr CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.h)
    file(GLOB _uiqrc CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.qrc)
    if(_uisrc)
      add_library(${name}_ui STATIC ${_uisrc} ${_uihdr} ${_uiqrc})
      target_include_directories(${name}_ui PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/ui)
      target_link_libraries(${name}_ui PUBLIC ${name} ${M_UI_DEPS}
        Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Network Qt6::PrintSupport)
    else()
      add_library(${name}_ui INTERFACE)
      target_include_directories(${name}_ui INTERFACE ${CMAKE_CURRENT_SOURCE_DIR}/ui)
      target_link_libraries(${name}_ui INTERFACE ${name} ${M_UI_DEPS})
    endif()
  endif()
endfunction()

# One GoogleTest binary per test folder: tests/<module>/*.cpp is plain (label "plain"),
# tests/<module>/ui/*.cpp runs with the offscreen Qt platform (label "gui"). Every binary links the
# test support library (tests/support): its main resets every global before each test, the Qt one
# creates the application first.
function(drn_tests module)
  cmake_parse_arguments(T "" "" "DEPS;UI_DEPS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(_src)
    add_executable(test_${module} ${_src})
    target_link_libraries(test_${module} PRIVATE ${module} ${T_DEPS} test_support_main GTest::gtest)
    target_compile_definitions(test_${module} PRIVATE DRN_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
    gtest_discover_tests(test_${module} DISCOVERY_MODE PRE_TEST
      PROPERTIES LABELS plain TIMEOUT 300 ENVIRONMENT "LC_ALL=C.UTF-8")
  endif()
  if(NOT DRN_PLAIN_ONLY)
    file(GLOB _uisrc CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.cpp)
    if(_uisrc)
      add_executable(test_${module}_ui ${_uisrc})
      target_link_libraries(test_${module}_ui PRIVATE ${module}_ui ${T_UI_DEPS} test_support_ui Qt6::Test GTest::gtest)
      target_compile_definitions(test_${module}_ui PRIVATE DRN_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
      gtest_discover_tests(test_${module}_ui DISCOVERY_MODE PRE_TEST
        PROPERTIES LABELS gui TIMEOUT 120 ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
    endif()
  endif()
endfunction()
