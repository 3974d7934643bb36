# SPDX-License-Identifier: MIT
add_executable(platform_contract_bench ${CMAKE_CURRENT_LIST_DIR}/JsonContractBenchmark.cpp)
target_link_libraries(platform_contract_bench PRIVATE platform benchmark::benchmark)
tavelo_warnings(platform_contract_bench)
