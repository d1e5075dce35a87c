# The tests built for Windows (included by tests/CMakeLists.txt there): those
# that need neither a pseudo-terminal nor the simulator, i.e. the readers of
# outside files, the bootloader's key rule, the JSON reader and writer, the
# variable tables and the conversions. scripts/windows --test runs each one
# under Wine; the rest of the suite runs on the build machine.

set(gasecu_windows_tests
    comm/files/tst_admincredentials
    comm/files/tst_faulttexts
    comm/firmware/tst_firmwarefilereader
    comm/firmware/tst_firmwaresettings
    comm/files/tst_json
    comm/link/tst_linksettings
    comm/tst_notifier
    comm/files/tst_paramset
    comm/ccp/tst_vartables
    mainwindow/tst_curvesconversion)

set(_tests ${CMAKE_CURRENT_SOURCE_DIR})
add_library(testsupport STATIC
    ${_tests}/common/TestSupport.cpp ${_tests}/common/TestSupport.h
    ${_tests}/common/FirmwareFiles.cpp ${_tests}/common/FirmwareFiles.h)
target_include_directories(testsupport PUBLIC ${_tests}/common)
target_link_libraries(testsupport PUBLIC Qt5::Test Qt5::Widgets comm)
target_compile_definitions(testsupport PUBLIC
    GASECU_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    GASECU_TEST_DATA_DIR="${_tests}/data")

foreach(test ${gasecu_windows_tests})
    # Named after the test's first folder, as on Linux (comm/files/tst_json: comm_json).
    string(REGEX MATCH "^[^/]+" folder ${test})
    get_filename_component(name ${test} NAME)
    string(REPLACE "tst_" "" short ${name})
    set(target ${folder}_${short})
    add_executable(${target} ${_tests}/${test}.cpp)
    target_link_libraries(${target} PRIVATE testsupport)
    if(folder STREQUAL "mainwindow")
        target_link_libraries(${target} PRIVATE mainwindow)
    endif()
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    add_test(NAME ${target} COMMAND ${target})
    set_tests_properties(${target} PROPERTIES LABELS ${folder} TIMEOUT 300
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=*.debug=false")
endforeach()
