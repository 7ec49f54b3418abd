#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// What the programs' command lines share.
namespace zorva {

/// Takes a whole number from `least` to `most`, blanks around it allowed, and says which of the two a text is not:
/// "\"many\" is not a whole number of MiB", or "Value 63 not in range 64 to 65536". It leaves the number written
/// plainly for the conversion that follows, so an option takes it with `transform` rather than `check`.
CLI::Validator WholeNumberIn(int64_t least, int64_t most, const std::string& unit);

/// Runs a program and gives its exit code. An exception that escapes it ends the program with EXIT_FAILURE, its
/// message printed on the error stream after the program's name: "zorva-pack: …".
int RunReportingErrors(std::string_view program, const std::function<int()>& run);

/// The command line of a program that writes a generated reference, `make()`: to the standard output, with `--write
/// FILE` to that file, and with `--check FILE` it compares it with the committed file and fails, naming the first line
/// that differs, the `source` that it is made from and the build `target` that writes it anew.
int RunReferenceWriter(int argc, char** argv, std::string_view program, const std::string& description,
                       std::string_view source, std::string_view target, const std::function<std::string()>& make);

}  // namespace zorva
