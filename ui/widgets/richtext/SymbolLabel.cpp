/*
 * Appends parsed messages to a label's node list and drops the oldest ones beyond the limit.
 */
#include "ui/widgets/richtext/SymbolLabel.h"

#include <algorithm>

#include "base/TypeBuilder.h"

namespace zorva::ui::richtext {

void SymbolLabel::Append(std::string_view message) {
    const std::string_view shown = MarkupShown(message);
    NodeList nodes = Parse(shown, shown.size() < message.size());
    // Checked after parsing and before the list is touched, so a message without nodes pushes out
    // no older one.
    if (nodes.empty() || IsDestroyed()) return;

    // The nodes of one message share a number in `userdata`, one higher than that of the message
    // before.
    const int lastId = mNodeList.empty() ? 0 : mNodeList.back()->userdata;
    // With a limit of 30 and a last number of 40, numbers 11 to 40 stay, as 40 - 11 = 29 is below
    // 30.
    const auto firstKept =
        std::ranges::find_if(mNodeList, [&](const NodePtr& node) { return lastId - node->userdata < m_MaxElement; });
    FreeNodes(firstKept - mNodeList.begin());
    for (NodePtr& node : nodes) {
        node->userdata = lastId + 1;
        mNodeList.push_back(std::move(node));
    }
    // Ends the line after this message, so that the next one starts on its own.
    mNodeList.back()->d_bNewLine = true;
    SetLayoutDirty();
}

void SymbolLabel::SetText(std::string) {
    Throw<StateError>("text");
}

void SymbolLabel::Describe(TypeBuilder<SymbolLabel>& type) {
    type.Base<URichLabel>()
        .Property("text", &SymbolLabel::GetText, &SymbolLabel::SetText)  // Listed again so that it is not stored.
        .Field("MaxElement", &SymbolLabel::m_MaxElement)
        .Method("Append", &SymbolLabel::Append);
}

}  // namespace zorva::ui::richtext
