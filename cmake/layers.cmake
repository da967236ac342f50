# add_layer(NAME USES layers... PUBLIC libraries... PRIVATE libraries...)
#
# Makes the library NAME_layer of everything under src/NAME but main.cpp. Its include path is a folder holding one link
# to its own sources, inherited by the layers that use it, so an include that points the wrong way does not compile.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;PUBLIC;PRIVATE")
    set(folder ${PROJECT_SOURCE_DIR}/src/${name})
    set(include_root ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${include_root})
    file(CREATE_LINK ${folder} ${include_root}/${name} SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(REMOVE_ITEM sources ${folder}/main.cpp)
    list(TRANSFORM arg_USES APPEND _layer)

    add_library(${name}_layer STATIC ${sources})
    target_include_directories(${name}_layer PUBLIC ${include_root})
    target_link_libraries(${name}_layer PUBLIC ${arg_USES} ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# add_program(NAME LAYER): the program whose entry point is src/LAYER/main.cpp.
function(add_program name layer)
    add_executable(${name} ${PROJECT_SOURCE_DIR}/src/${layer}/main.cpp)
    target_link_libraries(${name} PRIVATE ${layer}_layer)
    target_compile_definitions(${name} PRIVATE GAME_VERSION="${PROJECT_VERSION}")
endfunction()
