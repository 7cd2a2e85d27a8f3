# Start-up benchmark (bench/startup.sh): the program against a bare Qt window
# of the same title, size and colour, timed by a probe on the X display.
find_package(X11 REQUIRED)
add_executable(texwater_bare_window ${CMAKE_CURRENT_LIST_DIR}/bare_window.cpp)
target_link_libraries(texwater_bare_window PRIVATE Qt6::Widgets)
add_executable(texwater_startup_probe ${CMAKE_CURRENT_LIST_DIR}/startup_probe.cpp)
target_link_libraries(texwater_startup_probe PRIVATE X11::X11)
