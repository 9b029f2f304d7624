# Compiler launcher, linker and warning flags shared by every target.

find_program(KLV_CCACHE ccache)
if(KLV_CCACHE)
    set(CMAKE_C_COMPILER_LAUNCHER ${KLV_CCACHE})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${KLV_CCACHE})
endif()

find_program(KLV_MOLD mold)
if(KLV_MOLD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12.1)
    add_link_options(-fuse-ld=mold)
endif()

set(KLV_WARNINGS -Wall -Wextra -Werror -Wno-deprecated-declarations)

if(KLV_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

add_compile_definitions(QT_MESSAGELOGCONTEXT)
