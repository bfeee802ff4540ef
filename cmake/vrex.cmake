# Helpers shared by every folder.
#
# Components register themselves with the reflection registry from static
# initialisers, so our own static libraries are always linked whole: a
# linker would otherwise drop an object file that nothing names directly.

function(vrex_link target scope)
  foreach(lib IN LISTS ARGN)
    if(lib MATCHES "^(engine_|vrex_game)")
      target_link_libraries(${target} ${scope} "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
    else()
      target_link_libraries(${target} ${scope} ${lib})
    endif()
  endforeach()
endfunction()

# vrex_library(NAME name DIRS dir... [DEPS lib...] [TEST_DEPS lib...])
# Sources are every .cpp under the folders except *_test.cpp; the tests
# beside them become one test program, name_tests.
function(vrex_library)
  cmake_parse_arguments(ARG "" "NAME" "DIRS;DEPS;TEST_DEPS" ${ARGN})
  set(sources)
  set(tests)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
    foreach(f IN LISTS found)
      if(f MATCHES "_test\\.cpp$")
        list(APPEND tests ${f})
      else()
        list(APPEND sources ${f})
      endif()
    endforeach()
  endforeach()
  add_library(${ARG_NAME} STATIC ${sources})
  target_include_directories(${ARG_NAME} PUBLIC ${PROJECT_SOURCE_DIR})
  vrex_link(${ARG_NAME} PUBLIC ${ARG_DEPS})
  if(VREX_TESTS AND tests)
    add_executable(${ARG_NAME}_tests ${tests})
    vrex_link(${ARG_NAME}_tests PRIVATE ${ARG_NAME} ${ARG_TEST_DEPS} GTest::gtest GTest::gtest_main)
    add_test(NAME ${ARG_NAME} COMMAND ${ARG_NAME}_tests)
    set_tests_properties(${ARG_NAME} PROPERTIES TIMEOUT 600)
  endif()
endfunction()

# Our libraries, each after every library it links. Lists handed to a linker run the other way
# (a library before what it uses): a whole-archived library named twice would be linked twice.
set(VREX_LIBRARY_ORDER engine_core engine_storage engine_render engine_input engine_audio engine_video
    engine_animation engine_physics engine_navigation engine_ui engine_services engine_testing vrex_game)

# vrex_present_libraries(OUT [EXCLUDE lib...]): the libraries that exist, users first.
function(vrex_present_libraries out)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  set(found)
  foreach(lib IN LISTS VREX_LIBRARY_ORDER)
    if(TARGET ${lib} AND NOT lib IN_LIST ARG_EXCLUDE)
      list(APPEND found ${lib})
    endif()
  endforeach()
  list(REVERSE found)
  set(${out} ${found} PARENT_SCOPE)
endfunction()
