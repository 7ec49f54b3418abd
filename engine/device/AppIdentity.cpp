/*
 * Supplies the app's identifier and version from "App.json", where the defaults of the base type
 * stand for whatever the file leaves out. The one copy is an engine service that reads the file in
 * its constructor, so the package folder must be set before the first call of Current().
 */
#include "engine/device/AppIdentity.h"

#include "base/Numbers.h"
#include "base/TypeBuilder.h"
#include "core/files/File.h"
#include "engine/Engine.h"
#include "engine/assets/StrictJson.h"
#include "engine/device/Application.h"

namespace zorva::engine {
namespace {

struct InstalledIdentity : AppIdentity {
    InstalledIdentity() {
        const std::string path = Application::GetDataPath() + "/App.json";
        if (File::Exists(path)) Within(path, [&] { Read(ParseStrictJson(File::ReadAllText(path))); });
    }

    void Read(const JSONNode& file) {
        ExpectObject(file, {"identifier", "version", "versionCode"});
        // Each member is optional: a file that holds only a version of "2.1.0" leaves versionCode
        // at 1.
        if (file.HasKey("identifier")) identifier = ExpectText(file["identifier"]);
        if (file.HasKey("version")) version = ExpectText(file["version"]);
        if (file.HasKey("versionCode")) versionCode = RoundToInt32(ExpectNumber(file["versionCode"]));
    }
};

}  // namespace

void AppIdentity::Describe(TypeBuilder<AppIdentity>& type) {
    type.StaticProperty("identifier", [] { return Current().identifier; })
        .StaticProperty("version", [] { return Current().version; })
        .StaticProperty("versionCode", [] { return Current().versionCode; });
}

const AppIdentity& AppIdentity::Current() {
    return Engine::Get<InstalledIdentity>();
}

}  // namespace zorva::engine
