# The libraries that the benchmarks measure; one line per folder.
target_link_libraries(klv_bench PRIVATE klv_core)
target_link_libraries(klv_bench PRIVATE klv_logviewer)
target_link_libraries(klv_bench PRIVATE klv_datafiles klv_sample_writers)
target_link_libraries(klv_bench PRIVATE klv_schematic)
target_link_libraries(klv_bench PRIVATE klv_boardview klv_sample_set)
target_link_libraries(klv_bench PRIVATE klv_duru)
target_link_libraries(klv_bench PRIVATE klv_catalogue)
target_link_libraries(klv_bench PRIVATE klv_bootdetect klv_siminstruments)
