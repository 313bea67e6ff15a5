# One static library per area of the back end, with the areas it builds on named
# explicitly. Besides the link order, every build checks the quoted #include lines of
# the area's sources: an area may include its own headers and those of the areas it
# depends on (directly or through them), nothing else. A dependency pointing the wrong
# way therefore fails the build even when it is a header only.
#
#   zuvuzizov_area_library(<target> SOURCES <files...> [DEPENDS <area targets...>]
#                          [LIBRARIES <other link libraries...>])
#
# Paths in SOURCES are relative to the calling folder.

set(ZUVUZIZOV_INCLUDE_CHECK_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/CheckIncludes.cmake)

function(zuvuzizov_area_library target)
    cmake_parse_arguments(PARSE_ARGV 1 area "" "" "SOURCES;DEPENDS;LIBRARIES")
    add_library(${target} STATIC ${area_SOURCES})
    target_include_directories(${target} PUBLIC ${ZUVUZIZOV_SOURCE_ROOT})
    target_link_libraries(${target} PUBLIC ${area_DEPENDS} ${area_LIBRARIES})

    set(absolute_sources)
    foreach(source IN LISTS area_SOURCES)
        get_filename_component(absolute ${source} ABSOLUTE)
        list(APPEND absolute_sources ${absolute})
    endforeach()
    set_property(GLOBAL APPEND PROPERTY ZUVUZIZOV_AREAS ${target})
    set_property(GLOBAL PROPERTY ZUVUZIZOV_SOURCES_${target} ${absolute_sources})
    set_property(GLOBAL PROPERTY ZUVUZIZOV_DEPENDS_${target} ${area_DEPENDS})
endfunction()

# Headers `target` may include: its own and, recursively, those of its dependencies.
function(zuvuzizov_visible_headers target out)
    get_property(sources GLOBAL PROPERTY ZUVUZIZOV_SOURCES_${target})
    get_property(dependencies GLOBAL PROPERTY ZUVUZIZOV_DEPENDS_${target})
    set(visible)
    foreach(source IN LISTS sources)
        if(source MATCHES "\\.h$")
            file(RELATIVE_PATH relative ${ZUVUZIZOV_SOURCE_ROOT} ${source})
            list(APPEND visible ${relative})
        endif()
    endforeach()
    foreach(dependency IN LISTS dependencies)
        zuvuzizov_visible_headers(${dependency} dependency_visible)
        list(APPEND visible ${dependency_visible})
    endforeach()
    list(REMOVE_DUPLICATES visible)
    set(${out} ${visible} PARENT_SCOPE)
endfunction()

# Call once after every area is defined: adds the include check to each area's build.
function(zuvuzizov_check_area_includes)
    get_property(areas GLOBAL PROPERTY ZUVUZIZOV_AREAS)
    foreach(target IN LISTS areas)
        get_property(sources GLOBAL PROPERTY ZUVUZIZOV_SOURCES_${target})
        zuvuzizov_visible_headers(${target} visible)
        set(list_file ${CMAKE_BINARY_DIR}/include-checks/${target}.cmake)
        file(WRITE ${list_file}.new "set(area \"${target}\")\nset(root \"${ZUVUZIZOV_SOURCE_ROOT}\")\n"
             "set(sources \"${sources}\")\nset(visible \"${visible}\")\n")
        configure_file(${list_file}.new ${list_file} COPYONLY)
        set(stamp ${CMAKE_BINARY_DIR}/include-checks/${target}.stamp)
        add_custom_command(OUTPUT ${stamp}
            COMMAND ${CMAKE_COMMAND} -DLIST_FILE=${list_file} -P ${ZUVUZIZOV_INCLUDE_CHECK_SCRIPT}
            COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
            DEPENDS ${sources} ${list_file} ${ZUVUZIZOV_INCLUDE_CHECK_SCRIPT}
            COMMENT "Checking the includes of ${target}"
            VERBATIM)
        add_custom_target(${target}_includes DEPENDS ${stamp})
        add_dependencies(${target} ${target}_includes)
    endforeach()
endfunction()
