#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/foundation/PlistValue.hpp"

// Every saved record is a plain value type whose fields are stored under their own
// names. A record type is written once, as a list of (kind, name) pairs, and that one
// list declares the members and drives encoding and decoding, so a field cannot be
// added to the type and forgotten by the save.
//
//   #define LUMORA_EXAMPLE_FIELDS(F)  F(Integer, filmId)  F(Text, title)
//   LUMORA_RECORD(Example, LUMORA_EXAMPLE_FIELDS)
//
// declares
//
//   struct Example {
//     std::int64_t filmId = 0;
//     std::string title;
//     static constexpr std::size_t fieldCount = 2;
//     template <class V> static void visitFields(V&& visit);  // visit("filmId", &Example::filmId) ...
//     friend bool operator==(const Example&, const Example&) = default;
//   };
//
// Field kinds and their property-list form:
//   Integer      std::int64_t               integer
//   Real         double                     real
//   Boolean      bool                       Boolean
//   Text         std::string                string
//   IntegerList  std::vector<std::int64_t>  array of integers
//   RealList     std::vector<double>        array of reals
//   TextList     std::vector<std::string>   array of strings
//   Date         PlistDate                  date

namespace lumora::record_kinds {
using Integer = std::int64_t;
using Real = double;
using Boolean = bool;
using Text = std::string;
using IntegerList = std::vector<std::int64_t>;
using RealList = std::vector<double>;
using TextList = std::vector<std::string>;
using Date = PlistDate;
}  // namespace lumora::record_kinds

#define LUMORA_RECORD_MEMBER_(kind, name) ::lumora::record_kinds::kind name{};
#define LUMORA_RECORD_VISIT_(kind, name) visit(#name, &Self::name);
#define LUMORA_RECORD_COUNT_(kind, name) +1

#define LUMORA_RECORD(Name, FIELDS)                                           \
  struct Name {                                                               \
    FIELDS(LUMORA_RECORD_MEMBER_)                                             \
    static constexpr std::size_t fieldCount = 0 FIELDS(LUMORA_RECORD_COUNT_); \
    static constexpr const char* typeName = #Name;                            \
    template <class V>                                                        \
    static void visitFields(V&& visit) {                                      \
      using Self = Name;                                                      \
      FIELDS(LUMORA_RECORD_VISIT_)                                            \
    }                                                                         \
    friend bool operator==(const Name&, const Name&) = default;               \
  };
