#pragma once

#include <string>
#include <vector>

// The syncs the process asks of the system itself (fsync and fdatasync), whoever asks: the store's
// own of a whole file or a folder, which the engine's file layer (FailingDisk) never sees, and the
// engine's alike. While one of these is alive each is noted, in order, by the path its descriptor
// names when it is synced.
namespace lumora::test {

class RawSyncs {
 public:
  RawSyncs();
  ~RawSyncs();
  RawSyncs(const RawSyncs&) = delete;
  RawSyncs& operator=(const RawSyncs&) = delete;

  std::vector<std::string> paths() const;
};

}  // namespace lumora::test
