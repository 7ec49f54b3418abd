#pragma once

#include <array>

#include "core/json/JSONNode.h"

// Small records of numbers: vectors, colours, rectangles. An object holds a record's components under their names and
// an array by position; writing makes the container inline. Reading a missing component adds it with 0, and reading a
// node of any other kind gives the fallback.
namespace zorva::json {

template <size_t N>
using Floats = std::array<float, N>;
using ColorBytes = std::array<uint8_t, 4>;
using Offsets = std::array<int32_t, 4>;

template <size_t N>
using Names = std::array<std::string_view, N>;

JSONNode WriteVector2(const JSONNode& node, const Floats<2>& vector, const Names<2>& names = {"x", "y"});
JSONNode WriteVector3(const JSONNode& node, const Floats<3>& vector, const Names<3>& names = {"x", "y", "z"});
JSONNode WriteVector4(const JSONNode& node, const Floats<4>& vector);
JSONNode WriteQuaternion(const JSONNode& node, const Floats<4>& rotation);
JSONNode WriteColor(const JSONNode& node, const Floats<4>& color);
JSONNode WriteColor32(const JSONNode& node, const ColorBytes& color);
JSONNode WriteRect(const JSONNode& node, const Floats<4>& rect);
JSONNode WriteRectOffset(const JSONNode& node, const Offsets& offsets);
/// Arrays only.
JSONNode WriteMatrix(const JSONNode& node, const Floats<16>& matrix);

Floats<2> ReadVector2(const JSONNode& node, const Floats<2>& fallback = {});
Floats<3> ReadVector3(const JSONNode& node, const Floats<3>& fallback = {});
// With names of the caller's: objects only.
Floats<2> ReadVector2(const JSONNode& node, std::string_view xName, std::string_view yName);
Floats<3> ReadVector3(const JSONNode& node, std::string_view xName, std::string_view yName, std::string_view zName);
Floats<4> ReadVector4(const JSONNode& node, const Floats<4>& fallback = {});
Floats<4> ReadQuaternion(const JSONNode& node, const Floats<4>& fallback = {});
// A missing alpha is not added; it reads as `ColorDefaultAlpha` or `Color32DefaultAlpha`.
Floats<4> ReadColor(const JSONNode& node, const Floats<4>& fallback = {});
ColorBytes ReadColor32(const JSONNode& node, const ColorBytes& fallback = {});
Floats<4> ReadRect(const JSONNode& node, const Floats<4>& fallback = {});
Offsets ReadRectOffset(const JSONNode& node, const Offsets& fallback = {});
/// Arrays only.
Floats<16> ReadMatrix(const JSONNode& node, const Floats<16>& fallback = {});

// New nodes, of the container kind that the matching setting of `JSONNode` names.
JSONNode VectorToNode(const Floats<2>& vector);
JSONNode VectorToNode(const Floats<3>& vector);
JSONNode VectorToNode(const Floats<4>& vector);
JSONNode QuaternionToNode(const Floats<4>& rotation);
JSONNode ColorToNode(const Floats<4>& color);
JSONNode ColorToNode(const ColorBytes& color);
JSONNode RectToNode(const Floats<4>& rect);
JSONNode RectToNode(const Offsets& offsets);

}  // namespace zorva::json
