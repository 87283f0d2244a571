#pragma once

#include <filesystem>
#include <thread>

namespace lumora {

// The memory a long career's load fills, made ready beside the save's opening. The records
// decoded at launch take about half the save's size of memory, and the first write to each
// small page of it costs far more than the bytes written (tens of microseconds on a virtual
// machine). So the heap is grown at once by that much and, with any pages it gave back before,
// faulted in by a thread of its own while the save opens, in large pages where the system
// takes them; the load's records, long lists included, are then taken from there. Contents
// are never written: the game uses the heap meanwhile. A small save, or an allocator that
// refuses the settings (a sanitizer's), is left as it is.
class LaunchHeap {
 public:
  // For the save at `file` (none yet: nothing to do).
  explicit LaunchHeap(const std::filesystem::path& file);
  ~LaunchHeap();
  LaunchHeap(const LaunchHeap&) = delete;
  LaunchHeap& operator=(const LaunchHeap&) = delete;

 private:
  std::thread faulting_;
};

}  // namespace lumora
