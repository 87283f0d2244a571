#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>

namespace lumora {

// What a screen last showed the player and a later tap acts on: the casting network's postings,
// the job board, the summary's event buttons, the renewal's terms. The action that loads a screen
// shows it here; the action a tap runs finds it by type, so a tap's choice stays a row number.
// Kept in memory only, one value per type.
class ShownToPlayer {
 public:
  template <class T>
  T& show(T value) {
    auto slot = std::make_shared<T>(std::move(value));
    T& shown = *slot;
    slots_[std::type_index(typeid(T))] = std::move(slot);
    return shown;
  }

  template <class T>
  T* find() const {
    const auto it = slots_.find(std::type_index(typeid(T)));
    return it == slots_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  template <class T>
  void forget() {
    slots_.erase(std::type_index(typeid(T)));
  }

 private:
  std::unordered_map<std::type_index, std::shared_ptr<void>> slots_;
};

}  // namespace lumora
