#include "platform/foundation/Formatting.hpp"

#include <unicode/calendar.h>
#include <unicode/decimfmt.h>
#include <unicode/numberformatter.h>
#include <unicode/numfmt.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/ucurr.h>
#include <unicode/uloc.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/foundation/IcuText.hpp"
#include "platform/foundation/Numbers.hpp"

namespace lumora {
namespace {

std::mutex& localeMutex() {
  static std::mutex m;
  return m;
}

std::optional<std::string>& pinnedLocale() {
  static std::optional<std::string> pinned;
  return pinned;
}

// "de_DE.UTF-8@euro" -> "de_DE"; "C", "POSIX" and nothing -> "en_US".
std::string localeFromEnvironment() {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr || value[0] == '\0') continue;
    std::string name(value);
    name = name.substr(0, name.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") return "en_US";
    return name;
  }
  return "en_US";
}

UNumberFormatRoundingMode icuRounding(NumberFormatter::Rounding r) {
  switch (r) {
    case NumberFormatter::Rounding::HalfUp:
      return UNUM_ROUND_HALFUP;
    case NumberFormatter::Rounding::HalfDown:
      return UNUM_ROUND_HALFDOWN;
    case NumberFormatter::Rounding::Down:
      return UNUM_ROUND_DOWN;
    case NumberFormatter::Rounding::Up:
      return UNUM_ROUND_UP;
    case NumberFormatter::Rounding::Floor:
      return UNUM_ROUND_FLOOR;
    case NumberFormatter::Rounding::Ceiling:
      return UNUM_ROUND_CEILING;
    case NumberFormatter::Rounding::HalfEven:
      break;
  }
  return UNUM_ROUND_HALFEVEN;
}

// The locale's currency; for a language alone ("fr") that of its likeliest region.
std::string lookUpCurrencyOfLocale(const std::string& locale) {
  UChar code[4] = {};
  UErrorCode status = U_ZERO_ERROR;
  ucurr_forLocale(locale.c_str(), code, 4, &status);
  if (U_FAILURE(status) || code[0] == 0) {
    char likely[ULOC_FULLNAME_CAPACITY] = {};
    status = U_ZERO_ERROR;
    uloc_addLikelySubtags(locale.c_str(), likely, sizeof likely, &status);
    if (U_SUCCESS(status)) {
      status = U_ZERO_ERROR;
      ucurr_forLocale(likely, code, 4, &status);
    }
  }
  if (U_FAILURE(status) || code[0] == 0) return "USD";
  return toUtf8(icu::UnicodeString(code, 3));
}

// Screens make a formatter for each amount they show, and ICU's setting up of one costs far more
// than a formatting: what a locale and a set of settings make is kept for the process (a few
// dozen at most). ICU's formatters are immutable and safe to share between threads.
std::string currencyOfLocale(const std::string& locale) {
  static std::mutex mutex;
  static std::map<std::string, std::string> known;
  std::lock_guard lock(mutex);
  auto it = known.find(locale);
  if (it == known.end()) it = known.emplace(locale, lookUpCurrencyOfLocale(locale)).first;
  return it->second;
}

// A currency's own fraction digits (2 for dollars, 0 for yen), looked up once a currency: ICU
// reads them from its resources at each call, and a screen makes a formatter for each amount.
int currencyFractionDigits(const std::string& currencyCode) {
  static std::mutex mutex;
  static std::map<std::string, int> known;
  std::lock_guard lock(mutex);
  auto it = known.find(currencyCode);
  if (it == known.end()) {
    icu::UnicodeString code = icu::UnicodeString::fromUTF8(currencyCode);
    UErrorCode status = U_ZERO_ERROR;
    const int digits = ucurr_getDefaultFractionDigits(code.getTerminatedBuffer(), &status);
    it = known.emplace(currencyCode, U_SUCCESS(status) ? digits : 2).first;
  }
  return it->second;
}

using SharedFormatter = std::shared_ptr<const icu::number::LocalizedNumberFormatter>;

SharedFormatter sharedFormatter(const std::string& key,
                                const std::function<icu::number::LocalizedNumberFormatter()>& make) {
  static std::mutex mutex;
  static std::map<std::string, SharedFormatter> known;
  std::lock_guard lock(mutex);
  auto it = known.find(key);
  if (it == known.end())
    it = known.emplace(key, std::make_shared<const icu::number::LocalizedNumberFormatter>(make())).first;
  return it->second;
}

// A number as en_US writes it: the sign, the prefix ("$" or nothing), the whole digits grouped
// by threes (with `grouping`), and the fraction digits after a point when there are any.
std::string englishNumber(bool negative, std::string_view prefix, std::string_view whole,
                          std::string_view fraction, bool grouping) {
  std::string text;
  text.reserve(whole.size() + whole.size() / 3 + fraction.size() + prefix.size() + 2);
  if (negative) text += '-';
  text += prefix;
  for (std::size_t i = 0; i < whole.size(); ++i) {
    if (grouping && i > 0 && (whole.size() - i) % 3 == 0) text += ',';
    text += whole[i];
  }
  if (!fraction.empty()) {
    text += '.';
    text += fraction;
  }
  return text;
}

// The digits of a finite, non-negative double rounded half to even at `maxFraction` fraction
// digits, as ICU rounds them: from the shortest decimal that reads back as the same double (ICU
// takes it whenever the rounding is close; elsewhere both round alike while the value has few
// enough digits, which the callers ensure). Fraction digits past `minFraction` that are zeros
// are dropped. Returns the whole digits and the fraction digits.
std::pair<std::string, std::string> roundedDigits(double magnitude, int minFraction, int maxFraction) {
  char buffer[40];
  const auto written =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
  const std::string_view shortest(buffer, static_cast<std::size_t>(written.ptr - buffer));
  const std::size_t e = shortest.find('e');
  std::string digits;
  for (char c : shortest.substr(0, e))
    if (c != '.') digits += c;
  std::string_view exponentText = shortest.substr(e + 1);
  if (!exponentText.empty() && exponentText.front() == '+') exponentText.remove_prefix(1);
  int exponent = 0;
  std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

  // The digits with `point` of them before the point, at least one.
  std::ptrdiff_t point = exponent + 1;
  if (point <= 0) {
    digits.insert(0, static_cast<std::size_t>(1 - point), '0');
    point = 1;
  }
  const auto cut = static_cast<std::size_t>(point + maxFraction);
  if (digits.size() < cut) digits.append(cut - digits.size(), '0');
  bool up = false;
  if (digits.size() > cut) {
    const bool beyondHalf = digits.find_first_not_of('0', cut + 1) != std::string::npos;
    const char first = digits[cut];
    up = first > '5' || (first == '5' && (beyondHalf || (digits[cut - 1] - '0') % 2 == 1));
    digits.resize(cut);
  }
  if (up) {
    std::size_t i = cut;
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0) {
      digits.insert(0, 1, '1');
      ++point;
    } else {
      ++digits[i - 1];
    }
  }
  std::string whole = digits.substr(0, static_cast<std::size_t>(point));
  const std::size_t firstDigit = std::min(whole.find_first_not_of('0'), whole.size() - 1);
  whole.erase(0, firstDigit);
  std::string fraction = digits.substr(static_cast<std::size_t>(point));
  while (fraction.size() > static_cast<std::size_t>(minFraction) && fraction.back() == '0')
    fraction.pop_back();
  return {std::move(whole), std::move(fraction)};
}

}  // namespace

std::string currentLocale() {
  std::lock_guard lock(localeMutex());
  if (pinnedLocale()) return *pinnedLocale();
  return localeFromEnvironment();
}

void setCurrentLocale(const std::string& icuLocaleName) {
  std::lock_guard lock(localeMutex());
  if (icuLocaleName.empty()) {
    pinnedLocale().reset();
  } else {
    pinnedLocale() = icuLocaleName;
  }
}

struct NumberFormatter::Impl {
  Style style = Style::Decimal;
  std::string locale;
  int minFraction = 0;
  int maxFraction = 3;
  bool grouping = true;
  Rounding rounding = Rounding::HalfEven;
  std::string currencyCode;
  mutable SharedFormatter formatter;

  // Fraction digits as the platform's formatter starts them: decimal 0...3, percent
  // 0...0, currency the currency's own (2 for dollars, 0 for yen).
  void resetFractionDigits() {
    if (style == Style::Percent) {
      minFraction = maxFraction = 0;
    } else if (style == Style::Decimal) {
      minFraction = 0;
      maxFraction = 3;
    } else {
      minFraction = maxFraction = currencyFractionDigits(currencyCode);
    }
  }

  const icu::number::LocalizedNumberFormatter& get() const {
    if (!formatter) {
      const std::string key = std::to_string(int(style)) + "|" + locale + "|" + std::to_string(minFraction) +
                              "|" + std::to_string(maxFraction) + "|" + (grouping ? "g" : "-") + "|" +
                              std::to_string(int(rounding)) + "|" + currencyCode;
      formatter = sharedFormatter(key, [this] { return make(); });
    }
    return *formatter;
  }

  icu::number::LocalizedNumberFormatter make() const {
    auto settings = icu::number::NumberFormatter::with()
                        .precision(icu::number::Precision::minMaxFraction(minFraction, maxFraction))
                        .roundingMode(icuRounding(rounding))
                        .grouping(grouping ? UNUM_GROUPING_AUTO : UNUM_GROUPING_OFF);
    UErrorCode status = U_ZERO_ERROR;
    if (style == Style::Currency) {
      icu::UnicodeString code = icu::UnicodeString::fromUTF8(currencyCode);
      icu::CurrencyUnit unit(code.getTerminatedBuffer(), status);
      if (U_FAILURE(status)) {
        status = U_ZERO_ERROR;
        unit = icu::CurrencyUnit(u"USD", status);
      }
      settings = settings.unit(unit);
    } else if (style == Style::Percent) {
      settings = settings.unit(icu::NoUnit::percent()).scale(icu::number::Scale::powerOfTen(2));
    }
    return settings.locale(icu::Locale(locale.c_str()));
  }

  // ICU sets up and runs a formatter for each amount, which costs far more than the digits
  // themselves: the game's own settings (en_US, dollars or plain decimals, half to even, a few
  // fraction digits) are written here instead, to the byte as ICU writes them, and every other
  // one goes through ICU.
  bool hasShortPath() const {
    return locale == "en_US" && rounding == Rounding::HalfEven && maxFraction <= 6 &&
           (style == Style::Decimal || (style == Style::Currency && currencyCode == "USD"));
  }
  std::string_view prefix() const { return style == Style::Currency ? "$" : ""; }

  std::optional<std::string> shortFormat(double value) const {
    // Below this the shortest decimal and the double round alike at any of the fraction digits.
    constexpr double kExactBelow = 1e14;
    if (!hasShortPath() || !(std::fabs(value) * std::pow(10.0, maxFraction) < kExactBelow))
      return std::nullopt;
    const auto [whole, fraction] = roundedDigits(std::fabs(value), minFraction, maxFraction);
    return englishNumber(std::signbit(value), prefix(), whole, fraction, grouping);
  }

  std::optional<std::string> shortFormat(std::int64_t value) const {
    if (!hasShortPath()) return std::nullopt;
    const std::uint64_t magnitude =
        value < 0 ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, magnitude);
    return englishNumber(value < 0, prefix(),
                         std::string_view(digits, static_cast<std::size_t>(written.ptr - digits)),
                         std::string(static_cast<std::size_t>(minFraction), '0'), grouping);
  }

  template <class F>
  std::string run(F&& format) const {
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString text = format(get(), status).toString(status);
    return U_SUCCESS(status) ? toUtf8(text) : std::string();
  }
};

NumberFormatter::NumberFormatter(Style style, std::string locale) : impl_(std::make_unique<Impl>()) {
  impl_->style = style;
  impl_->locale = std::move(locale);
  impl_->currencyCode = currencyOfLocale(impl_->locale);
  impl_->resetFractionDigits();
}

NumberFormatter::~NumberFormatter() = default;

NumberFormatter::NumberFormatter(const NumberFormatter& other)
    : impl_(std::make_unique<Impl>(*other.impl_)) {}

NumberFormatter& NumberFormatter::operator=(const NumberFormatter& other) {
  if (this != &other) *impl_ = *other.impl_;
  return *this;
}

// Moving one bound past the other takes the other along, as on the platform.
void NumberFormatter::setMinimumFractionDigits(int digits) {
  impl_->minFraction = std::clamp(digits, 0, 100);
  impl_->maxFraction = std::max(impl_->maxFraction, impl_->minFraction);
  impl_->formatter.reset();
}

void NumberFormatter::setMaximumFractionDigits(int digits) {
  impl_->maxFraction = std::clamp(digits, 0, 100);
  impl_->minFraction = std::min(impl_->minFraction, impl_->maxFraction);
  impl_->formatter.reset();
}

void NumberFormatter::setUsesGroupingSeparator(bool grouping) {
  impl_->grouping = grouping;
  impl_->formatter.reset();
}

void NumberFormatter::setRounding(Rounding rounding) {
  impl_->rounding = rounding;
  impl_->formatter.reset();
}

void NumberFormatter::setCurrencyCode(const std::string& isoCode) {
  impl_->currencyCode = isoCode.size() == 3 ? isoCode : currencyOfLocale(impl_->locale);
  impl_->resetFractionDigits();  // a currency brings its own digits
  impl_->formatter.reset();
}

std::string NumberFormatter::format(double value) const {
  if (!isFinite(value)) return "";
  if (std::optional<std::string> text = impl_->shortFormat(value)) return std::move(*text);
  return formatWithIcu(value);
}

std::string NumberFormatter::format(std::int64_t value) const {
  if (std::optional<std::string> text = impl_->shortFormat(value)) return std::move(*text);
  return formatWithIcu(value);
}

std::string NumberFormatter::formatWithIcu(double value) const {
  if (!isFinite(value)) return "";
  return impl_->run([&](const auto& f, UErrorCode& status) { return f.formatDouble(value, status); });
}

std::string NumberFormatter::formatWithIcu(std::int64_t value) const {
  return impl_->run([&](const auto& f, UErrorCode& status) { return f.formatInt(value, status); });
}

std::string currencySymbol(const std::string& locale) {
  const icu::UnicodeString code = icu::UnicodeString::fromUTF8(currencyOfLocale(locale));
  UBool isChoiceFormat = false;
  std::int32_t length = 0;
  UErrorCode status = U_ZERO_ERROR;
  const UChar* symbol = ucurr_getName(icu::UnicodeString(code).getTerminatedBuffer(), locale.c_str(),
                                      UCURR_SYMBOL_NAME, &isChoiceFormat, &length, &status);
  if (U_FAILURE(status) || symbol == nullptr) return toUtf8(code);
  return toUtf8(icu::UnicodeString(symbol, length));
}

std::string formatDate(double unixSeconds, const std::string& pattern, const std::string& timeZone) {
  if (!isFinite(unixSeconds)) return "";
  UErrorCode status = U_ZERO_ERROR;
  icu::SimpleDateFormat format(icu::UnicodeString::fromUTF8(pattern), icu::Locale(currentLocale().c_str()),
                               status);
  if (U_FAILURE(status)) return "";
  format.adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(timeZone)));
  icu::UnicodeString text;
  format.format(unixSeconds * 1000.0, text);
  return toUtf8(text);
}

std::optional<double> parseLocalizedNumber(std::string_view text, const std::string& locale) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::NumberFormat> format(
      icu::NumberFormat::createInstance(icu::Locale(locale.c_str()), status));
  if (U_FAILURE(status) || !format) return std::nullopt;
  // Strict: grouping separators only where the locale puts them, so "1,5" is no number in en_US;
  // and no exponent, which no one types for an amount.
  format->setLenient(false);
  if (auto* decimal = dynamic_cast<icu::DecimalFormat*>(format.get()))
    decimal->setAttribute(UNUM_PARSE_NO_EXPONENT, 1, status);
  const icu::UnicodeString typed =
      icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
  icu::Formattable number;
  icu::ParsePosition position(0);
  format->parse(typed, number, position);
  if (position.getErrorIndex() >= 0 || position.getIndex() != typed.length()) return std::nullopt;
  const double value = number.getDouble(status);
  if (U_FAILURE(status) || !isFinite(value)) return std::nullopt;
  return value;
}

std::string percentEncode(std::string_view text, std::string_view allowed) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    const bool plain = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') ||
                       (u < 0x80 && allowed.find(c) != std::string_view::npos);
    if (plain) {
      out.push_back(c);
    } else {
      out.push_back('%');
      out.push_back(kHex[u >> 4]);
      out.push_back(kHex[u & 0xF]);
    }
  }
  return out;
}

}  // namespace lumora
