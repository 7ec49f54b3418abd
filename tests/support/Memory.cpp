/*
 * Reads the kernel's figures for this process and resets its peak before taking a start, so that
 * growth is measured from there.
 */
#include "tests/support/Memory.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>

namespace zorva::testing {
namespace {

size_t StatusBytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The number's parse skips the blanks before it and stops at the unit: "VmRSS:  2048 kB"
        // gives 2048 * 1024 = 2097152.
        if (line.starts_with(field)) return std::stoull(line.substr(field.size())) * 1024;
    }
    throw std::runtime_error("/proc/self/status lacks a field");
}

}  // namespace

size_t ResidentBytes() {
    return StatusBytes("VmRSS:");
}

PeakGrowth::PeakGrowth() {
    std::ofstream("/proc/self/clear_refs") << "5";  // Sets the peak to the present size.
    start = ResidentBytes();
}

size_t PeakGrowth::Bytes() const {
    highest = std::max(highest, StatusBytes("VmHWM:"));
    return highest > start ? highest - start : 0;
}

}  // namespace zorva::testing
