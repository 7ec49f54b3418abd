#pragma once

#include <string>

#include "engine/scene/Routine.h"
#include "ui/widgets/graphics/TextEx.h"

namespace zorva::ui {

/// Reveals a plain text on the TextEx of its object at an even pace, on the scaled clock.
class TypewriterEffect : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<TypewriterEffect>& type);

    /// Starts over, and drops the call of the text before. `speed` is seconds per character; 0 keeps the last one.
    void SetText(std::string text, float speed, LuaFunctionPtr call);
    /// Reveals the text, waits `finishCallDelay` and calls the script.
    engine::Routine TypeText(std::u16string text);
    /// Shows the whole text, and drops the call.
    void SkipTypeText();

    float finishCallDelay = 3;

private:
    void Show(std::string text);

    float mDefaultSpeed = 0.05f;
    Handle<TextEx> mTextEx;
    std::string mFinalText;
    LuaFunctionPtr _call;
};

}  // namespace zorva::ui
