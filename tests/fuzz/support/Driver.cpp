// Without libFuzzer, a fuzz target runs the inputs that it is given: files, or every file below a folder.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// Weak, so a target that defines no initializer still links; the address is then null, which main
// tests before calling.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

// A file that cannot be opened reads as empty, so the target still runs once, with size 0.
void Run(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(stream), {}};
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
    // Runs before the loop and gets pointers, so arguments it changes are the ones read below.
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    int count = 0;
    for (int index = 1; index < argc; ++index) {
        if (std::filesystem::is_directory(argv[index])) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(argv[index])) {
                if (entry.is_regular_file()) Run(entry.path()), ++count;
            }
        } else {
            Run(argv[index]), ++count;
        }
    }
    std::printf("%d inputs ran\n", count);
    // With no arguments or only empty folders the count stays 0 and the exit status is 1.
    return count > 0 ? 0 : 1;
}
