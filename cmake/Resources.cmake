# klv_add_resources(<target> <name>)
#   Compiles the resources of resources/<name>/ into <target>:
#   - pictures.list, rendered at build time by tools/pictures from the icon folder and plain shapes
#     (the format is described in tools/pictures/PictureList.h; resources/palette.list is read first);
#   - every file under files/, as it stands.
#   Both appear under ":/" at their path relative to pictures.list or files/.

find_path(KLV_ICON_FOLDER NAMES check-lg.svg
    PATHS /usr/share/bootstrap-icons /usr/local/share/bootstrap-icons
    PATH_SUFFIXES svg icons
    DOC "Folder of the bootstrap-icons SVG files")
if(NOT KLV_ICON_FOLDER)
    message(FATAL_ERROR "bootstrap-icons is not installed (scripts/debian-packages)")
endif()

# The resource paths that one line of a picture list stands for.
function(klv_picture_paths line out)
    string(REGEX MATCH "^[^ \t]+" path "${line}")
    if(path MATCHES "^([^{]*){([^}]*)}(.*)$")
        set(head ${CMAKE_MATCH_1})
        set(tail ${CMAKE_MATCH_3})
        string(REPLACE "," ";" alternatives "${CMAKE_MATCH_2}")
        set(paths)
        foreach(alternative IN LISTS alternatives)
            list(APPEND paths "${head}${alternative}${tail}")
        endforeach()
        set(${out} ${paths} PARENT_SCOPE)
    else()
        set(${out} ${path} PARENT_SCOPE)
    endif()
endfunction()

function(klv_add_resources target name)
    set(folder ${PROJECT_SOURCE_DIR}/resources/${name})
    string(REPLACE "/" "_" key ${name})

    set(list ${folder}/pictures.list)
    if(EXISTS ${list})
        set(palette ${PROJECT_SOURCE_DIR}/resources/palette.list)
        set(out ${CMAKE_CURRENT_BINARY_DIR}/pictures)
        # The lines name the outputs: a picture added to a list must reconfigure, not only re-render.
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list})
        file(STRINGS ${list} lines)
        set(pictures)
        foreach(line IN LISTS lines)
            string(STRIP "${line}" line)
            if(line STREQUAL "" OR line MATCHES "^[#$]")
                continue()
            endif()
            klv_picture_paths("${line}" paths)
            foreach(path IN LISTS paths)
                list(APPEND pictures ${out}/${path})
            endforeach()
        endforeach()
        add_custom_command(OUTPUT ${pictures}
            COMMAND klv_pictures ${KLV_ICON_FOLDER} ${out} ${palette} ${list}
            DEPENDS klv_pictures ${palette} ${list}
            COMMENT "Rendering the pictures of ${name}"
            VERBATIM)
        set_source_files_properties(${pictures} PROPERTIES GENERATED TRUE)
        qt_add_resources(${target} klv_pictures_${key} PREFIX / BASE ${out} FILES ${pictures})
    endif()

    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/files/*)
    if(files)
        qt_add_resources(${target} klv_files_${key} PREFIX / BASE ${folder}/files FILES ${files})
    endif()
endfunction()
