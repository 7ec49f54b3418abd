#pragma once

#include <functional>
#include <string>

#include "engine/ui/text/TextBounds.h"
#include "ui/widgets/richtext/markup/MarkupReader.h"
#include "ui/widgets/richtext/nodes/NodeBase.h"

namespace zorva::ui::richtext {

class HyperlinkNode;
class IExternalNode;
class RectNode;
class TagAttributes;

using ExternalNodeFactory = std::function<std::shared_ptr<IExternalNode>(const std::shared_ptr<TagAttributes>&)>;

/// Adds the character whose first unit the reader took last to `text`, unless the budget refuses it.
inline void AppendTaken(MarkupReader& reader, engine::GlyphBudget& budget, std::u16string& text) {
    if (const std::u16string_view character = reader.CharacterTaken(); budget.Admit(character)) text += character;
}

/// Turns markup into nodes; docs/richtext.md lists the codes and tags. Whatever is malformed shows as text. An instance
/// serves one call, so the factory may run scripts that parse other texts. It reads a text only as far as
/// `engine::GlyphBudget` lets it: each character and each node counts.
class TextParser {
public:
    /// A cartoon shows at this share of its size in pixels.
    static constexpr float iconScale = 0.6f;

    /// The nodes in the order of the text. A style without a font gives none, and an error in the log.
    static NodeList parser(Owner& owner, std::u16string_view text, const Config& config,
                           ExternalNodeFactory getExternalNode = {});

private:
    using CodeHandler = void (*)(TextParser&);
    using TagHandler = std::function<void(TextParser&, std::u16string_view parameter)>;

    TextParser(Owner& owner, std::u16string_view text, const Config& config, ExternalNodeFactory getExternalNode);

    void ReadAll();
    void ReadCode();
    bool ReadTag();
    static CodeHandler FindCode(char16_t code);
    static const TagHandler* FindTag(std::u16string_view key);

    /// Appends a node that has the current anchor and no other style.
    template <class Node>
    Node& CreateNode() {
        budget.Count();
        std::shared_ptr<Node> node = TakeNode<Node>();
        node->Reset(mOwner, currentConfig.anchor);
        d_nodeList.push_back(node);
        return *node;
    }
    template <class Node>
    Node& CreateStyledNode() {
        Node& node = CreateNode<Node>();
        node.SetConfig(currentConfig);
        return node;
    }

    /// Adds the character just taken to the text of the next node, unless the budget refuses it.
    void Append() { AppendTaken(reader, budget, d_text); }
    /// Makes a node of the text collected so far, and ends the line if asked to.
    void save(bool isNewLine);
    /// Tells whether there was a node whose line had not ended yet.
    bool EndLastNodesLine();
    /// Changes the style from here on, unless the value is the present one or there is none.
    template <class Field>
    void Restyle(Field Config::*field, const std::optional<std::type_identity_t<Field>>& value);
    template <bool Config::*flag>
    static void Toggle(TextParser& parser);
    /// Sets an alignment by the digit behind the code. It holds for the text collected before, too.
    template <class Alignment>
    void Realign(Alignment Config::*field, Alignment first);
    void RestoreStyleIf(bool differs);
    void ReadGap(void (TextParser::*saveGap)(float));
    void saveX(float offset);
    void saveY(float offset);
    void saveZ(float offset);
    void saveHy(std::u16string_view content);

    void AddSprite(const TagAttributes& attributes);
    void AddRectSprite(const TagAttributes& attributes);
    void AddFace(const TagAttributes& attributes);
    void AddLink(const TagAttributes& attributes);
    void AddPosition(const TagAttributes& attributes);
    void AddExternal(const TagAttributes& attributes);
    void SetSwing(const TagAttributes& attributes);
    void SetGradient(const TagAttributes& attributes);
    template <EffectType type>
    void SetEffect(const TagAttributes& attributes);

    Owner& mOwner;
    const ExternalNodeFactory getExternalNode;
    MarkupReader reader;
    const Config startConfig;
    Config currentConfig;
    NodeList d_nodeList;
    /// The characters of the next text node.
    std::u16string d_text;
    engine::GlyphBudget budget;
};

}  // namespace zorva::ui::richtext
