#include "platform/foundation/Console.hpp"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace lumora {
namespace {

std::mutex& consoleMutex() {
  static std::mutex m;
  return m;
}

ConsoleCapture*& currentCapture() {
  static ConsoleCapture* current = nullptr;
  return current;
}

}  // namespace

void consolePrint(std::string_view line) {
  std::lock_guard lock(consoleMutex());
  ConsoleCapture* capture = currentCapture();
  if (capture != nullptr) {
    capture->lines_.emplace_back(line);
    if (!capture->echo_) return;
  }
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

ConsoleCapture::ConsoleCapture() {
  std::lock_guard lock(consoleMutex());
  previous_ = currentCapture();
  currentCapture() = this;
}

ConsoleCapture::~ConsoleCapture() {
  std::lock_guard lock(consoleMutex());
  // Captures nest like scopes; one that ends out of order simply unlinks itself.
  if (currentCapture() == this) {
    currentCapture() = previous_;
  } else {
    for (ConsoleCapture* c = currentCapture(); c != nullptr; c = c->previous_) {
      if (c->previous_ == this) {
        c->previous_ = previous_;
        break;
      }
    }
  }
}

bool ConsoleCapture::contains(std::string_view line) const {
  return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

}  // namespace lumora
