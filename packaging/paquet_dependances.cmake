# SPDX-License-Identifier: MPL-2.0
# Run by cpack on each package it has just written: a .deb without a Depends: line installs
# and then cannot start, so it is deleted (cpack then fails to copy it out) and cpack fails.
foreach(paquet IN LISTS CPACK_PACKAGE_FILES)
  if(NOT paquet MATCHES "\\.deb$")
    continue()
  endif()
  execute_process(COMMAND dpkg-deb -f "${paquet}" Depends
                  OUTPUT_VARIABLE depends OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE etat)
  if(NOT etat EQUAL 0 OR depends STREQUAL "")
    file(REMOVE "${paquet}")
    message(FATAL_ERROR "${paquet} has no Depends: line (dpkg-shlibdeps found no libraries): "
                        "package deleted.")
  endif()
  message(STATUS "Depends: ${depends}")
endforeach()
