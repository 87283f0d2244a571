// Read by cmake/CompileFails.cmake, never built into a program: each form, chosen with
// -DLUMORA_FORM=<name>, is a read of an action's outcome. The old forms must not compile (the
// unused-result warning as an error); the control form must, so that a failure is the read's own.
#include "actions/Action.hpp"
#include "career/auditions/AuditionDetail.hpp"

namespace lumora {

int readTheOutcome(const ActionOutcome& outcome) {
#if defined(LUMORA_FORM_control)
  // The reads as they are written: a fallback named, a reader's answer used.
  switch (outcome.valueOr(BoostResult::Refused)) {
    case BoostResult::Rehearsed:
      return 1;
    default:
      break;
  }
  if (!outcome.ifValue<BoostResult>([](BoostResult) {})) return 2;
  return outcome.holds<int>() ? 3 : 0;
#elif defined(LUMORA_FORM_defaultFallback)
  // A refusal would read as the first enumerator, "Rehearsed".
  switch (outcome.valueOr<BoostResult>()) {
    case BoostResult::Rehearsed:
      return 1;
    default:
      return 0;
  }
#elif defined(LUMORA_FORM_ignoredReader)
  // Nothing says what happens when the action gave nothing.
  outcome.ifValue<BoostResult>([](BoostResult) {});
  return 0;
#elif defined(LUMORA_FORM_ignoredFallbackRead)
  outcome.valueOr(BoostResult::Refused);
  return 0;
#else
#error "no form chosen"
#endif
}

}  // namespace lumora
