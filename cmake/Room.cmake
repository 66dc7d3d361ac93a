include(${CMAKE_CURRENT_LIST_DIR}/Compile.cmake)

# quillmere_add_room(<target> URI <uri> [LIBS <libs>...])
#
# One room = one QML module with a shared backing library. Every .h/.cpp and .qml
# below the current source folder belongs to it (new files are picked up at the next
# configure); a QML file that starts with "pragma Singleton" is registered as one.
# Assets under <room>/qml-assets are not used; pictures and sounds live in assets/.
# QML is compiled ahead to byte code only. qmlcachegen's C++ for bindings made a third
# of the build's compile time and doubled the libraries (more pages to map and more
# symbols to bind at start-up), and no screen's bindings are hot enough to need it.
function(quillmere_qml_bytecode_only target)
  set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
endfunction()

# The QML modules a module's types build on, for its qmldir's "depends" lines: QtQuick
# and the module of every room among <libs>. Without them the QML tools cannot see
# the base types a room's C++ types derive from (a game object's own properties read
# as unknown), and a misspelt property looks like the correct ones around it.
function(quillmere_qml_dependencies out)
  set(_deps QtQuick)
  foreach(lib IN LISTS ARGN)
    if(TARGET ${lib})
      get_target_property(_uri ${lib} QUILLMERE_QML_URI)
      if(_uri)
        list(APPEND _deps ${_uri})
      endif()
    endif()
  endforeach()
  set(${out} ${_deps} PARENT_SCOPE)
endfunction()

function(quillmere_add_room target)
  cmake_parse_arguments(R "" "URI" "LIBS" ${ARGN})
  file(GLOB_RECURSE _cpp CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  file(GLOB_RECURSE _qml_abs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.qml)
  file(GLOB_RECURSE _js_abs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.js)
  set(_qml "")
  foreach(f IN LISTS _qml_abs _js_abs)
    file(RELATIVE_PATH rel ${CMAKE_CURRENT_SOURCE_DIR} ${f})
    get_filename_component(_name ${f} NAME)
    # QML types are addressed by file name: keep every QML file at the module's top level.
    set_source_files_properties(${rel} PROPERTIES QT_RESOURCE_ALIAS ${_name})
    file(STRINGS ${f} _single REGEX "^pragma Singleton")
    if(_single)
      set_source_files_properties(${rel} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
    endif()
    list(APPEND _qml ${rel})
  endforeach()
  string(REPLACE "." "/" _uri_path ${R_URI})
  # The navigator's table of screens: name, module folder, room library.
  foreach(f IN LISTS _qml_abs)
    get_filename_component(_screen ${f} NAME_WE)
    set_property(GLOBAL APPEND PROPERTY QUILLMERE_SCREEN_TABLE "${_screen}|${_uri_path}|${target}")
  endforeach()
  qt_add_library(${target} SHARED)
  # Every room library lands in one folder, where the room loader finds them.
  set_target_properties(${target} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${QUILLMERE_LIB_DIR})
  # A room's calls of its own functions bind inside the library, not through a lookup
  # at load time (as Qt's own libraries do; code that links a room is built -fPIC).
  target_link_options(${target} PRIVATE "LINKER:-Bsymbolic-functions")
  quillmere_qml_dependencies(_deps ${R_LIBS})
  qt_add_qml_module(${target}
    URI ${R_URI}
    VERSION 1.0
    RESOURCE_PREFIX /qt/qml
    OUTPUT_DIRECTORY ${QUILLMERE_QML_DIR}/${_uri_path}
    DEPENDENCIES ${_deps}
    SOURCES ${_cpp}
    QML_FILES ${_qml}
  )
  set_target_properties(${target} PROPERTIES QUILLMERE_QML_URI ${R_URI})
  quillmere_qml_bytecode_only(${target})
  # Sources compiled a few at a time, the QML byte code as one (cmake/Compile.cmake).
  quillmere_room_compile(${target})
  # Headers are included by their path below the room ("box/Box.h"); the generated
  # type registration includes them by file name, so every header folder is listed.
  set(_dirs ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(h IN LISTS _cpp)
    get_filename_component(_d ${h} DIRECTORY)
    list(APPEND _dirs ${_d})
  endforeach()
  list(REMOVE_DUPLICATES _dirs)
  target_include_directories(${target} PUBLIC ${_dirs} ${QUILLMERE_CONFIG_DIR})
  target_link_libraries(${target} PUBLIC ${R_LIBS})
endfunction()

# Writes the navigator's table of screens (every room's QML files) once every room is
# configured. The file changes only when a QML file is added, removed or moved.
function(quillmere_write_screen_table)
  get_property(_rows GLOBAL PROPERTY QUILLMERE_SCREEN_TABLE)
  set(_text "// Written by cmake/Room.cmake: {name, module folder, room library}.\n")
  foreach(r IN LISTS _rows)
    string(REPLACE "|" ";" _fields "${r}")
    list(GET _fields 0 _name)
    list(GET _fields 1 _module)
    list(GET _fields 2 _room)
    string(APPEND _text "{\"${_name}\", \"${_module}\", \"${_room}\"},\n")
  endforeach()
  file(WRITE ${QUILLMERE_CONFIG_DIR}/quillmere_screens.inc.new "${_text}")
  configure_file(${QUILLMERE_CONFIG_DIR}/quillmere_screens.inc.new
                 ${QUILLMERE_CONFIG_DIR}/quillmere_screens.inc COPYONLY)
endfunction()
