# One static library per layer, from every .cpp file in the layer's folders.
# A layer whose folders hold no source yet is simply not made, so the build
# grows folder by folder without editing this file.
function(orv_add_layer name)
    set(sources "")
    foreach(dir IN LISTS ARGN)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    if(NOT sources)
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()

function(orv_link_if name)
    if(TARGET ${name})
        target_link_libraries(${name} ${ARGN})
    endif()
endfunction()
