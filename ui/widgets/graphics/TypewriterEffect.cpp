/*
 * Shows ever longer beginnings of a text, one UTF-16 unit at a time, from a routine that SetText
 * starts and SkipTypeText stops.
 */
#include "ui/widgets/graphics/TypewriterEffect.h"

#include "base/TypeBuilder.h"

namespace zorva::ui {

void TypewriterEffect::SetText(std::string text, float speed, LuaFunctionPtr call) {
    StopAllRoutines();
    if (speed > 0) mDefaultSpeed = speed;
    mFinalText = std::move(text);
    _call = std::move(call);
    Show("");
    StartRoutine(TypeText(ToUtf16(mFinalText)));
}

// Takes the text by value, because the routine runs on after the caller's string is gone.
engine::Routine TypewriterEffect::TypeText(std::u16string text) {
    const float speed = mDefaultSpeed;
    for (size_t length = 1; length <= text.size(); ++length) {
        Show(ToUtf8(std::u16string_view(text).substr(0, length)));
        co_await engine::Wait::Seconds(speed);
    }
    // With the default speed and delay, "abc" is complete 0.1 seconds after its first character,
    // and the call comes about 3.05 seconds later.
    co_await engine::Wait::Seconds(finishCallDelay);
    // The copy keeps the function alive if the script calls SetText from inside it, which replaces
    // `_call`.
    if (const LuaFunctionPtr call = _call; call && call->IsAlive()) call->call();
}

void TypewriterEffect::SkipTypeText() {
    StopAllRoutines();
    Show(mFinalText);
}

void TypewriterEffect::Show(std::string text) {
    if (!mTextEx) mTextEx = GetComponent<TextEx>();
    mTextEx->SetText(std::move(text));
}

void TypewriterEffect::Describe(TypeBuilder<TypewriterEffect>& type) {
    using Self = TypewriterEffect;
    type.Base<Behaviour>()
        .Field("finishCallDelay", &Self::finishCallDelay)
        .Field("mDefaultSpeed", &Self::mDefaultSpeed)
        .Hidden()
        .Method("SetText", &Self::SetText, {0, nullptr})
        // A script can wait for a native routine, but has no way to start one.
        .Method("TypeText",
                [](Self& self, std::u16string text) { return self.StartRoutine(self.TypeText(std::move(text))); })
        .Method("SkipTypeText", &Self::SkipTypeText);
}

}  // namespace zorva::ui
