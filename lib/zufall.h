#pragma once
// The program's one random generator. Every random draw (the Sudoku generator, the start
// distances of the matrix journey, the shuffled sliding puzzle) comes from here, so that one
// seed repeats a whole session: the program seeds it once from the clock at start, a test or a
// workload seeds it with a number of its own.

#include <cstdint>

namespace zufall {

// Starts the sequence anew from the given seed.
void startwertSetzen(uint64_t startwert);
// Seeds from the clock (once, at program start).
void startwertAusUhr();
// A uniformly drawn integer 0 <= z < grenze; grenze must be positive.
int32_t zahl(int32_t grenze);

}  // namespace zufall
