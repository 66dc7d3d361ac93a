# Helpers that register the tests of a room with CTest.
#
#   quillmere_add_test(tst_name SOURCES a.cpp ... LIBS lib ...)
#     a QtTest executable, run offscreen.
#   quillmere_add_qml_test(tst_name QML path/to/tst_x.qml [LIBS ...])
#     a Qt Quick Test run of one QML file, with the build's QML import folder.
#   quillmere_test_target(target...)
#     what every test executable and test library gets: a moc step that does not wait
#     for the libraries it links.
#
# Every test runs through tests/support/own-home: a fresh home folder (and XDG cache,
# config and data folders) per run, removed afterwards.

set(QUILLMERE_OWN_HOME ${CMAKE_SOURCE_DIR}/tests/support/own-home)
# A test's time limit. Under a sanitizer the code runs several times slower (the practice
# bank's full parse alone takes over four minutes under AddressSanitizer), so the limit
# grows with it.
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=")
  set(QUILLMERE_TEST_TIMEOUT 1200)
else()
  set(QUILLMERE_TEST_TIMEOUT 300)
endif()
set(QUILLMERE_TEST_ENV "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;QT_LOGGING_RULES=qt.qml.typeregistration.warning=false")

function(quillmere_test_target)
  # moc reads only the target's own sources: it need not wait until every library the
  # target links is built, so a test compiles beside the rooms and only its link waits.
  set_target_properties(${ARGN} PROPERTIES AUTOGEN_ORIGIN_DEPENDS OFF)
endfunction()

# Every test runs in the students' own time zone, an hour ahead of UTC: a time of day
# written or shown in UTC where local time belongs is then an hour off, and fails.
list(APPEND QUILLMERE_TEST_ENV "TZ=Africa/Lagos")

function(quillmere_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  # A test that loads QML runs behind the QML warning gate, as the QML test runs do: its
  # main is QUILLMERE_QML_TEST_MAIN or its _GUILESS_ form (tests/support/QmlWarningGate.h), which fails the run
  # on a QML warning the test did not name, and it links the gate.
  set(_loads_qml FALSE)
  set(_gated FALSE)
  foreach(src IN LISTS T_SOURCES)
    if(src MATCHES "\\.cpp$")
      file(READ ${CMAKE_CURRENT_SOURCE_DIR}/${src} _text)
      if(_text MATCHES "QQml(Application)?Engine|QQmlComponent|QQuickView|QQuickWidget|loadRoot\\(|prepareQmlEngine")
        set(_loads_qml TRUE)
      endif()
      if(_text MATCHES "QUILLMERE_QML_TEST(_GUILESS)?_MAIN\\(")
        set(_gated TRUE)
      endif()
    endif()
  endforeach()
  if(_loads_qml AND NOT _gated)
    message(FATAL_ERROR "${name} loads QML but runs without the QML warning gate: give it "
                        "QUILLMERE_QML_TEST_MAIN (tests/support/QmlWarningGate.h) and call "
                        "QmlWarningGate::gateQtTest() in its initTestCase.")
  endif()
  if(_gated AND NOT T_LIBS MATCHES "quillmere_testsupport")
    list(APPEND T_LIBS quillmere_testsupport)
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  # A test that links the service clients reaches no service but one it starts: its
  # clients fall back to a closed port of its own (tests/support/TestIsolation.h).
  if(T_LIBS MATCHES "quillmere_(core|app_core|testsupport)")
    target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/TestIsolationStartup.cpp)
    if(NOT T_LIBS MATCHES "quillmere_testsupport")
      target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/TestIsolation.cpp)
    endif()
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
  endif()
  quillmere_test_target(${name})
  add_test(NAME ${name} COMMAND ${QUILLMERE_OWN_HOME} $<TARGET_FILE:${name}>)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${QUILLMERE_TEST_ENV}" TIMEOUT ${QUILLMERE_TEST_TIMEOUT})
endfunction()

# One shared runner executable for all QML test files.
function(quillmere_add_qml_test name)
  cmake_parse_arguments(T "" "QML" "LIBS" ${ARGN})
  add_test(NAME ${name}
           COMMAND ${QUILLMERE_OWN_HOME} $<TARGET_FILE:quillmere_qmltest> -platform offscreen -import ${QUILLMERE_QML_DIR}
                   -input ${CMAKE_CURRENT_SOURCE_DIR}/${T_QML})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${QUILLMERE_TEST_ENV}" TIMEOUT ${QUILLMERE_TEST_TIMEOUT})
endfunction()

# QtTest stops a test function of its own after 300 s (its watchdog), whatever the limit
# above: under a sanitizer its limit grows with the test's, a minute short of it, so that
# a test function that runs too long is still named by QtTest before CTest ends the run.
math(EXPR _qtest_function_timeout_ms "(${QUILLMERE_TEST_TIMEOUT} - 60) * 1000")
if(QUILLMERE_TEST_TIMEOUT GREATER 300)
  list(APPEND QUILLMERE_TEST_ENV "QTEST_FUNCTION_TIMEOUT=${_qtest_function_timeout_ms}")
endif()
# In the environment every test gets, QtTest's watchdog (300 s unless set) is no shorter.
add_test(NAME tst_qtest_watchdog
         COMMAND sh -c "test \"\${QTEST_FUNCTION_TIMEOUT:-300000}\" -ge ${_qtest_function_timeout_ms}")
set_tests_properties(tst_qtest_watchdog PROPERTIES ENVIRONMENT "${QUILLMERE_TEST_ENV}" TIMEOUT 60)
