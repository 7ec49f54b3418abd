/*
 * Tries each field as an integer and as a fixed-point number up front and keeps the text beside
 * both results, so "1.5" has a number but no integer.
 */
#include "battle/core/FieldList.h"

#include "base/Errors.h"
#include "base/Numbers.h"
#include "base/Text.h"

namespace zorva::battle {

FieldList::FieldList(std::string_view text, char splitter) : FieldList(Split(text, splitter)) {}

FieldList::FieldList(std::vector<std::string> texts) {
    fields.reserve(texts.size());
    for (std::string& text : texts) {
        Field& field = fields.emplace_back();
        field.integer = TryParseInt32(text);
        if (Fix64 number; Fix64::TryParse(text, number)) field.number = number;
        // Must stay last, because both parses above read `text` and the move empties it out.
        field.text = std::move(text);
    }
}

int FieldList::Int(int index) const {
    const Field& field = Get(index);
    return field.integer ? *field.integer : ParseInt32(field.text);  // Parsing again throws the right error.
}

bool FieldList::Bool(int index) const {
    return ParseBool(Text(index));
}

const FieldList::Field& FieldList::Get(int index) const {
    return At(fields, index);
}

}  // namespace zorva::battle
