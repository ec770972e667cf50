set(CELLARMOOR_PUBLISH_DIR ${PROJECT_BINARY_DIR}/Publish)

# cellarmoor_package(<target> OUTPUT <file> ART <folder>... [THUMBNAIL <file>])
# Packs the art folders into one package as part of the build. Later folders override earlier ones.
function(cellarmoor_package target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "OUTPUT;THUMBNAIL" "ART")
    set(sources)
    foreach(folder IN LISTS arg_ART)
        file(GLOB found CONFIGURE_DEPENDS ${folder}/*.svg ${folder}/*.xml ${folder}/*.abc)
        list(APPEND sources ${found})
    endforeach()
    set(thumbnail)
    if(arg_THUMBNAIL)
        set(thumbnail --thumbnail ${arg_THUMBNAIL})
    endif()
    add_custom_command(
        OUTPUT ${arg_OUTPUT} ${arg_THUMBNAIL}
        COMMAND cellarmoor-pack --output ${arg_OUTPUT} ${thumbnail} --cache ${PROJECT_BINARY_DIR}/baked ${arg_ART}
        DEPENDS cellarmoor-pack ${sources}
        COMMENT "Packing ${target}"
        VERBATIM)
    add_custom_target(${target} ALL DEPENDS ${arg_OUTPUT})
endfunction()
