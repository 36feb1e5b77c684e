# The compiler settings that every target of the project shares.

set(CMAKE_CXX_EXTENSIONS OFF)
cmake_path(SET WRENFOLD_INCLUDE_DIR NORMALIZE ${CMAKE_CURRENT_LIST_DIR}/../src)

function(wrenfold_configure target)
    target_compile_features(${target} PUBLIC cxx_std_23)
    # Fused multiply-add changes pixels. Public, because the headers hold colour arithmetic too.
    target_compile_options(${target} PUBLIC -ffp-contract=off)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wdouble-promotion
        -Wold-style-cast -Wcast-qual -Wnon-virtual-dtor -Wimplicit-fallthrough -Wundef
        $<$<BOOL:${WRENFOLD_WERROR}>:-Werror>)
endfunction()

# wrenfold_library(<name> SOURCES <file>... [LINKS <target>...])
# A static library wrenfold::<name> whose headers are included from src/ down.
function(wrenfold_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS")
    add_library(wrenfold_${name} STATIC ${arg_SOURCES})
    add_library(wrenfold::${name} ALIAS wrenfold_${name})
    target_include_directories(wrenfold_${name} PUBLIC ${WRENFOLD_INCLUDE_DIR})
    target_link_libraries(wrenfold_${name} PUBLIC ${arg_LINKS})
    wrenfold_configure(wrenfold_${name})
endfunction()

# wrenfold_executable(<name> SOURCES <file>... [LINKS <target>...])
function(wrenfold_executable name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
    wrenfold_configure(${name})
endfunction()
