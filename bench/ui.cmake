# Benchmarks of the main window on Qt's offscreen platform: one whole press
# through the mouse path, and each stage of it on its own.
add_executable(texwater_ui_bench ${CMAKE_CURRENT_LIST_DIR}/ui_bench.cpp)
target_link_libraries(texwater_ui_bench PRIVATE texwater_ui benchmark::benchmark)
