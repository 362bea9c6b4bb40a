# zv_add_library(<name> DEPENDS <targets...>)
# A static library made of every source in the calling folder. The project
# root is the include root, so headers are included as "folder/header.h".
function(zv_add_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;SOURCES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.ui ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  add_library(${name} STATIC ${sources} ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
endfunction()

# zv_add_qtests(LIBS <targets...> [DEPENDS <targets...>] [ENVIRONMENT <k=v>...])
# One QtTest executable and CTest test per tst_*.cpp in the calling folder.
# GUI tests run on the offscreen platform; each test gets its own settings
# home so that no test sees another's (or the user's) stored state.
function(zv_add_qtests)
  cmake_parse_arguments(ARG "" "" "LIBS;DEPENDS;ENVIRONMENT;EXTRA_SOURCES" ${ARGN})
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  foreach(src IN LISTS tests)
    get_filename_component(base ${src} NAME_WE)
    set(target ${folder}_${base})
    add_executable(${target} ${src} ${ARG_EXTRA_SOURCES})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)
    target_link_libraries(${target} PRIVATE Qt6::Test ${ARG_LIBS})
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    foreach(dep IN LISTS ARG_DEPENDS)
      if(TARGET ${dep})
        add_dependencies(${target} ${dep})
      endif()
    endforeach()
    add_test(NAME ${target} COMMAND ${target})
    set(home ${CMAKE_BINARY_DIR}/tests/home/${target})
    set_tests_properties(${target} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_CONFIG_HOME=${home}/config;HOME=${home};ZV_SOURCE_DIR=${CMAKE_SOURCE_DIR};ZV_BIN_DIR=${CMAKE_BINARY_DIR}/bin;${ARG_ENVIRONMENT}"
      TIMEOUT 300)
  endforeach()
endfunction()

# The non-GUI libraries that exist so far, for tools, fuzz targets and benchmarks.
function(zv_core_libraries out)
  set(libs)
  foreach(lib IN LISTS ZV_LIBRARY_DIRS)
    if(TARGET ${lib} AND NOT lib MATCHES "^(app|editors|uikit)$")
      list(APPEND libs ${lib})
    endif()
  endforeach()
  set(${out} ${libs} PARENT_SCOPE)
endfunction()

# One executable per <prefix>*.cpp in the calling folder, linked with the core libraries.
function(zv_add_executables_per_source prefix outdir)
  cmake_parse_arguments(ARG "" "" "LIBS;OPTIONS" ${ARGN})
  zv_core_libraries(core)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${prefix}*.cpp)
  foreach(src IN LISTS sources)
    get_filename_component(name ${src} NAME_WE)
    add_executable(${name} ${src})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${outdir})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${core} Qt6::Core Qt6::Network ${ARG_LIBS})
    target_link_options(${name} PRIVATE ${ARG_OPTIONS})
  endforeach()
endfunction()
