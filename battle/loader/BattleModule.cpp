#include "battle/loader/BattleModule.h"

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include "base/Callback.h"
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

template <class Exchange>
std::optional<Value> ExchangedWithin(const Value& value, const Exchange& exchange, std::vector<const void*>& open) {
    if (value.IsCallback() || value.IsObject()) return exchange(value);
    if (!value.IsList() && !value.IsTable()) return std::nullopt;
    if (std::ranges::find(open, value.Identity()) != open.end()) return std::nullopt;
    open.push_back(value.Identity());
    std::optional<Value> copy;
    if (value.IsList()) {
        const List& list = *value.AsList();
        for (size_t i = 0; i < list.size(); ++i) {
            if (std::optional<Value> item = ExchangedWithin(list[i], exchange, open)) {
                if (!copy) copy = std::make_shared<List>(list);
                (*copy->AsList())[i] = std::move(*item);
            }
        }
    } else {
        const Table& table = *value.AsTable();
        for (const auto& [key, original] : table) {
            if (std::optional<Value> item = ExchangedWithin(original, exchange, open)) {
                if (!copy) copy = std::make_shared<Table>(table);
                copy->AsTable()->Set(key, std::move(*item));
            }
        }
    }
    open.pop_back();
    return copy;
}

/// The value with each object in it exchanged for what `exchange` gives, or none when nothing changes. A list or table
/// is copied only where something in it changes, and one met again inside itself stays as it is.
template <class Exchange>
std::optional<Value> Exchanged(const Value& value, const Exchange& exchange) {
    std::vector<const void*> open;
    return ExchangedWithin(value, exchange, open);
}

/// The client's copy of a JSON node that the module made; none for another object.
std::optional<Value> ClientObject(const Value& object, BattleLibrary& library) {
    const std::optional<JSONNode> node = library.ExportJSON(object);
    return node ? std::optional<Value>(ToValue(node->Clone())) : std::nullopt;
}

/// The module's object for one of the client's: a box that shares the JSON node, or a callback that calls this one;
/// none for another object.
std::optional<Value> ModuleObject(const Value& object, BattleLibrary& library);

/// A shared value is freed by the code that made it, so whatever the module returns is made again on this side.
Value CopyOut(const Value& value, BattleLibrary& library) {
    switch (value.GetKind()) {
        case Value::Kind::Bytes: return MakeBytes(*value.AsBytes());
        case Value::Kind::List: {
            const ListPtr copy = MakeList();
            copy->reserve(value.AsList()->size());
            for (const Value& item : *value.AsList()) copy->push_back(CopyOut(item, library));
            return copy;
        }
        case Value::Kind::Table: {
            const TablePtr copy = MakeTable();
            for (const auto& [key, item] : *value.AsTable()) copy->Set(CopyOut(key, library), CopyOut(item, library));
            return copy;
        }
        case Value::Kind::Callback:
        case Value::Kind::Object: {  // It returns no other objects.
            std::optional<Value> copy = ClientObject(value, library);
            if (!copy) Throw<CastError>("The battle module returned a {}", value.KindName());
            return std::move(*copy);
        }
        default: return value;
    }
}

/// A callback of the client's as the module calls it: it gets the client's own objects, and gives back the module's.
class ModuleCaller final : public Callable {
public:
    ModuleCaller(std::shared_ptr<Callable> target, BattleLibrary& library)
        : target(std::move(target)), library(library) {}

    Value Call(Arguments arguments) override {
        const auto toClient = [this](const Value& object) { return ClientObject(object, library); };
        List values;
        values.reserve(arguments.size());
        for (const Value* argument : arguments) values.push_back(Exchanged(*argument, toClient).value_or(*argument));
        const Value result = target->Call(AddressesOf(values));
        return Exchanged(result, [this](const Value& object) { return ModuleObject(object, library); })
            .value_or(result);
    }

private:
    std::shared_ptr<Callable> target;
    BattleLibrary& library;
};

std::optional<Value> ModuleObject(const Value& object, BattleLibrary& library) {
    if (object.IsCallback()) {
        return library.ImportCallback(std::make_shared<ModuleCaller>(SharedFrom(object.As<Callable>()), library));
    }
    if (const JSONNode* node = BoxedJSON(object)) return library.ImportJSON(*node);
    return std::nullopt;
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
            BattleLibrary& library = *mapping->library;
            const auto toModule = [&](const Value& object) { return ModuleObject(object, library); };
            std::vector<Value> exchanged;
            for (size_t i = 0; i < arguments.size(); ++i) {
                if (std::optional<Value> argument = Exchanged(arguments[i], toModule)) {
                    if (exchanged.empty()) exchanged.assign(arguments.begin(), arguments.end());
                    exchanged[i] = std::move(*argument);
                }
            }
            const Value result = inner->Invoke(name, exchanged.empty() ? arguments : exchanged);
            return name == "GetUpdateData" ? CopyOutViewCommands(result) : CopyOut(result, library);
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
