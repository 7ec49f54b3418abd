#pragma once

#include "ui/widgets/richtext/URichLabel.h"

namespace zorva::ui::richtext {

/// A rich label that shows the latest messages that were appended to it, each from a new line. It has no text.
class SymbolLabel final : public URichLabel {
public:
    static void Describe(TypeBuilder<SymbolLabel>& type);

    /// Takes the parser's markup, without the bracket codes of chat. A message that shows nothing changes nothing.
    void Append(std::string_view message);

    /// Throws.
    void SetText(std::string value) override;
    void SetTextDirty() override {}
    /// The nodes stay as they were appended.
    void UpdateByTextDirty() override {}

    /// How many messages stay besides the new one.
    int m_MaxElement = 30;
};

}  // namespace zorva::ui::richtext
