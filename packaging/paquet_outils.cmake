# SPDX-License-Identifier: MPL-2.0
# Read by cpack for each generator. CPackDeb writes a package without dependencies when
# dpkg-shlibdeps is missing, and stops with a vague message when file is: name the Debian
# package to install instead.
if(CPACK_GENERATOR STREQUAL "DEB")
  # A tool counts only if it can be run.
  cmake_policy(PUSH)
  cmake_policy(SET CMP0109 NEW)
  foreach(outil_paquet IN ITEMS "dpkg-shlibdeps;dpkg-dev" "file;file")
    list(GET outil_paquet 0 outil)
    list(GET outil_paquet 1 paquet)
    find_program(VERBARIUM_OUTIL_${outil} NAMES ${outil} NO_CACHE)
    if(NOT VERBARIUM_OUTIL_${outil})
      message(FATAL_ERROR "${outil} is missing (Debian package ${paquet}): without it the package "
                          "would carry no Depends: line. Install it (./setup.sh paquet does) and "
                          "run cpack again.")
    endif()
  endforeach()
  cmake_policy(POP)
endif()
