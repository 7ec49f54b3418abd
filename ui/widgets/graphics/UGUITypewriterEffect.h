#pragma once

#include <string>

#include "engine/ui/text/Text.h"
#include "ui/widgets/controls/EventDelegate.h"

namespace zorva::ui {

/// Reveals a text on the label of its object, on the unscaled clock and from when it is enabled. It never shows half a
/// tag, and closes the tag that was opened last.
class UGUITypewriterEffect : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<UGUITypewriterEffect>& type);

    /// The effect whose `onFinished` is running.
    static inline Handle<UGUITypewriterEffect> current;

    /// Goes on from the same position.
    void SetText(std::u16string text) { mFullText = std::move(text); }
    /// Starts again: at once, or with the next frame.
    void ResetToBeginning();
    void Clear();
    /// Shows the rest and runs `onFinished` now. Disabling it does the same.
    void Finish();
    /// Just stops.
    void SkipTypeText() { mActive = false; }
    bool isActive() const { return mActive; }

    int charsPerSecond = 20;
    /// Seconds added after a ".", "!" or "?" that ends a word, and after a line feed.
    float delayOnPeriod = 0;
    float delayOnNewLine = 0;
    /// Scaled seconds from the last character to `onFinished`.
    float finishCallDelay = 3;
    EventDelegateList onFinished = EventDelegate::NewList();

protected:
    void OnEnable() override;
    void OnDisable() override { Finish(); }
    void Update() override;

private:
    engine::Text& Label();
    void RevealNext();
    float DelayAfter(size_t index) const;
    void CountDownToFinish();
    void ReportFinished();

    float curFinishTime = 0;
    Handle<engine::Text> mLabel;
    std::u16string mFullText;
    size_t mCurrentOffset = 0;
    /// When the next character is due; 0 is now.
    double mNextChar = 0;
    bool mReset = true;
    bool mActive = false;
    std::string_view symbolType;
};

}  // namespace zorva::ui
