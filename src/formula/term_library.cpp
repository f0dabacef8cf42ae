#include "formula/term_library.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <numbers>

namespace formula {
namespace {

using Args = std::span<const double>;

// Whole numbers beyond this are no longer exact in a double.
constexpr double LARGEST_EXACT_WHOLE = 9007199254740992.0;

// The argument as a whole number; functions of whole numbers refuse fractions, infinities and NaN.
double whole(double value) {
  if (!std::isfinite(value) || value != std::trunc(value) || std::fabs(value) > LARGEST_EXACT_WHOLE) {
    throw OutsideDomain{};
  }
  return value;
}

double not_negative_whole(double value) {
  if (whole(value) < 0) throw OutsideDomain{};
  return value;
}

void require(bool condition) {
  if (!condition) throw OutsideDomain{};
}

// A non-positive whole number, where gamma has its poles.
bool is_pole(double x) { return x <= 0 && x == std::trunc(x); }

double log_of(Args a) {
  require(!(a[0] <= 0));
  if (a.size() == 1) return std::log(a[0]);
  require(!(a[1] <= 0));
  require(a[1] != 1);  // every logarithm to the base 1 would divide by zero
  return std::log(a[0]) / std::log(a[1]);
}

double pow_of(Args a) {
  const double x = a[0], y = a[1];
  require(!(x == 0 && y < 0));
  require(!(x < 0 && std::isfinite(x) && std::isfinite(y) && y != std::trunc(y)));
  return std::pow(x, y);
}

double gcd_of(Args a) {
  long long result = 0;
  for (const double value : a) result = std::gcd(result, static_cast<long long>(std::fabs(whole(value))));
  return static_cast<double>(result);
}

double lcm_of(Args a) {
  double result = 1;
  for (const double value : a) {
    const double n = std::fabs(whole(value));
    if (n == 0) return 0;
    const double divisor = gcd_of(std::array{result, n});
    result = result / divisor * n;
    if (result > LARGEST_EXACT_WHOLE) throw OutsideDomain{};
  }
  return result;
}

// Counting functions are computed in whole numbers, so that a task asking for comb(56, 23) gets
// 3167295784216200 and not the nearest double of a floating-point product.
using Whole = std::uint64_t;
constexpr Whole EXACT_LIMIT = Whole{1} << 53;  // results must stay below

Whole as_count(double value) { return static_cast<Whole>(not_negative_whole(value)); }

Whole times(Whole a, Whole b) {
  Whole product = 0;
  if (__builtin_mul_overflow(a, b, &product) || product >= EXACT_LIMIT) throw TooLargeToBeExact{};
  return product;
}

// n × (n − 1) × … × (n − k + 1); each factor is at least 2 until the last, so the limit ends it within 54 steps.
Whole falling_product(Whole n, Whole k) {
  Whole result = 1;
  for (Whole i = 0; i < k; ++i) result = times(result, n - i);
  return result;
}

double comb_of(Args a) {
  const Whole n = as_count(a[0]), k = as_count(a[1]);
  if (k > n) return 0;
  // C(n, i + 1) = C(n, i) × (n − i) / (i + 1), divided before multiplying so that no step overflows: the
  // quotient is whole, so (i + 1) / gcd(C(n, i), i + 1) divides n − i. C(n, i) rises with i up to m =
  // min(k, n − k), and C(n, m) is at least 2^m, so a result past the limit is found within 54 steps.
  Whole result = 1;
  for (Whole i = 0; i < std::min(k, n - k); ++i) {
    const Whole divisor = i + 1;
    const Whole common = std::gcd(result, divisor);
    result = times(result / common, (n - i) / (divisor / common));
  }
  return static_cast<double>(result);
}

double perm_of(Args a) {
  const Whole n = as_count(a[0]);
  const Whole k = a.size() == 1 ? n : as_count(a[1]);
  return k > n ? 0 : static_cast<double>(falling_product(n, k));
}

double isqrt_of(Args a) {
  const double n = not_negative_whole(a[0]);
  double root = std::floor(std::sqrt(n));
  while (root * root > n) --root;
  while ((root + 1) * (root + 1) <= n) ++root;
  return root;
}

constexpr LibraryName constant(std::string_view name, double value) { return {name, nullptr, value, 0, 0}; }

constexpr LibraryName function(std::string_view name, int min_arguments, int max_arguments, Function f) {
  return {name, f, 0, min_arguments, max_arguments};
}

// Functions of one and of two numbers, each a lambda with its domain check.
template <auto F>
constexpr LibraryName unary(std::string_view name) {
  return function(name, 1, 1, [](Args a) -> double { return F(a[0]); });
}

template <auto F>
constexpr LibraryName binary(std::string_view name) {
  return function(name, 2, 2, [](Args a) -> double { return F(a[0], a[1]); });
}

double hypot_of(Args a) {
  double result = 0;
  for (const double value : a) result = std::hypot(result, value);
  return result;
}

double ulp_of(double x) {
  if (!std::isfinite(x)) return std::fabs(x);
  return std::nextafter(std::fabs(x), HUGE_VAL) - std::fabs(x);
}

// Sorted by name, for the lookup.
const std::array LIBRARY{
    unary<[](double x) { require(!(std::fabs(x) > 1)); return std::acos(x); }>("acos"),
    unary<[](double x) { require(!(x < 1)); return std::acosh(x); }>("acosh"),
    unary<[](double x) { require(!(std::fabs(x) > 1)); return std::asin(x); }>("asin"),
    unary<[](double x) { return std::asinh(x); }>("asinh"),
    unary<[](double x) { return std::atan(x); }>("atan"),
    binary<[](double y, double x) { return std::atan2(y, x); }>("atan2"),
    unary<[](double x) { require(!(std::fabs(x) >= 1)); return std::atanh(x); }>("atanh"),
    unary<[](double x) { return std::cbrt(x); }>("cbrt"),
    unary<[](double x) { require(std::isfinite(x)); return std::ceil(x); }>("ceil"),
    function("comb", 2, 2, comb_of),
    binary<[](double x, double y) { return std::copysign(x, y); }>("copysign"),
    unary<[](double x) { return std::cos(x); }>("cos"),
    unary<[](double x) { return std::cosh(x); }>("cosh"),
    unary<[](double x) { return x * 180.0 / std::numbers::pi; }>("degrees"),
    constant("e", std::numbers::e),
    unary<[](double x) { return std::erf(x); }>("erf"),
    unary<[](double x) { return std::erfc(x); }>("erfc"),
    unary<[](double x) { return std::exp(x); }>("exp"),
    unary<[](double x) { return std::exp2(x); }>("exp2"),
    unary<[](double x) { return std::expm1(x); }>("expm1"),
    unary<[](double x) { return std::fabs(x); }>("fabs"),
    unary<[](double x) { return static_cast<double>(falling_product(as_count(x), as_count(x))); }>("factorial"),
    unary<[](double x) { require(std::isfinite(x)); return std::floor(x); }>("floor"),
    binary<[](double x, double y) { require(y != 0 && !std::isinf(x)); return std::fmod(x, y); }>("fmod"),
    unary<[](double x) { require(!is_pole(x)); return std::tgamma(x); }>("gamma"),
    function("gcd", 0, ANY_COUNT, gcd_of),
    function("hypot", 0, ANY_COUNT, hypot_of),
    constant("inf", HUGE_VAL),
    unary<[](double x) { return std::isfinite(x) ? 1.0 : 0.0; }>("isfinite"),
    unary<[](double x) { return std::isinf(x) ? 1.0 : 0.0; }>("isinf"),
    unary<[](double x) { return std::isnan(x) ? 1.0 : 0.0; }>("isnan"),
    function("isqrt", 1, 1, isqrt_of),
    function("lcm", 0, ANY_COUNT, lcm_of),
    binary<[](double x, double i) {
      return std::ldexp(x, static_cast<int>(std::clamp(whole(i), -100000.0, 100000.0)));
    }>("ldexp"),
    unary<[](double x) { require(!is_pole(x)); return std::lgamma(x); }>("lgamma"),
    function("log", 1, 2, log_of),
    unary<[](double x) { require(!(x <= 0)); return std::log10(x); }>("log10"),
    unary<[](double x) { require(!(x <= -1)); return std::log1p(x); }>("log1p"),
    unary<[](double x) { require(!(x <= 0)); return std::log2(x); }>("log2"),
    constant("nan", std::numeric_limits<double>::quiet_NaN()),
    binary<[](double x, double y) { return std::nextafter(x, y); }>("nextafter"),
    function("perm", 1, 2, perm_of),
    constant("pi", std::numbers::pi),
    function("pow", 2, 2, pow_of),
    unary<[](double x) { return x * std::numbers::pi / 180.0; }>("radians"),
    binary<[](double x, double y) { require(y != 0 && !std::isinf(x)); return std::remainder(x, y); }>("remainder"),
    unary<[](double x) { return std::sin(x); }>("sin"),
    unary<[](double x) { return std::sinh(x); }>("sinh"),
    unary<[](double x) { require(!(x < 0)); return std::sqrt(x); }>("sqrt"),
    unary<[](double x) { return std::tan(x); }>("tan"),
    unary<[](double x) { return std::tanh(x); }>("tanh"),
    constant("tau", 2 * std::numbers::pi),
    unary<[](double x) { require(std::isfinite(x)); return std::trunc(x); }>("trunc"),
    unary<ulp_of>("ulp"),
};

}  // namespace

std::span<const LibraryName> allowed_names() { return LIBRARY; }

const LibraryName* find_library_name(std::string_view name) {
  const auto found = std::lower_bound(LIBRARY.begin(), LIBRARY.end(), name,
                                      [](const LibraryName& entry, std::string_view key) { return entry.name < key; });
  return found != LIBRARY.end() && found->name == name ? &*found : nullptr;
}

}  // namespace formula
