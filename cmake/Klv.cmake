# klv_add_library(<target> [CORE_ONLY] [DIRS dir...] [EXCLUDE dir...] [LINKS lib...])
#   One static library from the sources under the listed folders of the calling directory
#   (default "."), leaving out the EXCLUDE folders, which hold a second target of their own.
#   CORE_ONLY targets (those the companion programs link) precompile Qt Core alone.
# klv_add_tests(<label> [DIRS dir...] [EXCLUDE dir...] [LINKS lib...] [DISPLAY])
#   One GoogleTest executable "test_<label>"; each test runs in its own process under the
#   ctest label <label>. DISPLAY tests run on the X display that scripts/test provides;
#   the others use the offscreen platform.
# klv_add_program(<target> <output> [SOURCES file...] [LINKS lib...])
#   One of the system's programs, named <output>. It is installed at the top of the install prefix: the
#   programs find one another, their data folder and deployment.ini beside themselves.

set(KLV_PCH_CORE <QtCore/QtCore>)
set(KLV_PCH_HEADERS ${KLV_PCH_CORE} <QtGui/QtGui> <QtWidgets/QtWidgets>)

# Qt Test defines the test's own folders, different for each target, which would make the shared header
# unusable; nothing here reads them (they serve QFINDTESTDATA).
set(KLV_TEST_UNDEFINES -UQT_TESTCASE_BUILDDIR -UQT_TESTCASE_SOURCEDIR)

# Every library (but the Qt Core ones) and every test reuses one of two precompiled headers, built once:
# a copy per target would cost a third of a gigabyte each.
function(klv_add_pch_targets)
    add_library(klv_pch STATIC ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
    target_link_libraries(klv_pch PRIVATE Qt6::Widgets)
    target_compile_options(klv_pch PRIVATE ${KLV_WARNINGS})
    target_precompile_headers(klv_pch PRIVATE ${KLV_PCH_HEADERS})
    if(KLV_BUILD_TESTS)
        add_library(klv_testpch STATIC ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
        target_link_libraries(klv_testpch PRIVATE Qt6::Widgets Qt6::Test GTest::gtest GTest::gmock)
        target_compile_options(klv_testpch PRIVATE ${KLV_WARNINGS} ${KLV_TEST_UNDEFINES})
        target_precompile_headers(klv_testpch PRIVATE ${KLV_PCH_HEADERS} <gtest/gtest.h>)
    endif()
endfunction()

function(klv_collect_sources out)
    cmake_parse_arguments(ARG "" "" "DIRS;EXCLUDE" ${ARGN})
    if(NOT ARG_DIRS)
        set(ARG_DIRS .)
    endif()
    set(files)
    foreach(dir IN LISTS ARG_DIRS)
        # Absolute and clean, so that the EXCLUDE prefixes below match ("./gui" would not).
        get_filename_component(root ${CMAKE_CURRENT_SOURCE_DIR}/${dir} ABSOLUTE)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${root}/*.cpp ${root}/*.h ${root}/*.ui ${root}/*.qrc)
        list(APPEND files ${found})
    endforeach()
    foreach(dir IN LISTS ARG_EXCLUDE)
        get_filename_component(abs ${CMAKE_CURRENT_SOURCE_DIR}/${dir} ABSOLUTE)
        list(FILTER files EXCLUDE REGEX "^${abs}/")
    endforeach()
    set(${out} ${files} PARENT_SCOPE)
endfunction()

function(klv_add_library target)
    cmake_parse_arguments(ARG "CORE_ONLY" "" "DIRS;EXCLUDE;LINKS" ${ARGN})
    klv_collect_sources(sources DIRS ${ARG_DIRS} EXCLUDE ${ARG_EXCLUDE})
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    if(NOT sources)
        # A folder whose first sources have not been written yet.
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${target} INTERFACE ${ARG_LINKS})
        return()
    endif()
    klv_collect_sources(sources DIRS ${ARG_DIRS} EXCLUDE ${ARG_EXCLUDE})
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARG_LINKS})
    target_compile_options(${target} PRIVATE ${KLV_WARNINGS})
    if(ARG_CORE_ONLY)
        target_precompile_headers(${target} PRIVATE ${KLV_PCH_CORE})
    else()
        target_precompile_headers(${target} REUSE_FROM klv_pch)
    endif()
endfunction()

function(klv_add_program target output)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_executable(${target} ${ARG_SOURCES})
    set_target_properties(${target} PROPERTIES OUTPUT_NAME "${output}")
    target_link_libraries(${target} PRIVATE ${ARG_LINKS})
    target_compile_options(${target} PRIVATE ${KLV_WARNINGS})
    install(TARGETS ${target} RUNTIME DESTINATION .)
endfunction()

function(klv_add_tests label)
    cmake_parse_arguments(ARG "DISPLAY" "" "DIRS;EXCLUDE;LINKS" ${ARGN})
    klv_collect_sources(sources DIRS ${ARG_DIRS} EXCLUDE ${ARG_EXCLUDE})
    set(target test_${label})
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE ${ARG_LINKS} klv_testsupport)
    target_compile_options(${target} PRIVATE ${KLV_WARNINGS})
    target_compile_options(${target} PRIVATE ${KLV_TEST_UNDEFINES})
    target_precompile_headers(${target} REUSE_FROM klv_testpch)
    # Tests on the display share one X server, its pointer, keyboard and focus: they run one at a time.
    if(ARG_DISPLAY)
        set(platform xcb)
        set(lock RESOURCE_LOCK x_display)
    else()
        set(platform offscreen)
        set(lock)
    endif()
    gtest_discover_tests(${target}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES LABELS ${label} ${lock}
                   # One variable only: the discovery splits a list here and keeps its first entry. The
                   # source and build folders are compiled into the test support instead.
                   ENVIRONMENT "KLV_TEST_PLATFORM=${platform}"
                   TIMEOUT 300)
endfunction()
