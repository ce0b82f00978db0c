# The Qt view: translates events into handler calls and mirrors what changed.
add_library(tarnivel_view STATIC
  ${CMAKE_CURRENT_LIST_DIR}/element_placement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/element_placement.h
  ${CMAKE_CURRENT_LIST_DIR}/label_view.cpp
  ${CMAKE_CURRENT_LIST_DIR}/label_view.h
  ${CMAKE_CURRENT_LIST_DIR}/main_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_window.h
  ${CMAKE_CURRENT_LIST_DIR}/palette_colors.cpp
  ${CMAKE_CURRENT_LIST_DIR}/palette_colors.h
  ${CMAKE_CURRENT_LIST_DIR}/panel_view.cpp
  ${CMAKE_CURRENT_LIST_DIR}/panel_view.h
  ${CMAKE_CURRENT_LIST_DIR}/program.cpp
  ${CMAKE_CURRENT_LIST_DIR}/program.h
  ${CMAKE_CURRENT_LIST_DIR}/qt_timer_service.cpp
  ${CMAKE_CURRENT_LIST_DIR}/qt_timer_service.h
  ${CMAKE_CURRENT_LIST_DIR}/scene_view.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scene_view.h
  ${CMAKE_CURRENT_LIST_DIR}/scroll_bar_view.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scroll_bar_view.h
)
target_link_libraries(tarnivel_view PUBLIC tarnivel_core Qt6::Widgets)
set_target_properties(tarnivel_view PROPERTIES AUTOMOC ON)

add_executable(tarnivel ${CMAKE_CURRENT_LIST_DIR}/../main.cpp)
target_link_libraries(tarnivel PRIVATE tarnivel_view)
set_target_properties(tarnivel PROPERTIES WIN32_EXECUTABLE ON)
