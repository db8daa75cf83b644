# The app's resource folder: the help page and the sample files, and each drawing as NAME.png and NAME@2.png.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(TALLYVANE_RESOURCES ${PROJECT_BINARY_DIR}/share/tallyvane)

function(tallyvane_resources)
    file(MAKE_DIRECTORY ${TALLYVANE_RESOURCES}/images ${TALLYVANE_RESOURCES}/assets)
    file(GLOB sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} images/* assets/*)
    foreach(source IN LISTS sources)
        set(input ${PROJECT_SOURCE_DIR}/${source})
        if(source MATCHES "(.*)\\.svg$")
            set(stem ${TALLYVANE_RESOURCES}/${CMAKE_MATCH_1})
            add_custom_command(OUTPUT ${stem}.png ${stem}@2.png DEPENDS ${input} VERBATIM
                COMMAND ${RSVG_CONVERT} --output ${stem}.png ${input}
                COMMAND ${RSVG_CONVERT} --zoom 2 --output ${stem}@2.png ${input})
            list(APPEND outputs ${stem}.png ${stem}@2.png)
        else()
            cmake_path(GET source FILENAME name)
            add_custom_command(OUTPUT ${TALLYVANE_RESOURCES}/${name} DEPENDS ${input} VERBATIM
                COMMAND ${CMAKE_COMMAND} -E copy ${input} ${TALLYVANE_RESOURCES}/${name})
            list(APPEND outputs ${TALLYVANE_RESOURCES}/${name})
        endif()
    endforeach()
    add_custom_target(tallyvane_resources DEPENDS ${outputs})
endfunction()

tallyvane_resources()
