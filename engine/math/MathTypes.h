#pragma once

namespace zorva::engine {

/// Registers the vectors, colours, boxes and curves, and the tables "Engine.Math" and "Engine.Random".
void RegisterMathTypes();

}  // namespace zorva::engine
