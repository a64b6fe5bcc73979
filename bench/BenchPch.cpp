// The one source of the target that builds the main program's benchmarks' shared
// precompiled header.
