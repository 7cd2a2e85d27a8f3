# Manual pages, installed the way Debian wants them: gzip -9n (no name, no
# time stamp, so the package is reproducible) under share/man/man<section>.
#
#   texwater_install_man(<page>)
#
# <page> is a roff file named <name>.<section>, or <name>.<section>.in, which
# is first configured with @ONLY (so @PROJECT_VERSION@ and other variables of
# the calling folder can be used). A relative path is taken from the calling
# folder's source directory. Any folder's page joins the same package this way.
include_guard(GLOBAL)
include(GNUInstallDirs)
find_program(TEXWATER_GZIP gzip REQUIRED)

function(texwater_install_man page)
  cmake_path(ABSOLUTE_PATH page BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
  cmake_path(GET page FILENAME name)
  if(name MATCHES "\\.in$")
    string(REGEX REPLACE "\\.in$" "" name ${name})
    configure_file(${page} ${CMAKE_CURRENT_BINARY_DIR}/${name} @ONLY)
    set(page ${CMAKE_CURRENT_BINARY_DIR}/${name})
  endif()
  if(NOT name MATCHES "\\.([1-9])$")
    message(FATAL_ERROR "texwater_install_man: ${name} does not end in a manual section (.1 to .9)")
  endif()
  set(section ${CMAKE_MATCH_1})

  set(gz ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
  add_custom_command(OUTPUT ${gz}
    COMMAND ${TEXWATER_GZIP} -9nc ${page} > ${gz}
    DEPENDS ${page}
    COMMENT "Compressing manual page ${name}"
    VERBATIM)
  string(MAKE_C_IDENTIFIER "man_${name}" target)
  add_custom_target(${target} ALL DEPENDS ${gz})
  install(FILES ${gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endfunction()
