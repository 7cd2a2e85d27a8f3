# Soil-water model benchmarks: one texture, the whole domain, the triangle.
add_executable(texwater_model_bench ${CMAKE_CURRENT_LIST_DIR}/model_bench.cpp)
target_link_libraries(texwater_model_bench PRIVATE texwater_model benchmark::benchmark_main)
