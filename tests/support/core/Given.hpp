#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "actions/Action.hpp"

namespace lumora {

// What an action gave, for a test that expects a T of it: an outcome without one (a refusal, or
// another end of the action) stops the test here, naming the verdict, instead of being read.
template <class T>
const T& given(const ActionOutcome& outcome) {
  const T* value = nullptr;
  if (!outcome.ifValue<T>([&](const T& given) { value = &given; }))
    throw std::logic_error(std::string("the action gave no ") + typeid(T).name() +
                           (outcome.verdict
                                ? std::string(" (it ran)")
                                : " (refused: " + outcome.verdict.title + outcome.verdict.message + ")"));
  return *value;
}
// An outcome that is gone at the end of the statement hands over a copy.
template <class T>
T given(ActionOutcome&& outcome) {
  return given<T>(static_cast<const ActionOutcome&>(outcome));
}

}  // namespace lumora
