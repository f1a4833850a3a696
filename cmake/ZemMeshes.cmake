# zem_generate_meshes(<manifest> <outdir> <files_var> [DENSE])
# Runs scripts/make_meshes.py over one mesh manifest (docs/meshes.md) at build time. Sets
# <files_var> to the generated files and gives each the resource alias "<folder>/<path>", so
# qt_add_resources serves it as "qrc:/<folder>/<path>".
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(ZEM_BALSAM balsam HINTS /usr/lib/qt6/bin ${QT6_INSTALL_PREFIX}/bin
    ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS} REQUIRED)

function(zem_generate_meshes manifest outdir files_var)
    cmake_parse_arguments(ARG "DENSE" "" "" ${ARGN})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${manifest})
    file(READ ${manifest} json)
    string(JSON folder GET "${json}" folder)
    string(JSON count LENGTH "${json}" meshes)
    set(files "")
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
        string(JSON path GET "${json}" meshes ${i} path)
        set(file ${outdir}/${folder}/${path})
        list(APPEND files ${file})
        set_source_files_properties(${file} PROPERTIES GENERATED TRUE
            QT_RESOURCE_ALIAS ${folder}/${path})
    endforeach()
    set(dense_flag "")
    if(ARG_DENSE)
        set(dense_flag --dense)
    endif()
    get_filename_component(name ${manifest} NAME)
    add_custom_command(OUTPUT ${files}
        COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/scripts/make_meshes.py ${dense_flag}
                --balsam ${ZEM_BALSAM} ${manifest} ${outdir}
        DEPENDS ${manifest} ${CMAKE_SOURCE_DIR}/scripts/make_meshes.py
        COMMENT "Generating the meshes of ${name}${dense_flag}"
        VERBATIM)
    set(${files_var} ${files} PARENT_SCOPE)
endfunction()
