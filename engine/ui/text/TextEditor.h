#pragma once

#include <string>

namespace zorva::engine {

class Text;

/// A control, such as an input field, that shows its own text in a label on or below its object. It overwrites that
/// label, so whoever has a text for the label gives it to the control.
class ITextEditor {
public:
    virtual Text* GetTextComponent() const = 0;
    virtual void SetText(std::string value) = 0;

protected:
    ~ITextEditor() = default;
};

}  // namespace zorva::engine
