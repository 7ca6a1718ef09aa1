# Folders are the unit of organisation: every subfolder of tools/, samples/
# and bench/ becomes one executable, and every subfolder of tests/ one test
# program, so adding a module never means editing a list by hand.

# One executable from every .cpp under DIR.
function(hop_executable name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  add_executable(${name} ${srcs})
  hop_defaults(${name})
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

# One executable per direct subfolder of the current source dir; with
# ONLY set (a list of folder names), just those.
function(hop_executables_per_folder prefix)
  file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*")
  foreach(child ${children})
    if(IS_DIRECTORY "${child}")
      get_filename_component(leaf "${child}" NAME)
      file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${child}/*.cpp")
      if(ONLY AND NOT leaf IN_LIST ONLY)
        set(srcs "")
      endif()
      if(srcs)
        hop_executable(${prefix}${leaf} "${child}" ${ARGN})
      endif()
    endif()
  endforeach()
endfunction()
