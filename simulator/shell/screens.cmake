# The interactive screens of the shell: field movement, editors, display windows, menus and dialogs.
target_sources(vsim_shell PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/field_navigation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/display_texts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screens.cpp
  ${CMAKE_CURRENT_LIST_DIR}/recorder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/editors.cpp
  ${CMAKE_CURRENT_LIST_DIR}/display_windows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/source_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu_dialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/memory_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu_forms.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menus.cpp)
target_link_libraries(vsim_shell PUBLIC screenkit)

vt_gtest(vsim_screens_test SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/tests/field_navigation_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/display_texts_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/editors_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/display_windows_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/source_window_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/menus_test.cpp
  LIBS vsim_shell)
if(TARGET vsim_screens_test)
  target_compile_definitions(vsim_screens_test PRIVATE
    VSIM_PANEL_SOURCE_DIR="${CMAKE_CURRENT_LIST_DIR}/../panels")
endif()
