# Warnings for our own targets.
function(tarkel_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
endfunction()

# One static library per layer, from every source file in the given folders
# (not recursive). A layer with no sources yet is an interface library so its
# users can already link it.
function(tarkel_layer name)
    cmake_parse_arguments(L "" "" "DIRS;LIBS;EXCLUDE" ${ARGN})
    set(sources)
    foreach(dir IN LISTS L_DIRS)
        file(GLOB found CONFIGURE_DEPENDS
            "${dir}/*.cpp" "${dir}/*.h" "${dir}/*.c")
        list(APPEND sources ${found})
    endforeach()
    foreach(ex IN LISTS L_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "${ex}")
    endforeach()
    set(has_cpp FALSE)
    foreach(s IN LISTS sources)
        if(s MATCHES "\\.(cpp|c)$")
            set(has_cpp TRUE)
        endif()
    endforeach()
    if(has_cpp)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC ${L_DIRS})
        target_link_libraries(${name} PUBLIC ${L_LIBS})
        tarkel_warnings(${name})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${L_DIRS})
        target_link_libraries(${name} INTERFACE ${L_LIBS})
    endif()
endfunction()

# A Qt Test executable registered with CTest.
#   tarkel_add_test(NAME test_x SOURCES a.cpp LIBS tarkel_platform LABEL unit)
# LABEL unit and gui run on the offscreen platform; video runs on an Xvfb
# display of its own (tests/support/own_display.sh).
function(tarkel_add_test)
    cmake_parse_arguments(T "" "NAME;LABEL;TIMEOUT" "SOURCES;LIBS;ENV" ${ARGN})
    if(NOT T_LABEL)
        set(T_LABEL unit)
    endif()
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 120)
    endif()
    # Slower builds (the sanitizer run) scale every test's time limit.
    if(TARKEL_TEST_TIMEOUT_SCALE)
        math(EXPR T_TIMEOUT "${T_TIMEOUT} * ${TARKEL_TEST_TIMEOUT_SCALE}")
    endif()
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE Qt6::Test tarkel_testsupport ${T_LIBS})
    if("tarkel_app" IN_LIST T_LIBS OR "tarkel_app_help" IN_LIST T_LIBS)
        # No window or update check a test builds fetches the real update feed.
        target_sources(${T_NAME} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/app/no_update_feed.cpp)
    endif()
    tarkel_warnings(${T_NAME})
    # Plain QTRY waits get a deadline only a hang misses (the header says why).
    target_compile_options(${T_NAME} PRIVATE
        -include ${CMAKE_SOURCE_DIR}/tests/support/try_waits.h)
    # A test function that hangs is ended by Qt Test itself a little before
    # CTest would kill the whole test, so the log shows every thread's stack
    # (through gdb) instead of nothing.
    math(EXPR function_timeout_ms "(${T_TIMEOUT} - 15) * 1000")
    set(env "TARKEL_TEST_DATA=${CMAKE_BINARY_DIR}/testdata"
        "QTEST_FUNCTION_TIMEOUT=${function_timeout_ms}" ${T_ENV})
    if(T_LABEL STREQUAL "video")
        # Each on a display of its own: tests running beside it cannot cover
        # its window or move its pointer.
        add_test(NAME ${T_NAME}
                 COMMAND ${CMAKE_SOURCE_DIR}/tests/support/own_display.sh $<TARGET_FILE:${T_NAME}>)
        list(APPEND env "QT_QPA_PLATFORM=xcb")
    else()
        add_test(NAME ${T_NAME} COMMAND ${T_NAME})
        list(APPEND env "QT_QPA_PLATFORM=offscreen")
    endif()
    set_tests_properties(${T_NAME} PROPERTIES
        LABELS "${T_LABEL}" TIMEOUT ${T_TIMEOUT} ENVIRONMENT "${env}")
endfunction()
