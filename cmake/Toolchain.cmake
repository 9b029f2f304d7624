# Compiler launcher, linker and warning flags shared by every target.

find_program(KLV_CCACHE ccache)
if(KLV_CCACHE)
    set(CMAKE_C_COMPILER_LAUNCHER ${KLV_CCACHE})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${KLV_CCACHE})
endif()

find_program(KLV_MOLD mold)
if(KLV_MOLD AND ((CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12.1)
                  OR CMAKE_CXX_COMPILER_ID STREQUAL "Clang"))
    add_link_options(-fuse-ld=mold)
endif()

set(KLV_WARNINGS -Wall -Wextra -Werror -Wno-deprecated-declarations)
# The g++ build holds the warnings to account; clang's own findings are shown in the fuzz build, not fatal there.
if(KLV_FUZZ)
    list(REMOVE_ITEM KLV_WARNINGS -Werror)
endif()

if(KLV_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# Every target carries the fuzzer's coverage counters; only the harness links the fuzzer's main. The cipher's
# tables are computed at compile time, in more steps than clang allows by default.
if(KLV_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "KLV_FUZZ needs clang: configure with the preset \"fuzz\"")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
        -fno-sanitize-recover=undefined -fconstexpr-steps=100000000)
    add_link_options(-fsanitize=address,undefined)
endif()

add_compile_definitions(QT_MESSAGELOGCONTEXT)
