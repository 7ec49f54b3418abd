/*
 * Types out a label's text on the unscaled clock, then counts down a delay and runs the onFinished
 * handlers. Update drives it: RevealNext moves mCurrentOffset on until the text is used up, and
 * CountDownToFinish takes over from there. mReset marks a start that no Update has seen yet.
 */
#include "ui/widgets/graphics/UGUITypewriterEffect.h"

#include "base/TypeBuilder.h"
#include "engine/scene/Time.h"
#include "ui/widgets/ScopedValue.h"
#include "ui/widgets/graphics/UGUITextTool.h"

namespace zorva::ui {

using engine::Time;

void UGUITypewriterEffect::ResetToBeginning() {
    Clear();
    Update();
}

void UGUITypewriterEffect::Clear() {
    mReset = mActive = true;
    mCurrentOffset = 0;
    // Zero is due at once, and tells RevealNext to start from the present time.
    mNextChar = 0;
    symbolType = {};
    curFinishTime = 0;
}

void UGUITypewriterEffect::Finish() {
    // A second call finds mActive false, so the handlers don't run twice.
    if (!std::exchange(mActive, false)) return;
    if (!mReset) {
        mCurrentOffset = mFullText.size();
        Label().SetText(ToUtf8(mFullText));
    }
    ReportFinished();
}

void UGUITypewriterEffect::OnEnable() {
    symbolType = {};
    mReset = mActive = true;
    mNextChar = Time::GetUnscaledTimeAsDouble();
}

void UGUITypewriterEffect::Update() {
    if (!mActive) return;
    if (std::exchange(mReset, false)) mCurrentOffset = 0;
    if (mFullText.empty()) return;
    while (mCurrentOffset < mFullText.size() && mNextChar <= Time::GetUnscaledTimeAsDouble()) RevealNext();
    if (mCurrentOffset >= mFullText.size()) CountDownToFinish();
}

engine::Text& UGUITypewriterEffect::Label() {
    if (!mLabel) mLabel = GetComponent<engine::Text>();
    return *mLabel;
}

void UGUITypewriterEffect::RevealNext() {
    const size_t start = mCurrentOffset;
    charsPerSecond = std::max(1, charsPerSecond);
    if (Label().GetSupportRichText()) {
        while (UGUITextTool::ParseSymbol(mFullText, mCurrentOffset, symbolType)) continue;
    }
    // Tags at the very end leave no character to show. CountDownToFinish then sets the full text.
    if (++mCurrentOffset > mFullText.size()) return;

    // Without this the due time would start near zero, and the loop in Update would reveal a long
    // stretch at once to catch up.
    if (mNextChar == 0) mNextChar = Time::GetUnscaledTimeAsDouble();
    mNextChar += DelayAfter(start);
    const std::string shown = ToUtf8(std::u16string_view(mFullText).substr(0, mCurrentOffset));
    // Closes the tag that is still open: of "<b>Hi</b>" the first step shows "<b>H</b>".
    Label().SetText(symbolType.empty() ? shown : fmt::format("{}</{}>", shown, symbolType));
}

float UGUITypewriterEffect::DelayAfter(size_t index) const {
    const float delay = 1.0f / static_cast<float>(charsPerSecond);
    const char16_t character = mFullText[index];
    if (character == u'\n') return delay + delayOnNewLine;
    // The stop in "Hi. Yo" is followed by a space and gets the longer delay, but the one in "3.5"
    // does not. The last character of the text also ends a word.
    const bool endsWord = index + 1 == mFullText.size() || mFullText[index + 1] <= u' ';
    const bool isStop = character == u'.' || character == u'!' || character == u'?';
    return endsWord && isStop ? delay + delayOnPeriod : delay;
}

void UGUITypewriterEffect::CountDownToFinish() {
    if (curFinishTime <= 0) Label().SetText(ToUtf8(mFullText));
    // Checked before the time is added, so a delay of 0 reports in the first call.
    const bool isDue = curFinishTime >= finishCallDelay;
    curFinishTime += Time::GetDeltaTime();
    if (isDue) ReportFinished();
}

void UGUITypewriterEffect::ReportFinished() {
    // Cleared before the handlers run, so that one of them can call ResetToBeginning and the new
    // run stays active.
    mActive = false;
    const ScopedValue running(current, this);
    EventDelegate::Execute(onFinished);
}

void UGUITypewriterEffect::Describe(TypeBuilder<UGUITypewriterEffect>& type) {
    using Self = UGUITypewriterEffect;
    type.Base<Behaviour>()
        .StaticField("current", &current)
        .Field("charsPerSecond", &Self::charsPerSecond)
        .Field("delayOnPeriod", &Self::delayOnPeriod)
        .Field("delayOnNewLine", &Self::delayOnNewLine)
        .Field("finishCallDelay", &Self::finishCallDelay)
        .Field("onFinished", &Self::onFinished)
        .Property("isActive", &Self::isActive)
        .Method("SetText", &Self::SetText)
        .Method("ResetToBeginning", &Self::ResetToBeginning)
        .Method("Finish", &Self::Finish)
        .Method("SkipTypeText", &Self::SkipTypeText);
}

}  // namespace zorva::ui
