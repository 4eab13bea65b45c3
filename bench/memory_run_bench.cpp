// How fast a memory optimization run takes, writes and gives back memory,
// against the limit of that same work on this machine (fresh pages committed
// and written by the plainest fastest means), and next to a plain memset of
// the same size into memory that is already there, which fresh pages can
// never reach: the kernel zeroes each one before the run writes it.
//
// Compare the run with its limit in one interleaved run:
//   quillon_bench --benchmark_filter='BM_MemoryRunFill|BM_FreshPagesLimit'
//     --benchmark_enable_random_interleaving=true --benchmark_repetitions=9
#include <benchmark/benchmark.h>

#include <sys/mman.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "optimizer/memory_optimizer.h"
#include "platform/memory.h"

namespace {

constexpr std::int64_t kRunMB = 512;
constexpr std::size_t kRunBytes = static_cast<std::size_t>(kRunMB) * optimizer::kBytesPerMB;

// The commit of this machine's kernel: fresh anonymous pages, asked for in
// huge pages where the kernel has them, so that a block costs a few hundred
// page faults rather than thousands (as large pages would on Windows).
class KernelMemory final : public platform::Memory {
 public:
  std::optional<platform::MemoryBlock> Commit(std::size_t bytes) override {
    void* address = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (address == MAP_FAILED) return std::nullopt;
    ::madvise(address, bytes, MADV_HUGEPAGE);
    return platform::MemoryBlock{address, bytes};
  }
  void Fill(const platform::MemoryBlock& block, unsigned char value) override {
    std::memset(block.address, value, block.bytes);
    benchmark::DoNotOptimize(block.address);
    benchmark::ClobberMemory();
  }
  void Release(const platform::MemoryBlock& block) override { ::munmap(block.address, block.bytes); }
};

// A machine with no free memory, so every run takes the whole amount, and
// nothing to show.
class QuietHost final : public optimizer::RunHost {
 public:
  std::int64_t FreeMemoryKB() override { return 0; }
  void SetSampling(bool) override {}
  bool ProgressWanted() override { return false; }
  bool SoundWanted() override { return false; }
  void ShowProgress(std::int64_t) override {}
  void SetProgress(std::int64_t) override {}
  void HideProgress() override {}
  void PlaySound() override {}
  void DoEvents() override {}
  void ShowNothingToDo(std::int64_t) override {}
  void ShowRunCount(std::int32_t) override {}
};

void BM_MemoryRunFill(benchmark::State& state) {
  KernelMemory memory;
  QuietHost host;
  optimizer::MemoryOptimizer optimizer(memory, host);
  for (auto _ : state) optimizer.DefragMemoryNow(kRunMB, optimizer::RunOrigin::User);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(kRunBytes));
}
// The first run also pays for the kernel gathering huge pages; the warm-up takes it.
BENCHMARK(BM_MemoryRunFill)->Unit(benchmark::kMillisecond)->UseRealTime()->MinWarmUpTime(1.0);

// The same 512 MB as fresh memory: one mapping in huge pages where the kernel
// gives them, one memset per 50 MB block, then released. Nothing else: no
// block list, no progress, no message passes.
void BM_FreshPagesLimit(benchmark::State& state) {
  for (auto _ : state) {
    void* address = ::mmap(nullptr, kRunBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (address == MAP_FAILED) {
      state.SkipWithError("no memory");
      break;
    }
    ::madvise(address, kRunBytes, MADV_HUGEPAGE);
    auto* bytes = static_cast<unsigned char*>(address);
    for (std::size_t offset = 0; offset < kRunBytes; offset += optimizer::kBlockBytes) {
      std::memset(bytes + offset, 0, std::min(optimizer::kBlockBytes, kRunBytes - offset));
    }
    benchmark::DoNotOptimize(address);
    benchmark::ClobberMemory();
    ::munmap(address, kRunBytes);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(kRunBytes));
}
BENCHMARK(BM_FreshPagesLimit)->Unit(benchmark::kMillisecond)->UseRealTime()->MinWarmUpTime(1.0);

void BM_Memset(benchmark::State& state) {
  const std::unique_ptr<unsigned char[]> buffer(new unsigned char[kRunBytes]);
  std::memset(buffer.get(), 1, kRunBytes);  // every page present before timing
  for (auto _ : state) {
    std::memset(buffer.get(), 0, kRunBytes);
    benchmark::DoNotOptimize(buffer.get());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(kRunBytes));
}
BENCHMARK(BM_Memset)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
