# add_layer(<target> FOLDERS <folder>...)
#
# One layer of the program: a static library of the sources in the folders, which are named from the
# repository's root. Its include path holds links to those folders and to nothing else, so a layer can include
# only its own headers and those of the layers that it links to.
function(add_layer target)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" FOLDERS)
    set(view "${PROJECT_BINARY_DIR}/layers/${target}")
    add_library(${target} STATIC)
    target_include_directories(${target} PUBLIC "${view}")

    foreach(folder IN LISTS layer_FOLDERS)
        file(GLOB sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
        list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
        target_sources(${target} PRIVATE ${sources})

        # A folder inside one that is linked already is reached through that link.
        if(NOT EXISTS "${view}/${folder}")
            cmake_path(GET folder PARENT_PATH parent)
            file(MAKE_DIRECTORY "${view}/${parent}")
            file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${view}/${folder}" SYMBOLIC)
        endif()
    endforeach()
endfunction()
