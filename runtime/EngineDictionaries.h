#pragma once

#include "core/collections/SerializableDictionary.h"
#include "engine/math/Color.h"
#include "engine/render/Light.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Transform.h"

// The stored dictionaries whose keys or values are the engine's.
namespace zorva {

using DictionaryKComponentVInt = SerializableDictionary<Handle<engine::Component>, int32_t>;
using DictionaryKStringVColor = SerializableDictionary<std::string, engine::Color>;
using DictionaryKStringVLight = SerializableDictionary<std::string, Handle<engine::Light>>;
using DictionaryKStringVTexture2D = SerializableDictionary<std::string, Handle<engine::Texture2D>>;
using DictionaryKTransVTrans = SerializableDictionary<Handle<engine::Transform>, Handle<engine::Transform>>;
using DictionaryKStringVDictionaryKStringVLight = SerializableDictionary<std::string, DictionaryKStringVLight>;
using DictionaryKStringVDictionaryKStringVTexture2D = SerializableDictionary<std::string, DictionaryKStringVTexture2D>;

}  // namespace zorva
