#pragma once

// Which instruction set blendRow and fillRow use. The widest the build and the processor allow
// is chosen on first use; tests and benchmarks may pin another to compare them, since every
// kernel must give the same pixels.
namespace engine::software {

enum class RowKernel { Plain, Sse2, Avx2 };

inline constexpr RowKernel kRowKernels[] = {RowKernel::Plain, RowKernel::Sse2, RowKernel::Avx2};

const char* rowKernelName(RowKernel kernel);

// Whether this build holds the kernel and this processor can run it.
bool rowKernelAvailable(RowKernel kernel);

// The kernel the rows are blended with now.
RowKernel rowKernel();

// Blends every later row with the kernel; false, changing nothing, when it is not available.
// Not meant for a program that is drawing on other threads meanwhile.
bool useRowKernel(RowKernel kernel);

}  // namespace engine::software
