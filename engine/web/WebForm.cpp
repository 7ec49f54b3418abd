/*
 * Collects form fields and turns them into a request body with its matching content type. `Encode`
 * looks through the fields and picks the layout; the multipart one first asks `ChooseBoundary` for
 * a separator that no field's content holds. Encoding leaves the form unchanged, so it can be
 * repeated.
 */
#include "engine/web/WebForm.h"

#include <algorithm>

#include "base/TypeBuilder.h"

namespace zorva::engine {
namespace {

/// Keeps a text from ending the header, or the quoted value, in which it stands.
std::string ForHeader(std::string_view text) {
    return ReplaceAll(ReplaceAll(ReplaceAll(text, "\"", "%22"), "\r", "%0D"), "\n", "%0A");
}

// The view is built from one character and a length, because `c` has no terminating null.
bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || Contains("-._~", {&c, 1});
}

}  // namespace

void WebForm::Describe(TypeBuilder<WebForm>& type) {
    type.Constructor<>()
        .Method("AddField", [](WebForm& form, std::string name,
                               const Value& value) { form.AddField(std::move(name), value.ToString()); })
        .Named("name", "value")
        .Method("AddBinaryData", &WebForm::AddBinaryData, {"", ""});
}

void WebForm::AddField(std::string name, std::string value) {
    fields.push_back({std::move(name), std::move(value)});
}

void WebForm::AddBinaryData(std::string name, const ByteArray& content, std::string fileName, std::string mimeType) {
    // This has to come before the last line, which moves `name` away.
    if (fileName.empty()) fileName = name + ".dat";
    if (mimeType.empty()) mimeType = "application/octet-stream";
    fields.push_back({std::move(name), std::string(AsText(content)), FileInfo{fileName, mimeType}});
}

WebForm::Encoded WebForm::Encode() const {
    const bool hasFile = std::ranges::any_of(fields, [](const Field& field) { return field.file.has_value(); });
    return hasFile ? EncodeAsParts() : EncodeAsQuery();
}

WebForm::Encoded WebForm::EncodeAsQuery() const {
    std::vector<std::string> pairs;
    // Escaping both sides leaves the added "=" and "&" as the only separators: "a b" with "1&2"
    // becomes "a%20b=1%262".
    for (const Field& field : fields) pairs.push_back(EscapeUrl(field.name) + "=" + EscapeUrl(field.content));
    return {"application/x-www-form-urlencoded", ToBytes(Join(pairs, "&"))};
}

WebForm::Encoded WebForm::EncodeAsParts() const {
    const std::string boundary = ChooseBoundary();
    std::string body;
    for (const Field& field : fields) {
        body += fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"", boundary, ForHeader(field.name));
        if (field.file) {
            body += fmt::format("; filename=\"{}\"\r\nContent-Type: {}", ForHeader(field.file->name),
                                ForHeader(field.file->mimeType));
        }
        // The content goes in unescaped, which is why the boundary must not occur in it.
        body += "\r\n\r\n" + field.content + "\r\n";
    }
    body += "--" + boundary + "--\r\n";
    return {"multipart/form-data; boundary=" + boundary, ToBytes(body)};
}

std::string WebForm::ChooseBoundary() const {
    // Tries "FormBoundary00000000" first, and "FormBoundary00000001" if some content holds that.
    for (uint32_t serial = 0;; ++serial) {
        std::string boundary = fmt::format("FormBoundary{:08X}", serial);
        const auto holdsIt = [&](const Field& field) { return Contains(field.content, boundary); };
        if (std::ranges::none_of(fields, holdsIt)) return boundary;
    }
}

std::string EscapeUrl(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (IsUnreserved(c)) {
            escaped += c;
        } else {
            // Without the cast, a byte such as 0xC3 could be negative where `char` is signed, and
            // would not come out as "%C3".
            escaped += fmt::format("%{:02X}", static_cast<uint8_t>(c));
        }
    }
    return escaped;
}

}  // namespace zorva::engine
