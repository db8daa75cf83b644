# What all of our own targets have in common.
add_library(tallyvane_options INTERFACE)
target_include_directories(tallyvane_options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_options(tallyvane_options INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wno-missing-field-initializers)

# The library tallyvane_NAME from the sources of the current folder; further arguments are what it links.
function(tallyvane_library name)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp *.h)
    add_library(tallyvane_${name} STATIC ${sources})
    target_link_libraries(tallyvane_${name} PUBLIC tallyvane_options ${ARGN})
endfunction()
