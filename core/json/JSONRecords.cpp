/*
 * Converts between fixed-size arrays of numbers and JSON nodes, in either of two shapes: an object
 * with one named member per component, or an array with the components by position. The public
 * functions mostly pick a list of names and hand over to two templates, Write and Read, which
 * reach each component through the same lookup. Writers change the node they are given and return
 * it, while readers start from a fallback record. The ToNode functions first make an empty
 * container, whose shape comes from settings on JSONNode, and then run the matching writer on it.
 */
#include "core/json/JSONRecords.h"

#include <span>

namespace zorva::json {
namespace {

using NameList = std::span<const std::string_view>;

// The order matters: a name's index here is also the component's index in the record and in the
// array form.
constexpr Names<4> Axes{"x", "y", "z", "w"};
constexpr Names<4> Channels{"r", "g", "b", "a"};
constexpr Names<4> RectParts{"x", "y", "width", "height"};
constexpr Names<4> Sides{"left", "right", "top", "bottom"};

bool IsContainer(const JSONNode& node) {
    return node.IsObject() || node.IsArray();
}

// The names are touched only for an object, so a caller that has made sure of an array may pass an
// empty list.
JSONNode Component(const JSONNode& node, NameList names, size_t index) {
    return node.IsObject() ? node[names[index]] : node[static_cast<int>(index)];
}

// A node that is no container comes back untouched. The setters act on the node that the lookup
// returns, so the values reach the container through that handle.
template <class T, size_t N>
JSONNode Write(const JSONNode& node, const std::array<T, N>& record, NameList names) {
    if (!IsContainer(node)) return node;
    node.SetInline(true);
    for (size_t i = 0; i < N; ++i) {
        if constexpr (std::floating_point<T>) {
            Component(node, names, i).SetFloat(record[i]);
        } else {
            Component(node, names, i).SetInt(record[i]);
        }
    }
    return node;
}

/// `record` with its first `count` components taken from the node.
template <class T, size_t N>
std::array<T, N> Read(const JSONNode& node, std::array<T, N> record, NameList names, size_t count = N) {
    // The fallback survives only here. In a container, each of the first `count` components is
    // overwritten, even one that is missing.
    if (!IsContainer(node)) return record;
    for (size_t i = 0; i < count; ++i) {
        const JSONNode component = Component(node, names, i);
        record[i] = std::floating_point<T> ? static_cast<T>(component.AsFloat()) : static_cast<T>(component.AsInt());
    }
    return record;
}

// Three components are enough for a color: the array [1, 0.5, 0] has a count of 3, so only those
// are read and alpha stays `defaultAlpha`. The fallback's own alpha is used only when the node is
// no container.
template <class T>
std::array<T, 4> ReadChannels(const JSONNode& node, const std::array<T, 4>& fallback, T defaultAlpha) {
    if (!IsContainer(node)) return fallback;
    const bool hasAlpha = node.IsObject() ? node.HasKey("a") : node.Count() > 3;
    return Read(node, std::array<T, 4>{0, 0, 0, defaultAlpha}, Channels, hasAlpha ? 4 : 3);
}

JSONNode NewContainer(JSONContainerType type) {
    return type == JSONContainerType::Array ? JSONNode(JSONArray()) : JSONObject();
}

}  // namespace

JSONNode WriteVector2(const JSONNode& node, const Floats<2>& vector, const Names<2>& names) {
    return Write(node, vector, names);
}

JSONNode WriteVector3(const JSONNode& node, const Floats<3>& vector, const Names<3>& names) {
    return Write(node, vector, names);
}

JSONNode WriteVector4(const JSONNode& node, const Floats<4>& vector) {
    return Write(node, vector, Axes);
}

JSONNode WriteQuaternion(const JSONNode& node, const Floats<4>& rotation) {
    return Write(node, rotation, Axes);
}

JSONNode WriteColor(const JSONNode& node, const Floats<4>& color) {
    return Write(node, color, Channels);
}

JSONNode WriteColor32(const JSONNode& node, const ColorBytes& color) {
    return Write(node, color, Channels);
}

JSONNode WriteRect(const JSONNode& node, const Floats<4>& rect) {
    return Write(node, rect, RectParts);
}

JSONNode WriteRectOffset(const JSONNode& node, const Offsets& offsets) {
    return Write(node, offsets, Sides);
}

// Arrays only, since the empty name list has nothing to index for an object.
JSONNode WriteMatrix(const JSONNode& node, const Floats<16>& matrix) {
    return node.IsArray() ? Write(node, matrix, {}) : node;
}

// Axes has four names, but the record's size sets the count, so only x and y are read.
Floats<2> ReadVector2(const JSONNode& node, const Floats<2>& fallback) {
    return Read(node, fallback, Axes);
}

Floats<3> ReadVector3(const JSONNode& node, const Floats<3>& fallback) {
    return Read(node, fallback, Axes);
}

// Custom names have no meaning for an array, so anything but an object gives zeros.
Floats<2> ReadVector2(const JSONNode& node, std::string_view xName, std::string_view yName) {
    return node.IsObject() ? Read(node, Floats<2>{}, Names<2>{xName, yName}) : Floats<2>{};
}

Floats<3> ReadVector3(const JSONNode& node, std::string_view xName, std::string_view yName, std::string_view zName) {
    return node.IsObject() ? Read(node, Floats<3>{}, Names<3>{xName, yName, zName}) : Floats<3>{};
}

Floats<4> ReadVector4(const JSONNode& node, const Floats<4>& fallback) {
    return Read(node, fallback, Axes);
}

Floats<4> ReadQuaternion(const JSONNode& node, const Floats<4>& fallback) {
    return Read(node, fallback, Axes);
}

Floats<4> ReadColor(const JSONNode& node, const Floats<4>& fallback) {
    return ReadChannels(node, fallback, JSONNode::ColorDefaultAlpha);
}

ColorBytes ReadColor32(const JSONNode& node, const ColorBytes& fallback) {
    return ReadChannels(node, fallback, JSONNode::Color32DefaultAlpha);
}

Floats<4> ReadRect(const JSONNode& node, const Floats<4>& fallback) {
    return Read(node, fallback, RectParts);
}

Offsets ReadRectOffset(const JSONNode& node, const Offsets& fallback) {
    return Read(node, fallback, Sides);
}

Floats<16> ReadMatrix(const JSONNode& node, const Floats<16>& fallback) {
    return node.IsArray() ? Read(node, fallback, {}) : fallback;
}

JSONNode VectorToNode(const Floats<2>& vector) {
    return WriteVector2(NewContainer(JSONNode::VectorContainerType), vector);
}

JSONNode VectorToNode(const Floats<3>& vector) {
    return WriteVector3(NewContainer(JSONNode::VectorContainerType), vector);
}

JSONNode VectorToNode(const Floats<4>& vector) {
    return WriteVector4(NewContainer(JSONNode::VectorContainerType), vector);
}

JSONNode QuaternionToNode(const Floats<4>& rotation) {
    return WriteQuaternion(NewContainer(JSONNode::QuaternionContainerType), rotation);
}

JSONNode ColorToNode(const Floats<4>& color) {
    return WriteColor(NewContainer(JSONNode::ColorContainerType), color);
}

JSONNode ColorToNode(const ColorBytes& color) {
    return WriteColor32(NewContainer(JSONNode::ColorContainerType), color);
}

JSONNode RectToNode(const Floats<4>& rect) {
    return WriteRect(NewContainer(JSONNode::RectContainerType), rect);
}

// Shares the container setting of the float overload, but writes integers under the names of the
// sides.
JSONNode RectToNode(const Offsets& offsets) {
    return WriteRectOffset(NewContainer(JSONNode::RectContainerType), offsets);
}

}  // namespace zorva::json
