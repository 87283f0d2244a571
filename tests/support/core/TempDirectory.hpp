/*
 * Creates a uniquely named directory under /tmp on construction and removes it, with everything in
 * it, on destruction. Copying is deleted, so each directory has exactly one owner.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace lumora::test {

// A fresh directory under /tmp, removed with everything in it when the object dies.
class TempDirectory {
 public:
  TempDirectory() {
    std::string pattern = "/tmp/lumora-test-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempDirectory() {
    std::error_code ec;
    // Owner rights are added back first so that remove_all can enter a folder a test made
    // read-only. Failures go into ec instead of being thrown from the destructor.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
  }
  TempDirectory(const TempDirectory&) = delete;
  TempDirectory& operator=(const TempDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace lumora::test
