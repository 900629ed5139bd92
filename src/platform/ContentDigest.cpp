#include "ContentDigest.h"

#include <random>

namespace ae {

namespace {

constexpr std::uint64_t kPrime = (std::uint64_t{1} << 61) - 1;

__extension__ using Product = unsigned __int128;

// a * b modulo the prime, for a and b below it: as 2^61 is 1 modulo 2^61 - 1, the bits from 61 up fold onto
// the low ones.
std::uint64_t timesModPrime(std::uint64_t a, std::uint64_t b) {
    const Product product = static_cast<Product>(a) * b;
    std::uint64_t folded =
        static_cast<std::uint64_t>(product & kPrime) + static_cast<std::uint64_t>(product >> 61);
    folded = (folded & kPrime) + (folded >> 61);
    return folded >= kPrime ? folded - kPrime : folded;
}

std::uint64_t plusModPrime(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t sum = a + b;
    return sum >= kPrime ? sum - kPrime : sum;
}

std::uint64_t powerModPrime(std::uint64_t base, std::uint64_t exponent) {
    std::uint64_t power = 1;
    for (; exponent != 0; exponent >>= 1) {
        if ((exponent & 1) != 0) {
            power = timesModPrime(power, base);
        }
        base = timesModPrime(base, base);
    }
    return power;
}

std::uint64_t thisProcessesPoint() {
    static const std::uint64_t point = [] {
        std::random_device entropy;
        const std::uint64_t bits = (std::uint64_t{entropy()} << 32) ^ entropy();
        return bits % kPrime;
    }();
    return point;
}

} // namespace

ContentDigester::ContentDigester() : point_(thisProcessesPoint()) {}

void ContentDigester::add(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
    // The run's own polynomial by Horner's rule from its last byte, then moved to where the run starts.
    std::uint64_t run = 0;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) {
        run = plusModPrime(timesModPrime(run, point_), *byte);
    }
    sum_ = plusModPrime(sum_, timesModPrime(run, powerModPrime(point_, offset)));
}

} // namespace ae
