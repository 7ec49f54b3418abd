#include "battle/loader/BattleModule.h"

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/Convert.h"
#include "battle/module/BattleLibrary.h"
#include "core/json/JSONNode.h"

namespace zorva::battle {
namespace {

/// An anonymous file in memory, which nobody else can swap between the check and the load.
class MemoryFile {
public:
    MemoryFile() : descriptor(memfd_create("TDBattle", MFD_CLOEXEC)) {
        if (descriptor < 0) Fail();
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    ~MemoryFile() {
        // The loader knows an image by its path. Should one refuse to unload, its number must never name another.
        if (void* stuck = dlopen(Path().c_str(), RTLD_NOW | RTLD_NOLOAD)) {
            dlclose(stuck);
        } else {
            close(descriptor);
        }
    }

    void Write(ByteSpan bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = write(descriptor, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) Fail();
            if (written > 0) bytes = bytes.subspan(written);
        }
    }

    std::string Path() const { return fmt::format("/proc/self/fd/{}", descriptor); }

private:
    [[noreturn]] static void Fail() { Throw<IoError>("Cannot hold the battle module: {}", std::strerror(errno)); }

    int descriptor;
};

/// A shared value is freed by the code that made it, so whatever the module returns is made again on this side.
Value CopyOut(const Value& value) {
    switch (value.GetKind()) {
        case Value::Kind::Bytes: return MakeBytes(*value.AsBytes());
        case Value::Kind::List: {
            const ListPtr copy = MakeList();
            copy->reserve(value.AsList()->size());
            for (const Value& item : *value.AsList()) copy->push_back(CopyOut(item));
            return copy;
        }
        case Value::Kind::Table: {
            const TablePtr copy = MakeTable();
            for (const auto& [key, item] : *value.AsTable()) copy->Set(CopyOut(key), CopyOut(item));
            return copy;
        }
        case Value::Kind::Callback:
        case Value::Kind::Object: return ToValue(FromValue<JSONNode>(value).Clone());  // The only objects it returns.
        default: return value;
    }
}

/// The tables were made by the host and hold only numbers and texts, so only their list needs a copy.
Value CopyOutViewCommands(const Value& commands) {
    return commands.IsAbsent() ? nullptr : std::make_shared<List>(*commands.AsList());
}

}  // namespace

/// The members go in reverse order: the library, its code, the file.
struct BattleModule::Mapping {
    MemoryFile file;
    std::unique_ptr<void, int (*)(void*)> code{nullptr, &dlclose};
    std::unique_ptr<BattleLibrary> library;
};

class BattleModule::Entry final : public BattleEntry {
public:
    Entry(std::shared_ptr<Mapping> mapping, std::unique_ptr<BattleEntry> inner)
        : mapping(std::move(mapping)), inner(std::move(inner)) {}

    bool HasMethod(std::string_view name) const override { return inner->HasMethod(name); }

    Value Invoke(std::string_view name, std::span<const Value> arguments) override {
        const std::shared_ptr<Object> self = shared_from_this();  // An event's handler may drop the last other holder.
        std::string failure;
        try {
            const Value result = inner->Invoke(name, arguments);
            return name == "GetUpdateData" ? CopyOutViewCommands(result) : CopyOut(result);
        } catch (const std::exception& error) {
            failure = error.what();
        }
        throw Error(failure);
    }

private:
    std::shared_ptr<Mapping> mapping;
    std::unique_ptr<BattleEntry> inner;
};

BattleModule::BattleModule(ByteSpan image, BattleHost& host) : mapping(std::make_shared<Mapping>()) {
    if (!Contains(AsText(image), {BattleModuleStamp, sizeof BattleModuleStamp})) {
        Throw<FormatError>("The battle module lacks the stamp \"{}\"", BattleModuleStamp);
    }
    mapping->file.Write(image);
    mapping->code.reset(dlopen(mapping->file.Path().c_str(), RTLD_NOW | RTLD_LOCAL));
    void* open = mapping->code ? dlsym(mapping->code.get(), OpenBattleLibraryName) : nullptr;
    if (!open) Throw<IoError>("Cannot load the battle module: {}", dlerror());
    mapping->library.reset(reinterpret_cast<OpenBattleLibrary*>(open)(&host));
}

std::shared_ptr<BattleEntry> BattleModule::Instantiate(std::string_view typeName) const {
    std::unique_ptr<BattleEntry> inner = mapping->library->Instantiate(typeName);
    if (!inner) Throw<KeyError>("The battle module has no type {}", typeName);
    return std::make_shared<Entry>(mapping, std::move(inner));
}

}  // namespace zorva::battle
