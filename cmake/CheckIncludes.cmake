# Build step of zuvuzizov_area_library: fails when a source of the area includes a
# project header that is neither its own nor one of an area it depends on.
cmake_minimum_required(VERSION 3.16)
include(${LIST_FILE})
set(failures)
foreach(source IN LISTS sources)
    file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]+\"")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([^\"]+)\".*$" "\\1" header "${line}")
        # Only project headers are judged (moc output and the like are not).
        if(header MATCHES "^(app|shell|participants|logging|games|processing)/"
           AND NOT header IN_LIST visible)
            file(RELATIVE_PATH relative ${root} ${source})
            list(APPEND failures "  ${relative} includes \"${header}\"")
        endif()
    endforeach()
endforeach()
if(failures)
    string(REPLACE ";" "\n" text "${failures}")
    message(FATAL_ERROR "${area} includes headers of areas it does not depend on:\n${text}\n"
                        "Add the dependency (if it points the right way) or move the code.")
endif()
