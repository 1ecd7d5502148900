# One static library per layer, from the .cpp files of the layer's folders
# (every file below a folder) or of a pattern of files (a room that is a
# library of its own), less those an EXCEPT pattern names. A layer that finds
# no source is a mistake in the build, a folder misspelt or emptied, and
# stops the configure: left out, it would only show as missing symbols much
# later, or not at all.
function(orv_add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "EXCEPT")
    set(sources "")
    foreach(place IN LISTS layer_UNPARSED_ARGUMENTS)
        if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${place})
            file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${place}/*.cpp)
        else()
            file(GLOB found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${place})
        endif()
        list(APPEND sources ${found})
    endforeach()
    foreach(pattern IN LISTS layer_EXCEPT)
        file(GLOB excepted CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${pattern})
        if(excepted)
            list(REMOVE_ITEM sources ${excepted})
        endif()
    endforeach()
    if(NOT sources)
        message(FATAL_ERROR "The layer ${name} has no source file in ${layer_UNPARSED_ARGUMENTS}")
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()
