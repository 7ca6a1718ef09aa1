# The browser build (emscripten). Libraries that need compiling were built
# from Debian's sources by web/deps.sh into a cache, and each is passed in as
# the folder it was installed in; header-only libraries come from Debian's
# own headers. The targets carry the same names as in Dependencies.cmake so
# the engine's CMake is the same for both builds.

foreach(lib SDL2 BULLET FREETYPE SNDFILE GTEST)
  set(HOP_WEB_${lib} "" CACHE PATH "Install folder of ${lib} built for the web (web/deps.sh)")
  if(NOT EXISTS "${HOP_WEB_${lib}}/include")
    message(FATAL_ERROR "HOP_WEB_${lib} is not set to a built library; build with ./web.sh")
  endif()
endforeach()

# The JSON loaders catch the parser's exceptions, so exceptions stay on.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

set(HOP_WEB_DIR "${CMAKE_SOURCE_DIR}/web")

# Debian's header-only libraries, linked one by one into a folder of our own:
# adding /usr/include itself would put the host's C library before
# emscripten's.
set(HOP_WEB_HEADERS "${CMAKE_BINARY_DIR}/web-include")
file(MAKE_DIRECTORY "${HOP_WEB_HEADERS}")
foreach(entry nlohmann glm tiny_gltf.h)
  if(NOT EXISTS "/usr/include/${entry}")
    message(FATAL_ERROR "/usr/include/${entry} is missing; run scripts/setup.sh")
  endif()
  file(CREATE_LINK "/usr/include/${entry}" "${HOP_WEB_HEADERS}/${entry}" SYMBOLIC)
endforeach()
set(STB_INCLUDE_DIR "/usr/include/stb")
set(GLM_INCLUDE_DIR "${HOP_WEB_HEADERS}")

function(hop_web_library name)
  cmake_parse_arguments(arg "" "" "INCLUDE;LINK" ${ARGN})
  add_library(${name} INTERFACE IMPORTED)
  if(arg_INCLUDE)
    set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${arg_INCLUDE}")
  endif()
  if(arg_LINK)
    set_target_properties(${name} PROPERTIES INTERFACE_LINK_LIBRARIES "${arg_LINK}")
  endif()
endfunction()

hop_web_library(PkgConfig::SDL2 INCLUDE "${HOP_WEB_SDL2}/include"
  LINK "${HOP_WEB_SDL2}/lib/libSDL2.a;-sUSE_SDL=0")
# WebGL 2 only; FULL_ES3 emulates the few ES 3.0 calls WebGL 2 words
# differently (client-side arrays, buffer mapping).
hop_web_library(PkgConfig::EPOXY INCLUDE "${HOP_WEB_DIR}/include"
  LINK "-sMIN_WEBGL_VERSION=2;-sMAX_WEBGL_VERSION=2;-sFULL_ES3=1")
hop_web_library(PkgConfig::EGL)
hop_web_library(PkgConfig::BULLET INCLUDE "${HOP_WEB_BULLET}/include"
  LINK "${HOP_WEB_BULLET}/lib/libBulletCollision.a;${HOP_WEB_BULLET}/lib/libLinearMath.a")
# Emscripten's own OpenAL, on WebAudio.
hop_web_library(PkgConfig::OPENAL LINK "-lopenal")
hop_web_library(PkgConfig::SNDFILE INCLUDE "${HOP_WEB_SNDFILE}/include"
  LINK "${HOP_WEB_SNDFILE}/lib/libsndfile.a")
hop_web_library(Freetype::Freetype INCLUDE "${HOP_WEB_FREETYPE}/include/freetype2"
  LINK "${HOP_WEB_FREETYPE}/lib/libfreetype.a")
hop_web_library(nlohmann_json::nlohmann_json INCLUDE "${HOP_WEB_HEADERS}")
# MD5 is computed by the engine itself on the web.
hop_web_library(OpenSSL::Crypto)
# The engine's required paths use no threads in the browser.
hop_web_library(Threads::Threads)

# Debian's tinygltf and stb libraries are native code, so their
# implementations are compiled here from the same headers.
add_library(hop_web_single_headers STATIC "${HOP_WEB_DIR}/single_headers.cpp")
target_include_directories(hop_web_single_headers SYSTEM PRIVATE "${HOP_WEB_HEADERS}" "${STB_INCLUDE_DIR}")
hop_web_library(TinyGLTF::TinyGLTF INCLUDE "${HOP_WEB_HEADERS}" LINK hop_web_single_headers)
set(STB_LIB hop_web_single_headers)

hop_web_library(GTest::gtest_main INCLUDE "${HOP_WEB_GTEST}/include"
  LINK "${HOP_WEB_GTEST}/lib/libgtest_main.a;${HOP_WEB_GTEST}/lib/libgtest.a")
hop_web_library(GTest::gmock INCLUDE "${HOP_WEB_GTEST}/include"
  LINK "${HOP_WEB_GTEST}/lib/libgmock.a")

# Every page and its shared data land in one folder that can be served as is.
set(HOP_WEB_PAGES "${CMAKE_BINARY_DIR}/pages")

# A data package: OUT/<name>.data and its loader <name>.js, holding each
# SOURCE@MOUNT given (folders or files of this machine).
function(hop_web_package name)
  set(inputs "")
  foreach(entry ${ARGN})
    string(REGEX REPLACE "@.*" "" source "${entry}")
    if(IS_DIRECTORY "${source}")
      file(GLOB_RECURSE found CONFIGURE_DEPENDS "${source}/*")
      list(APPEND inputs ${found})
    elseif(EXISTS "${source}")
      list(APPEND inputs "${source}")
    endif()
  endforeach()
  set(out "${HOP_WEB_PAGES}/${name}.data" "${HOP_WEB_PAGES}/${name}.js")
  add_custom_command(OUTPUT ${out}
    COMMAND "${HOP_WEB_DIR}/pack_data.sh" "${EMSCRIPTEN_ROOT_PATH}/tools/file_packager"
      "${HOP_WEB_PAGES}" ${name} ${ARGN}
    DEPENDS ${inputs} "${HOP_WEB_DIR}/pack_data.sh" COMMENT "Packing ${name} for the web")
  add_custom_target(web_${name} ALL DEPENDS ${out})
endfunction()

# Fonts the interface falls back to for symbols the game's font lacks; it
# looks for them where Debian installs them, so they go to the same place.
set(HOP_WEB_HOST_FILES
  /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
  /usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf
  CACHE STRING "Files of this machine the pages need at the same path")

# The game's data, split into the packages a page fetches in turn
# (web/pack_game_data.sh says which file goes where).
set(HOP_WEB_GAME_PACKAGES title play districts audio music_wav)
set(HOP_WEB_FIRST_DISTRICT old_town CACHE STRING "The district whose files come with the play package")
function(hop_web_game_data)
  file(GLOB_RECURSE inputs CONFIGURE_DEPENDS "${HOP_ASSETS_DIR}/*")
  set(out "")
  foreach(name ${HOP_WEB_GAME_PACKAGES})
    list(APPEND out "${HOP_WEB_PAGES}/${name}.data" "${HOP_WEB_PAGES}/${name}.js")
  endforeach()
  add_custom_command(OUTPUT ${out}
    COMMAND "${HOP_WEB_DIR}/pack_game_data.sh" "${EMSCRIPTEN_ROOT_PATH}/tools/file_packager"
      "${HOP_ASSETS_DIR}" "${HOP_WEB_PAGES}" "${HOP_WEB_FIRST_DISTRICT}" ${HOP_WEB_HOST_FILES}
    DEPENDS ${inputs} ${HOP_WEB_HOST_FILES} "${HOP_WEB_DIR}/pack_game_data.sh" "${HOP_WEB_DIR}/pack_data.sh"
    COMMENT "Packing the game's data for the web")
  add_custom_target(web_assets ALL DEPENDS ${out})
endfunction()

# A page's shell: which packages it loads before main, and which after its
# first frame (the game shows its title first; a sample needs everything).
function(hop_web_shell page first later)
  set(HOP_PAGE_FIRST "")
  foreach(name ${first})
    string(APPEND HOP_PAGE_FIRST "<script src=\"${name}.js\"></script>")
  endforeach()
  string(REPLACE ";" " " HOP_PAGE_FIRST_NAMES "${first}")
  string(REPLACE ";" " " HOP_PAGE_LATER "${later}")
  set(shell "${CMAKE_BINARY_DIR}/shells/${page}.html")
  configure_file("${HOP_WEB_DIR}/shell.html" "${shell}" @ONLY)
  target_link_options(${page} PRIVATE "SHELL:--shell-file ${shell}")
  set_property(TARGET ${page} APPEND PROPERTY LINK_DEPENDS "${shell}")
endfunction()

# The game and every sample become pages with our shell.
function(hop_web_pages)
  hop_web_game_data()
  # Only the browser tests load these (?data=fixtures).
  hop_web_package(fixtures "${CMAKE_SOURCE_DIR}/tests/fixtures@/fixtures")
  set(pages courier)
  if(HOP_BUILD_SAMPLES)
    get_property(samples DIRECTORY "${CMAKE_SOURCE_DIR}/samples" PROPERTY BUILDSYSTEM_TARGETS)
    list(APPEND pages ${samples})
  endif()
  foreach(page ${pages})
    if(page STREQUAL "courier")
      # The browser picks the music it can play: MP3, else the WAV stand-ins.
      hop_web_shell(${page} "title" "play;districts;audio")
    else()
      hop_web_shell(${page} "title;play;districts" "")
    endif()
    set_target_properties(${page} PROPERTIES SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY "${HOP_WEB_PAGES}")
    target_link_options(${page} PRIVATE "SHELL:--pre-js ${HOP_WEB_DIR}/pre.js"
      -sALLOW_MEMORY_GROWTH=1 -sFORCE_FILESYSTEM=1 -lidbfs.js
      # The HTML minifier of this emscripten crashes on optimised builds.
      -sMINIFY_HTML=0)
    set_property(TARGET ${page} APPEND PROPERTY LINK_DEPENDS "${HOP_WEB_DIR}/pre.js")
    add_dependencies(${page} web_assets)
  endforeach()
  hop_web_node_tests()
  hop_web_browser_tests()
endfunction()

# The engine's unit tests that need no window run under node, so the code
# the browser build compiles differently (MD5, files) passes the same tests.
set(HOP_WEB_NODE_TESTS engine/core CACHE STRING "Test folders run under node in the web build")
function(hop_web_node_tests)
  foreach(folder ${HOP_WEB_NODE_TESTS})
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp")
    string(REPLACE "/" "_" name "test_${folder}")
    add_executable(${name} ${srcs})
    hop_defaults(${name})
    target_link_libraries(${name} PRIVATE game GTest::gtest_main GTest::gmock)
    target_compile_definitions(${name} PRIVATE
      HOP_FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures" HOP_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    target_link_options(${name} PRIVATE -sENVIRONMENT=node -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1)
    # This emscripten loads its wasm with fetch() when node offers one,
    # which cannot read local files.
    add_test(NAME ${name} COMMAND node --no-experimental-fetch "$<TARGET_FILE:${name}>")
  endforeach()
endfunction()

# Every page opened in headless Chromium (tests/web).
function(hop_web_browser_tests)
  add_test(NAME web_pages COMMAND node --experimental-websocket --test "${CMAKE_SOURCE_DIR}/tests/web")
  set_tests_properties(web_pages PROPERTIES ENVIRONMENT "HOP_WEB_PAGES=${HOP_WEB_PAGES}" TIMEOUT 300)
endfunction()
