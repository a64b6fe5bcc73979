#pragma once
// Marks a function whose loops are built a second time for processors with 256-bit
// vectors, the version chosen when the program starts. Only the width of element-wise
// loops changes (no multiply-add fusion, no reordered sums), so both versions give the
// same results.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
#define GISLIB_WIDE_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define GISLIB_WIDE_VECTORS
#endif
