# varek_add_test(<name> SOURCES ... DEPENDS ... [QT])
# One test executable per layer. Every test runs in a fixed, awkward environment:
# a time zone with daylight saving, a comma-decimal locale when the machine has
# one, and Qt without a display.
function(varek_add_test name)
  cmake_parse_arguments(ARG "QT" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} varek::test_support GTest::gtest GTest::gtest_main varek::warnings)
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TZ=Europe/Paris;LC_ALL=${VAREK_TEST_LOCALE}"
      LABELS "${name}")
endfunction()
include(GoogleTest)

# A comma-decimal locale proves that the core ignores the user's locale.
execute_process(COMMAND locale -a OUTPUT_VARIABLE _varek_locales ERROR_QUIET)
if(_varek_locales MATCHES "fr_FR\\.utf8")
  set(VAREK_TEST_LOCALE "fr_FR.UTF-8")
else()
  set(VAREK_TEST_LOCALE "C.UTF-8")
endif()
