#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Object.h"
#include "base/Text.h"

namespace zorva::engine {

/// The fields of a form post, in the order they were added. It is URL-encoded, or multipart once it has a binary part.
class WebForm : public Object {
public:
    struct Encoded {
        std::string contentType;
        ByteArray body;
    };

    static void Describe(TypeBuilder<WebForm>& type);

    void AddField(std::string name, std::string value);
    /// By default the file is called "<name>.dat" and is an "application/octet-stream".
    void AddBinaryData(std::string name, const ByteArray& content, std::string fileName = "",
                       std::string mimeType = "");

    Encoded Encode() const;

private:
    struct FileInfo {
        std::string name;
        std::string mimeType;
    };

    struct Field {
        std::string name;
        std::string content;
        std::optional<FileInfo> file;
    };

    Encoded EncodeAsQuery() const;
    Encoded EncodeAsParts() const;
    std::string ChooseBoundary() const;

    std::vector<Field> fields;
};

/// Percent-encodes every byte but letters, digits and "-._~".
std::string EscapeUrl(std::string_view text);

}  // namespace zorva::engine
