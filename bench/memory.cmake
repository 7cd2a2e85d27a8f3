# Resident size and held heap over many presses: a report, never a pass or fail.
add_executable(texwater_memory_bench ${CMAKE_CURRENT_LIST_DIR}/memory_bench.cpp)
target_link_libraries(texwater_memory_bench PRIVATE texwater_ui)
