#include "app/LaunchHeap.hpp"

#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace lumora {

namespace {

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23  // Linux 5.14; an older kernel refuses it, and nothing is faulted ahead
#endif

constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
// Below a few large pages nothing is gained; past the most, a save is not worth that much of
// the player's memory at once (and the room stays under the size the heap takes in one block).
constexpr std::size_t kLeast = 4u << 20;
constexpr std::size_t kMost = 24u << 20;
constexpr std::size_t kLargestFromHeap = 32u << 20;

struct Range {
  std::uintptr_t begin = 0, end = 0;
};

// The heap's pages as the system maps them: one range, in pieces once advised.
Range heapRange() {
  std::ifstream maps("/proc/self/maps");
  Range heap;
  for (std::string line; std::getline(maps, line);) {
    if (line.find("[heap]") == std::string::npos) continue;
    char* dash = nullptr;
    const std::uintptr_t begin = std::strtoull(line.c_str(), &dash, 16);
    const std::uintptr_t end = std::strtoull(dash + 1, nullptr, 16);
    heap.begin = heap.begin == 0 ? begin : std::min(heap.begin, begin);
    heap.end = std::max(heap.end, end);
  }
  return heap;
}

// Large pages only where advised: the heap is advised for the launch and no longer, so the
// system does not later fold the rest of it into large pages (a system that gives them to
// every mapping is left as it is).
bool largePagesWhereAdvised() {
  std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
  const std::string modes((std::istreambuf_iterator<char>(setting)), std::istreambuf_iterator<char>());
  return modes.find("[madvise]") != std::string::npos;
}

}  // namespace

LaunchHeap::LaunchHeap(const std::filesystem::path& file) {
  std::error_code unknown;
  const std::uintmax_t saved = std::filesystem::file_size(file, unknown);
  if (unknown) return;
  const std::size_t bytes = std::min<std::uintmax_t>(saved / 2, kMost);
  if (bytes < kLeast) return;
  // A long list's records, megabytes in one block, come from the heap rather than a mapping
  // of their own each (glibc's own threshold rises to this as the game frees such blocks), and
  // the room grown below stays in the heap once freed.
  if (mallopt(M_MMAP_THRESHOLD, int(kLargestFromHeap)) != 1) return;
  if (mallopt(M_TRIM_THRESHOLD, int(bytes + 2 * kLargePage)) != 1) return;
  void* room = std::malloc(bytes);
  if (room == nullptr) return;
  const Range heap = heapRange();
  std::free(room);
  const std::uintptr_t begin = (heap.begin + kLargePage - 1) & ~(kLargePage - 1);
  if (heap.end <= begin) return;
  const std::size_t length = heap.end - begin;
  auto* const at = reinterpret_cast<void*>(begin);
  const bool advise = largePagesWhereAdvised();
  if (advise) madvise(at, length, MADV_HUGEPAGE);
  // Each page is faulted in as if written, its contents left alone: those in use stay as they
  // are, and a part the heap gives back meanwhile is refused, with nothing lost.
  faulting_ = std::thread([at, length, advise] {
    madvise(at, length, MADV_POPULATE_WRITE);
    if (advise) madvise(at, length, MADV_NOHUGEPAGE);
  });
}

LaunchHeap::~LaunchHeap() {
  if (faulting_.joinable()) faulting_.join();
}

}  // namespace lumora
